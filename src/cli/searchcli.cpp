#include "cli/searchcli.h"

#include "cli/checkoptions.h"
#include "cli/cli.h"
#include "cli/messages.h"
#include "search/requirements.h"
#include "search/search.h"
#include "formats/outputformat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <tuple>

namespace sp {

namespace {

// The requirements' lines: those without words of their own share the next one's line.
std::string RequirementsUsage()
{
    std::string text, head;
    for (const TSearchRequirementInfo &r : kSearchRequirements) {
        head += (head.empty() ? "  " : " ") + std::string(r.Option) + " " + r.Value;
        if (r.Usage) {
            text += UsageLine(head, r.Usage, 3);
            head.clear();
        }
    }
    return text;
}

// The requirements' lines come from their table.
const std::string &SearchUsageText()
{
    static const std::string text =
        "usage: sectionprops-cli --search [REQUIREMENTS] [OPTIONS]\n"
        "\n"
        + RequirementsUsage()
        + "  --symmetric          equal flanges      --compact-flange   a compact compression flange\n"
          "  --no-practical-rules drop tf >= tw and bf >= d/6\n"
          "  --count N            how many sections (default 10)\n"
          "  --web-heights FROM:TO:STEP  --web-thicknesses FROM:TO:STEP  --flange-widths FROM:TO:STEP\n"
          "  --flange-thicknesses LIST   (comma-separated)   grid overrides [in.]\n"
          "  --format report|json|csv\n"
          "Numbers take a point as decimal separator.\n";
    return text;
}

} // namespace

const char *const kSearchUsage = SearchUsageText().c_str();

namespace {

const TNumberFormat kPoint{".", ""};

int PrintUsage(std::FILE *err, const std::string &problem)
{
    PrintMessage(err, "sectionprops-cli: " + problem);
    std::fputs(kSearchUsage, err);
    return 2;
}

std::string OptionOf(TDesignKey key) { return DesignKeyInfo(key).Option; }
std::string OptionOf(std::optional<double> TSearchRequirements::*member)
{
    for (const TSearchRequirementInfo &r : kSearchRequirements)
        if (r.Member == member)
            return r.Option;
    return {};
}

// FROM:TO:STEP as the values of one axis; an error names what is wrong with the text.
struct TRange {
    std::vector<double> Values;
    std::string Error;
};

TRange ParseRange(const std::string &option, const std::string &text)
{
    std::vector<double> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ':');) {
        const TParseResult parsed = ParseFloat(part, kPoint);
        if (!parsed.Ok)
            break;
        parts.push_back(parsed.Value);
    }
    const std::string form = option + " needs FROM:TO:STEP with FROM <= TO and STEP > 0";
    if (parts.size() != 3 || text.back() == ':')
        return {{}, form};
    const auto [from, to, step] = std::tuple(parts[0], parts[1], parts[2]);
    std::vector<double> axis = GridAxis(from, to, step);
    if (!axis.empty())
        return {std::move(axis), {}};
    // A good form that GridAxis refuses all the same holds too many values.
    if (std::isfinite(from) && std::isfinite(to) && std::isfinite(step) && step > 0 && from <= to)
        return {{},
                option + " " + text + " has too many values (at most " + std::to_string(kMaxGridAxisValues)
                    + " on one axis)"};
    return {{}, form};
}

std::optional<std::vector<double>> ParseList(const std::string &text)
{
    std::vector<double> values;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        const TParseResult parsed = ParseFloat(part, kPoint);
        if (!parsed.Ok)
            return std::nullopt;
        values.push_back(parsed.Value);
    }
    if (values.empty() || text.back() == ',')
        return std::nullopt;
    return values;
}

} // namespace

