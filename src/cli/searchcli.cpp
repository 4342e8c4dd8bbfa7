/*
 * Runs --search: reads the arguments into a search grid, requirements, design inputs and girder
 * options, checks which of them go together, and writes the lightest sections found in the chosen
 * format. Each argument is offered in turn to the check options, the girder options, the
 * requirement table kSearchRequirements and the table kSearchOptions. Whatever none of them takes
 * is told apart as an input file, an option of another mode or an unknown option. Usage errors
 * return 2 with the usage text on err; a bad value, a failed validation or an empty result returns
 * 1, and a completed search returns 0.
 */
#include "cli/searchcli.h"

#include "cli/checkoptions.h"
#include "cli/girderoptions.h"
#include "cli/cli.h"
#include "cli/messages.h"
#include "search/requirements.h"
#include "search/search.h"
#include "document/girdertexts.h"
#include "formats/outputformat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <tuple>

namespace sp {

namespace {

// The search's options besides its requirements and the design inputs: the parser and the
// usage text read this table.
enum class TSearchOptionId {
    Symmetric,
    CompactFlange,
    NoPracticalRules,
    Count,
    WebHeights,
    WebThicknesses,
    FlangeWidths,
    FlangeThicknesses,
    Format,
};

struct TSearchOption {
    TUsageEntry Usage;
    TSearchOptionId Id;
};

// --web-thicknesses and --flange-widths share --web-heights' line, 2 spaces apart, and the next
// line's --flange-thicknesses carries the words "grid overrides" for the group.
constexpr TSearchOption kSearchOptions[] = {
    {{"--symmetric", "", "equal flanges", 0, 1}, TSearchOptionId::Symmetric},
    {{"--compact-flange", "", "a compact compression flange", 6, 3}, TSearchOptionId::CompactFlange},
    {{"--no-practical-rules", "", "drop tf >= tw and bf >= d/6", 0, 1}, TSearchOptionId::NoPracticalRules},
    {{"--count", "N", "how many sections (default 10)"}, TSearchOptionId::Count},
    {{"--web-heights", "FROM:TO:STEP"}, TSearchOptionId::WebHeights},
    {{"--web-thicknesses", "FROM:TO:STEP", "", 2}, TSearchOptionId::WebThicknesses},
    {{"--flange-widths", "FROM:TO:STEP", "", 2}, TSearchOptionId::FlangeWidths},
    {{"--flange-thicknesses", "LIST", "(comma-separated)   grid overrides [in.]", 0, 3},
     TSearchOptionId::FlangeThicknesses},
    {{"--format", "report|json|csv"}, TSearchOptionId::Format},
};

const TSearchOption *FindSearchOption(const std::string &arg)
{
    for (const TSearchOption &option : kSearchOptions)
        if (arg == option.Usage.Option)
            return &option;
    return nullptr;
}

// The usage's option lines come from the tables; a requirement without words of its own
// shares the next one's line.
const std::string &SearchUsageText()
{
    // Built once, on first use; the function's static string keeps the text alive, so the pointer
    // kSearchUsage takes from it stays valid.
    static const std::string text = [] {
        std::string lines;
        bool shared = false;
        for (const TSearchRequirementInfo &r : kSearchRequirements) {
            // The 1u puts a requirement one space after a word-less one on the same line, and the
            // 3 is the least gap before its help.
            AppendUsage(lines, {r.Option, r.Value, r.Usage ? r.Usage : "", shared ? 1u : 0u, 3});
            shared = !r.Usage;
        }
        for (const TSearchOption &option : kSearchOptions)
            AppendUsage(lines, option.Usage);
        return "usage: sectionprops-cli --search [REQUIREMENTS] [OPTIONS]\n"
               "       sectionprops-cli --search --girder --span FT [GIRDER OPTIONS] [OPTIONS]\n\n"
               + lines + "\n" + GirderOptionsUsage()
               + "\nWith --girder a section qualifies when its girder (its own weight a dead load) has a\n"
                 "ratio of 1 or less; --min-moment, --min-shear, --lb and --cb do not go with it.\n"
                 "Numbers take a point as decimal separator.\n";
    }();
    return text;
}

} // namespace

const char *const kSearchUsage = SearchUsageText().c_str();

namespace {

// Every number of the search is read with kPoint, a point as decimal separator, as the usage text
// says.
const TNumberFormat kPoint{".", ""};

int PrintUsage(std::FILE *err, const std::string &problem)
{
    PrintMessage(err, "sectionprops-cli: " + problem);
    std::fputs(kSearchUsage, err);
    return 2;
}

std::string OptionOf(TDesignKey key) { return DesignKeyInfo(key).Option; }
// Finds a requirement's option text by its member pointer; a member not in the table gives an
// empty string.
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
    // text.back() is reached only after three parts parsed, so text is not empty there; a trailing
    // colon, as in "1:2:3:", is refused even though getline yields no empty last part.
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
    // values is empty only for an empty text, and then text.back() is not reached; a trailing
    // comma, as in "0.5,0.75,", is refused even though getline yields no empty last part.
    if (values.empty() || text.back() == ',')
        return std::nullopt;
    return values;
}

// Takes args[i], one of the table's options, with its value (advancing i); returns the exit
// status when the option or its value is wrong.
std::optional<int> TakeSearchOption(const TSearchOption &option, const std::vector<std::string> &args, std::size_t &i,
                                    TSearchGrid &grid, TSearchRequirements &requirements, const TOutputFormat *&format,
                                    std::FILE *err)
{
    const std::string a = option.Usage.Option;
    switch (option.Id) {
    // The switches take no value and return before TakeOptionValue, so i does not move for them.
    case TSearchOptionId::Symmetric: requirements.Symmetric = true; return std::nullopt;
    case TSearchOptionId::CompactFlange: requirements.CompactFlange = true; return std::nullopt;
    case TSearchOptionId::NoPracticalRules:
        // Clears both rules that the usage line names, tf >= tw and bf >= d/6.
        requirements.FlangeThickerThanWeb = false;
        requirements.FlangeWidthAtLeastSixthDepth = false;
        return std::nullopt;
    default: break;
    }
    // One value is taken for every other option, before the switch on the id; a missing value
    // leaves text empty, and each case reports it in its own words.
    const std::optional<std::string> text = TakeOptionValue(args, i);
    switch (option.Id) {
    case TSearchOptionId::Count: {
        // Any whole number is a count, judged by its range: digits too many for an int are
        // out of range as much as 1001 is.
        const std::string digits = text && text->starts_with('+') ? text->substr(1) : text.value_or("");
        int count = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        // Out of range still counts as whole when every character was read: "99999999999" gets
        // SearchCountError with exit 1, while "12x", "" or a missing value is a usage error with
        // exit 2.
        const bool whole = !digits.empty() && !text->starts_with("+-") && end == digits.data() + digits.size()
                           && (ec == std::errc() || ec == std::errc::result_out_of_range);
        if (!whole)
            return PrintUsage(err, a + " needs a whole number");
        if (ec == std::errc::result_out_of_range) {
            PrintMessage(err, SearchCountError(*text));
            return 1;
        }
        requirements.Count = count;
        return std::nullopt;
    }
    case TSearchOptionId::WebHeights:
    case TSearchOptionId::WebThicknesses:
    case TSearchOptionId::FlangeWidths: {
        if (!text)
            return PrintUsage(err, "option " + a + " needs a value");
        TRange axis = ParseRange(a, *text);
        if (!axis.Error.empty())
            return PrintUsage(err, axis.Error);
        (option.Id == TSearchOptionId::WebHeights       ? grid.WebHeights
         : option.Id == TSearchOptionId::WebThicknesses ? grid.WebThicknesses
                                                        : grid.FlangeWidths) = std::move(axis.Values);
        return std::nullopt;
    }
    case TSearchOptionId::FlangeThicknesses: {
        const auto list = text ? ParseList(*text) : std::nullopt;
        if (!list)
            return PrintUsage(err, a + " needs a comma-separated list of numbers");
        grid.FlangeThicknesses = *list;
        return std::nullopt;
    }
    default:
        // The lookup is given the Search member, the same member that OutputFormatNames lists and
        // RunSearchCli later calls.
        format = text ? FindOutputFormat(*text, &TOutputFormat::Search) : nullptr;
        if (!format)
            return PrintUsage(err, a + " must be " + OutputFormatNames(&TOutputFormat::Search) + " for --search");
        return std::nullopt;
    }
}

// What does not go with a girder search, or the girder's options without --girder; empty
// when all goes together.
std::string GirderSearchUsageError(const TGirderOptions &girder, const TCheckOptions &check,
                                   const TSearchRequirements &requirements)
{
    // Without --girder, any girder input is an error; --girder alone needs nothing more here.
    if (!girder.Girder)
        return girder.AnyInput() ? GirderOptionList() + " go with --girder" : std::string();
    for (const TDesignKeyInfo &input : kDesignInputs)
        if (check[input.Key] && GirderComputes(input.Key) && input.Key != TDesignKey::CompressionFlange)
            return std::string(input.Option)
                   + " does not go with --girder: the girder computes Lb, Cb and the "
                     "demands of each segment";
    // The design inputs are checked in the loop above; --min-moment and --min-shear come through
    // the requirements here.
    for (auto member : {&TSearchRequirements::MinMoment, &TSearchRequirements::MinShear})
        if (requirements.*member)
            return OptionOf(member) + " does not go with --girder: the girder's loads are the demands";
    return {};
}

// The girder's options read into the requirements; the message naming a bad input.
std::string ReadGirder(const TGirderOptions &options, TSearchRequirements &requirements)
{
    // Starts from default texts, since a search has no file, and lays the options over them.
    TGirderTexts texts;
    if (std::string error = ApplyGirderOptions(options, texts); !error.empty())
        return error;
    TGirderInputs girder;
    if (std::string error = ReadGirderTexts(texts, girder, kGirderPointNote); !error.empty())
        return error;
    // Setting requirements.Girder is what makes the search a girder search, and what picks
    // NoGirderReason when there is no hit.
    requirements.Girder = std::move(girder);
    return {};
}

} // namespace