int RunSearchCli(const std::vector<std::string> &args, TOutput &out, std::FILE *err)
{
    TSearchGrid grid = DefaultSearchGrid();
    TSearchRequirements requirements;
    TCheckOptions checkOptions;
    const TOutputFormat *format = &OutputFormat(TOutputFormatId::Report);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        const auto value = [&] { return TakeOptionValue(args, i); };
        bool missingValue = false;
        if (a == "--search")
            continue;
        if (TakeCheckOption(args, i, checkOptions, missingValue)) {
            if (missingValue)
                return PrintUsage(err, "option " + a + " needs a value");
            continue;
        }
        const TSearchRequirementInfo *number = nullptr;
        for (const TSearchRequirementInfo &option : kSearchRequirements)
            if (a == option.Option)
                number = &option;
        if (number) {
            const auto text = value();
            if (!text)
                return PrintUsage(err, "option " + a + " needs a value");
            double v = 0;
            const std::string error = ReadDesignNumber(number->Name, *text, kPoint, v);
            if (!error.empty()) {
                PrintMessage(err, error);
                return 1;
            }
            requirements.*(number->Member) = InHeldUnit(number->Quantity, v);
        } else if (a == "--symmetric") {
            requirements.Symmetric = true;
        } else if (a == "--compact-flange") {
            requirements.CompactFlange = true;
        } else if (a == "--no-practical-rules") {
            requirements.FlangeThickerThanWeb = false;
            requirements.FlangeWidthAtLeastSixthDepth = false;
        } else if (a == "--count") {
            // Any whole number is a count, judged by its range: digits too many for an int are
            // out of range as much as 1001 is.
            const auto text = value();
            const std::string digits = text && text->starts_with('+') ? text->substr(1) : text.value_or("");
            int count = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            const bool whole = !digits.empty() && !text->starts_with("+-") && end == digits.data() + digits.size()
                               && (ec == std::errc() || ec == std::errc::result_out_of_range);
            if (!whole)
                return PrintUsage(err, "--count needs a whole number");
            if (ec == std::errc::result_out_of_range) {
                PrintMessage(err, SearchCountError(*text));
                return 1;
            }
            requirements.Count = count;
        } else if (a == "--web-heights" || a == "--web-thicknesses" || a == "--flange-widths") {
            const auto text = value();
            if (!text)
                return PrintUsage(err, "option " + a + " needs a value");
            TRange axis = ParseRange(a, *text);
            if (!axis.Error.empty())
                return PrintUsage(err, axis.Error);
            (a == "--web-heights"       ? grid.WebHeights
             : a == "--web-thicknesses" ? grid.WebThicknesses
                                        : grid.FlangeWidths) = std::move(axis.Values);
        } else if (a == "--flange-thicknesses") {
            const auto text = value();
            const auto list = text ? ParseList(*text) : std::nullopt;
            if (!list)
                return PrintUsage(err, "--flange-thicknesses needs a comma-separated list of numbers");
            grid.FlangeThicknesses = *list;
        } else if (a == "--format") {
            const auto text = value();
            format = text ? FindOutputFormat(*text, &TOutputFormat::Search) : nullptr;
            if (!format)
                return PrintUsage(err,
                                  "--format must be " + OutputFormatNames(&TOutputFormat::Search) + " for --search");
        } else if (!LooksLikeOption(a)) {
            return PrintUsage(err, "--search takes no input file");
        } else if (UsageNamesOption(kCliUsage, a)) {
            return PrintUsage(err, a + " does not go with --search");
        } else {
            return UnknownOption(err, a);
        }
    }
    if (const auto &method = checkOptions[TDesignKey::Method]; method && !ParseDesignMethod(*method))
        return PrintUsage(err, CheckOptionWordsError(checkOptions));
    if (checkOptions[TDesignKey::Mu] || checkOptions[TDesignKey::Vu])
        return PrintUsage(err, OptionOf(TDesignKey::Mu) + " and " + OptionOf(TDesignKey::Vu)
                                   + " go with --check; the search takes " + OptionOf(&TSearchRequirements::MinMoment)
                                   + " and " + OptionOf(&TSearchRequirements::MinShear));
    if (checkOptions[TDesignKey::CompressionFlange])
        return PrintUsage(err, OptionOf(TDesignKey::CompressionFlange)
                                   + " does not go with --search: the search rates the top flange in compression");
    if (const std::string tooLarge = GridSizeError(grid); !tooLarge.empty())
        return PrintUsage(err, tooLarge);
    std::string error = ApplyCheckOptions(checkOptions, kPoint, requirements.Design);
    if (error.empty())
        error = ValidateSearchRequirements(grid, requirements);
    if (!error.empty()) {
        PrintMessage(err, error);
        return 1;
    }
    const TSearchResult result = FindLightestGirders(grid, requirements);
    if (result.Hits.empty()) {
        PrintMessage(err, "No section on the grid meets every requirement (" + std::to_string(result.Evaluated)
                              + " evaluated).");
        return 1;
    }
    out.Write(format->Search({result, requirements}));
    return 0;
}

} // namespace sp