int RunSearchCli(const std::vector<std::string> &args, TOutput &out, std::FILE *err)
{
    // Defaults that the options then override; the output format is the report unless --format
    // picks another.
    TSearchGrid grid = DefaultSearchGrid();
    TSearchRequirements requirements;
    TCheckOptions checkOptions;
    TGirderOptions girderOptions;
    const TOutputFormat *format = &OutputFormat(TOutputFormatId::Report);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // value() moves i onto the value it takes, so the loop's ++i then steps past it.
        const auto value = [&] { return TakeOptionValue(args, i); };
        bool missingValue = false;
        // --search itself, which chose this mode, may stand anywhere among the arguments.
        if (a == "--search")
            continue;
        // Check options are tried first, then girder options; either sets missingValue when its
        // option lacks a value, and both are reported here alike.
        if (TakeCheckOption(args, i, checkOptions, missingValue)
            || TakeGirderOption(args, i, girderOptions, missingValue)) {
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
            // The value is read under the requirement's Name and stored after InHeldUnit converts
            // it for its Quantity.
            const std::string error = ReadDesignNumber(number->Name, *text, kPoint, v);
            if (!error.empty()) {
                PrintMessage(err, error);
                return 1;
            }
            requirements.*(number->Member) = InHeldUnit(number->Quantity, v);
        } else if (const TSearchOption *option = FindSearchOption(a)) {
            if (const std::optional<int> status = TakeSearchOption(*option, args, i, grid, requirements, format, err))
                return *status;
        } else if (!LooksLikeOption(a)) {
            return PrintUsage(err, "--search takes no input file");
        } else if (UsageNamesOption(kCliUsage, a)) {
            return PrintUsage(err, a + " does not go with --search");
        } else {
            return UnknownOption(err, a);
        }
    }
    // --method is kept as text while the arguments are read and is only checked once all of them
    // are in.
    if (const auto &method = checkOptions[TDesignKey::Method]; method && !ParseDesignMethod(*method))
        return PrintUsage(err, CheckOptionWordsError(checkOptions));
    // The check's demand options are refused here, and the message names the search's minimums to
    // use instead, taken from their tables.
    if (checkOptions[TDesignKey::Mu] || checkOptions[TDesignKey::Vu])
        return PrintUsage(err, OptionOf(TDesignKey::Mu) + " and " + OptionOf(TDesignKey::Vu)
                                   + " go with --check; the search takes " + OptionOf(&TSearchRequirements::MinMoment)
                                   + " and " + OptionOf(&TSearchRequirements::MinShear));
    if (checkOptions[TDesignKey::CompressionFlange])
        return PrintUsage(err, OptionOf(TDesignKey::CompressionFlange)
                                   + " does not go with --search: the search rates the top flange in compression");
    if (const std::string problem = GirderSearchUsageError(girderOptions, checkOptions, requirements); !problem.empty())
        return PrintUsage(err, problem);
    // The grid's size is checked before any number is read or validated and before the search
    // runs.
    if (const std::string tooLarge = GridSizeError(grid); !tooLarge.empty())
        return PrintUsage(err, tooLarge);
    // Each step runs only while the earlier ones found nothing, so the first error is the one
    // reported, with exit 1.
    std::string error = ApplyCheckOptions(checkOptions, kPoint, requirements.Design);
    if (error.empty() && girderOptions.Girder)
        error = ReadGirder(girderOptions, requirements);
    if (error.empty())
        error = ValidateSearchRequirements(grid, requirements);
    if (!error.empty()) {
        PrintMessage(err, error);
        return 1;
    }
    const TSearchResult result = FindLightestGirders(grid, requirements);
    // Finding no hit is a failure (exit 1); a girder search explains the cause through
    // NoGirderReason, and either message says how many sections were evaluated.
    if (result.Hits.empty()) {
        const std::string evaluated = " (" + std::to_string(result.Evaluated) + " evaluated).";
        PrintMessage(err, requirements.Girder ? NoGirderReason(grid, requirements) + evaluated
                                              : "No section on the grid meets every requirement" + evaluated);
        return 1;
    }
    // Write records any failure in out instead of returning it, so this still returns 0.
    out.Write(format->Search({result, requirements}));
    return 0;
}

} // namespace sp
