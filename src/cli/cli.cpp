/*
 * Parses sectionprops-cli's command line and dispatches it. Run hands any argument list containing
 * --search wholesale to RunSearchCli. Otherwise it collects each argument into an Options record:
 * plates, girder and check options, the table-driven run options, --save, --batch and one input
 * file. RunOptions then refuses combinations that do not go together and passes the rest to
 * RunBatch, RunBatchFile or RunSection. RunSection gathers the report inputs from the options or
 * from an input file opened through TCliDocument, applies the design and girder options, runs
 * RunReport, and either writes the chosen format or saves. Wrong usage returns 2, a rejected input
 * or run 1.
 */
#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/checkoptions.h"
#include "cli/clidocument.h"
#include "cli/girderoptions.h"
#include "cli/messages.h"
#include "cli/searchcli.h"
#include "check/demands.h"
#include "drawing/drawing.h"
#include "document/calculationrun.h"
#include "document/inputfile.h"
#include "engine/fields.h"
#include "formats/outputformat.h"
#include "run/quoted.h"
#include "sp_config.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

namespace sp {

namespace {

// Each optional text is set only when its option was given, so an empty optional means "not
// given", not an empty value.
struct Options {
    TPlateValues<std::optional<std::string>> plates;
    bool depth = false;
    std::optional<std::string> format;
    std::optional<std::string> designBy;
    bool noDesignBy = false;
    std::optional<std::string> comments;
    std::optional<std::string> date;
    std::optional<std::string> locale;
    bool force = false;
    bool check = false;
    TCheckOptions checkOptions;
    TGirderOptions girder;
    bool batch = false;
    std::optional<std::string> batchFile;
    std::optional<std::string> inputFile;
    bool save = false;
    std::optional<std::string> saveName;
};

// The options of a single run and of --batch besides the plates and the design inputs: the
// parser and the usage text read this table.
struct TRunOption {
    TUsageEntry Usage;
    bool Options::*Flag;                       ///< a switch sets this
    std::optional<std::string> Options::*Text; ///< an option with a value sets this
};

// Each entry sets exactly one of Flag and Text, the other being nullptr. Run handles "--save"
// before consulting this table, so the --save entry only supplies its usage lines.
constexpr TRunOption kRunOptions[] = {
    {{"--depth", "", "the --hw text is the overall beam depth d; hw = d - tft - tfc"}, &Options::depth, nullptr},
    {{"--format", "report|json|rtf|svg", "the output (default report); svg: the section drawn to scale"},
     nullptr,
     &Options::format},
    {{"--design-by", "TEXT", "designer's initials or name for the report head"}, nullptr, &Options::designBy},
    {{"--no-design-by", "", "the report head has the run-date line instead of the Design By block"},
     &Options::noDesignBy,
     nullptr},
    {{"--comments", "TEXT", "comment lines for the report head (a newline separates lines)"},
     nullptr,
     &Options::comments},
    {{"--date", "YYYY-MM-DD", "the run date (default: today)"}, nullptr, &Options::date},
    {{"--locale", "NAME", "number and date format, e.g. en_US, de_DE, C (default: the system's)"},
     nullptr,
     &Options::locale},
    {{"--force", "", "read a FILE.input that fails the identity check anyway"}, &Options::force, nullptr},
    // Its value is optional; the parser takes it before the table.
    {{"--save", "[NAME.txt|NAME.rtf]",
      "save the report (rich text for .rtf) and NAME.input as the window's\n"
      "                       Save As does, instead of printing; after FILE.input without a name: save\n"
      "                       both back beside FILE.input as the window's Save does after Open"},
     &Options::save,
     nullptr},
    {{"--check", "", "add the design check (flexure, shear, proportions)"}, &Options::check, nullptr},
};

// Exact match on the option's spelling; returns a pointer into the static table, or nullptr.
const TRunOption *FindRunOption(const std::string &arg)
{
    for (const TRunOption &option : kRunOptions)
        if (arg == option.Usage.Option)
            return &option;
    return nullptr;
}

std::string RunOptionsUsage() { return UsageLines(kRunOptions); }

// "fy, lb, ... and compression_flange": the batch columns of the design inputs.
std::string CheckColumnList()
{
    std::string list;
    // The columns are counted first so the last one can be told apart: when `left` reaches 0 the
    // separator is " and ". For example, columns fy, lb and cb give "fy, lb and cb".
    std::size_t left = 0;
    for (const TDesignKeyInfo &input : kDesignInputs)
        left += input.CsvColumn != nullptr;
    for (const TDesignKeyInfo &input : kDesignInputs) {
        if (!input.CsvColumn)
            continue;
        --left;
        list += std::string(list.empty() ? "" : left == 0 ? " and " : ", ") + input.CsvColumn;
    }
    return list;
}

// The options' lines come from their tables.
const std::string &CliUsageText()
{
    // Built once, on the first call, from the three option tables; kCliUsage points into this
    // static string, which is never changed afterwards.
    static const std::string text =
        "usage: sectionprops-cli [OPTIONS] --bfc T --tfc T --hw T --tw T --bft T --tft T\n"
        "       sectionprops-cli [OPTIONS] FILE.input\n"
        "       sectionprops-cli --batch [FILE.csv | -]\n"
        "       sectionprops-cli --search [REQUIREMENTS] [OPTIONS]   (see --search --help)\n"
        "       sectionprops-cli --help | --version\n"
        "\n"
        + RunOptionsUsage() + CheckOptionsUsage() + GirderOptionsUsage()
        + "\n"
          "Girder: --girder rates the section along a simple span with --fy, --stiffener-spacing,\n"
          "--tension-field and --method; it computes Lb, Cb and the demands itself. Its numbers take a\n"
          "point as decimal separator. JSON: an object \"girder\" in ft, kip/ft, kips, kip-ft and in.\n"
          "(deflections).\n"
          "\n"
          "Batch: CSV with the header bfc,tfc,hw,tw,bft,tft (optional column depth, 0/1), point as\n"
          "decimal separator; writes a CSV row of every section property per good row and reports\n"
          "bad rows on stderr as 'line N: MESSAGE'. With --check, columns check_* follow, and the optional\n"
          "columns "
        + CheckColumnList()
        + " override the options row\n"
          "by row.\n"
          "Exit status: 0 done, 1 an input or a batch row was rejected or the output failed, 2 wrong usage.\n";
    return text;
}

} // namespace

const char *const kCliUsage = CliUsageText().c_str();

std::string UsageLine(const std::string &head, const char *help, std::size_t leastGap)
{
    // The help text starts at column 23 unless the head is too long. For example, a 12-character
    // head with leastGap 2 gets 11 spaces and its help at column 23. A 22-character head would
    // need 24 columns, so it gets just the 2 spaces.
    constexpr std::size_t kHelpColumn = 23;
    const std::size_t gap = head.size() + leastGap > kHelpColumn ? leastGap : kHelpColumn - head.size();
    return head + std::string(gap, ' ') + help + "\n";
}

void AppendUsage(std::string &text, const TUsageEntry &entry)
{
    // An option without a value word gets no trailing space.
    const std::string head = std::string(entry.Option) + (*entry.Value ? " " : "") + entry.Value;
    // An entry with SameLine joins the previous line instead of starting a new one. It drops that
    // line's newline, then adds SameLine spaces and its head, and help only after LeastGap spaces.
    // With nothing before it, it cannot join and starts its own line.
    if (!entry.SameLine || text.empty()) {
        text += *entry.Help ? UsageLine("  " + head, entry.Help, entry.LeastGap) : "  " + head + "\n";
        return;
    }
    text.pop_back();
    text += std::string(entry.SameLine, ' ') + head;
    if (*entry.Help)
        text += std::string(entry.LeastGap, ' ') + entry.Help;
    text += '\n';
}

int PrintVersion(TOutput &out)
{
    out.Write("sectionprops-cli " SP_VERSION "\n");
    return 0;
}

int UnknownOption(std::FILE *err, const std::string &option)
{
    PrintMessage(err, "sectionprops-cli: unknown option '" + option + "'; see 'sectionprops-cli --help'");
    return 2;
}

std::string AndList(const std::vector<std::string> &names)
{
    // Same separators as CheckOptionList: one name alone, two joined by " and ", an empty list
    // gives an empty string.
    std::string list;
    for (std::size_t k = 0; k < names.size(); ++k)
        list += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    return list;
}

bool UsageNamesOption(const char *usage, const std::string &option)
{
    // The option counts only as a whole word: the characters around it must not be letters, digits
    // or '-'. So "--lb" is not found inside "--lbx" or "x--lb", and each later occurrence is tried
    // in turn.
    const auto partOfName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; };
    const std::string_view text(usage);
    for (std::size_t at = text.find(option); at != std::string_view::npos; at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || !partOfName(text[at - 1])) && (end == text.size() || !partOfName(text[end])))
            return true;
    }
    return false;
}

// A lone "-" is not an option, so it can name standard input as a value or an argument.
bool LooksLikeOption(const std::string &arg) { return arg.size() > 1 && arg[0] == '-'; }

std::optional<std::string> TakeOptionValue(const std::vector<std::string> &args, std::size_t &i)
{
    // An argument starting with "--" is taken as the next option, not as this one's value, and
    // then i does not move. A value such as "-" or "-3" is taken, and i moves past it.
    if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        return std::nullopt;
    return args[++i];
}

namespace {

int Usage(std::FILE *err, const std::string &problem)
{
    // The problem comes first, then the whole usage text, both on err; 2 is the usage exit status.
    PrintMessage(err, "sectionprops-cli: " + problem);
    std::fputs(kCliUsage, err);
    return 2;
}

// A locale named on the command line. Qt reads names of the forms en_US, en-US, de and
// sr_Latn_RS, and ignores a codeset or modifier (de_DE.UTF-8, de_DE@euro); but it answers a
// name it does not know with C, and an unknown territory or script with the language's
// usual one. Here only C and POSIX give C, and every part given must be what Qt found.
std::optional<QLocale> NamedLocale(const std::string &name)
{
    // The codeset or modifier is cut off before Qt sees the name: "de_DE.UTF-8" becomes "de_DE".
    // The base is split on '-' or '_'. "sr_Latn_RS" gives sr, Latn and RS. The first part's
    // language must be the locale's. A four-letter part is checked as the script, any other as the
    // territory, so a territory Qt replaced with its default makes the name unknown.
    const QString base = QString::fromStdString(name.substr(0, name.find_first_of(".@")));
    if (base == u"C" || base == u"POSIX")
        return QLocale::c();
    const QLocale locale(base);
    const QStringList parts = base.split(QRegularExpression(QStringLiteral("[-_]")));
    if (locale.language() == QLocale::C || QLocale::codeToLanguage(parts.front()) != locale.language())
        return std::nullopt;
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const bool known = parts[k].size() == 4 ? QLocale::codeToScript(parts[k]) == locale.script()
                                                : QLocale::codeToTerritory(parts[k]) == locale.territory();
        if (!known)
            return std::nullopt;
    }
    return locale;
}

// The file's design keys that the given options replace.
std::vector<TDesignKey> OptionKeys(const TCheckOptions &options)
{
    // Keys come in the table's order.
    std::vector<TDesignKey> keys;
    for (const TDesignKeyInfo &input : kDesignInputs) {
        if (options[input.Key])
            keys.push_back(input.Key);
    }
    return keys;
}

// The run's inputs from an input file, the options over the file's values: a design value
// an option replaces is not read, any other that does not read is refused (with the check or
// the girder, which take the design inputs into `design`). False when refused (said on err).
bool ReadFileInputs(const Options &o, const TInputFileData &d, TReportInputs &inputs, TDesignInputs &design,
                    std::FILE *err)
{
    // Plates and the report head are always taken; the design section is read only when --check or
    // --girder will use it.
    for (std::size_t k = 0; k < kPlateCount; ++k)
        inputs.Plates.Texts.Items[k] = d.PlateTexts.Items[k].toStdString();
    inputs.Plates.UseBeamDepth = d.UseBeamDepth;
    inputs.DesignBy = d.DesignBy.toStdString();
    inputs.Comments = d.Comments.join(QLatin1Char('\n')).toStdString();
    if (!o.check && !o.girder.Girder)
        return true;
    TDesignTexts texts = d.Design;
    // A value that an option replaces is reset to its default text before reading, so a bad value
    // in the file does not refuse the run; ApplyCheckOptions later writes the option's value over
    // it.
    for (const TDesignKey key : OptionKeys(o.checkOptions))
        texts[key] = QString::fromLatin1(DesignKeyInfo(key).DefaultText);
    const std::string error = ReadDesignTexts(
        texts, design, [&](const TDesignKeyInfo &info) { return *o.inputFile + ": [Design] " + info.FileKey; });
    if (!error.empty())
        PrintMessage(err, error);
    return error.empty();
}

// What a save writes into the input file: the file's inputs (none: the cleared window's) with
// what the command line gave over them, as the window's fields would hold them.
TInputFileData SavedInputs(const Options &o, TInputFileData data, const TReportInputs &inputs,
                           const std::optional<TDesignInputs> &design, const TGirderTexts &girder)
{
    // Only without an input file do the command line's plates go into the saved file; RunOptions
    // refuses plates given together with an input file.
    if (!o.inputFile) {
        for (std::size_t k = 0; k < kPlateCount; ++k)
            data.PlateTexts.Items[k] = QString::fromStdString(inputs.Plates.Texts.Items[k]);
        data.UseBeamDepth = inputs.Plates.UseBeamDepth;
    }
    if (o.designBy)
        data.DesignBy = QString::fromStdString(*o.designBy);
    if (o.comments) {
        const QString comments = QString::fromStdString(*o.comments);
        // An empty --comments clears the lines; splitting an empty QString would give one empty
        // line instead.
        data.Comments = comments.isEmpty() ? QStringList() : comments.split(QLatin1Char('\n'));
    }
    // Only design keys an option gave are rewritten, through DesignText; the file's other design
    // texts are saved as they were.
    if (design)
        for (const TDesignKey key : OptionKeys(o.checkOptions))
            data.Design[key] = DesignText(key, *design);
    if (o.girder.Girder) {
        data.Girder = girder;
        data.GirderUsed = true;
    }
    return data;
}

// One section: from the options or an input file, written out in `format` or saved.
int RunSection(const Options &o, const TOutputFormat &format, const QLocale &locale, QDate runDate, TOutput &out,
               std::FILE *err)
{
    // Order matters: the file (or the options) gives the plates first, then --design-by and
    // --comments override the head, then the design options go over the file's design values, and
    // the girder options over the file's girder.
    TCliDocument document(o.force, err);
    TReportInputs inputs;
    TInputFileData file;
    TDesignInputs design;
    if (o.inputFile) {
        const std::optional<TInputFileData> opened =
            document.Open(QString::fromLocal8Bit(o.inputFile->c_str()), *o.inputFile);
        if (!opened || !ReadFileInputs(o, *opened, inputs, design, err))
            return 1;
        file = *opened;
    } else {
        for (std::size_t k = 0; k < kPlateCount; ++k)
            inputs.Plates.Texts.Items[k] = *o.plates.Items[k];
        inputs.Plates.UseBeamDepth = o.depth;
    }
    if (o.designBy)
        inputs.DesignBy = *o.designBy;
    if (o.comments)
        inputs.Comments = *o.comments;
    inputs.AddDesignBy = !o.noDesignBy;
    const bool designUsed = o.check || o.girder.Girder;
    if (designUsed) {
        // Single runs read design numbers in the run's locale; --batch reads them with the fixed
        // format {".", ""} instead.
        const std::string error = ApplyCheckOptions(o.checkOptions, NumberFormatOf(locale), design);
        if (!error.empty()) {
            PrintMessage(err, error);
            return 1;
        }
    }
    if (o.check)
        inputs.DesignCheck = design;
    // The girder: the file's inputs (none: the defaults) with the options over them.
    TGirderTexts girder = file.Girder;
    if (o.girder.Girder) {
        if (const std::string error = ApplyGirderOptions(o.girder, girder); !error.empty()) {
            PrintMessage(err, error);
            return 1;
        }
        TReportInputs::TGirderRun &run = inputs.Girder.emplace();
        run.Unread = ReadGirderTexts(girder, run.Girder, kGirderPointNote);
        run.Design = design;
    }

    const TReportOutput run = RunReport(inputs, locale, runDate);
    // A calculation that failed is reported first; the check and girder errors are looked at only
    // once it succeeded, each ending the run with status 1.
    if (!run.Ok()) {
        PrintMessage(err, ForTerminal(run.Warning));
        return 1;
    }
    for (const std::string *error : {&run.CheckError, &run.GirderError}) {
        if (!error->empty()) {
            PrintMessage(err, *error);
            return 1;
        }
    }
    // A save writes nothing to `out`. Without a name, the document saves back beside the input
    // file (RunOptions refuses a save with neither). The design goes into the saved file only when
    // --check or --girder used it.
    if (o.save) {
        const std::optional<QString> name =
            o.saveName ? std::optional(QString::fromLocal8Bit(o.saveName->c_str())) : std::nullopt;
        const std::optional<TDesignInputs> saved = designUsed ? std::optional(design) : std::nullopt;
        return document.Save(SavedInputs(o, file, inputs, saved, girder), run.ReportText, name) ? 0 : 1;
    }
    out.Write(format.Section({*run.Calculation.Section, run.Check, run.Demands, run.ReportText,
                              inputs.Plates.UseBeamDepth, run.NumberFormat, run.Girder}));
    return 0;
}

int RunOptions(const Options &o, std::istream &in, TOutput &out, std::FILE *err);

// "--lb, --cb, --mu, --vu and --compression-flange": the design inputs the girder computes.
std::string GirderComputedList()
{
    std::vector<std::string> names;
    for (const TDesignKeyInfo &input : kDesignInputs)
        if (GirderComputes(input.Key))
            names.emplace_back(input.Option);
    return AndList(names);
}

// What does not go with --girder, or its options without it; empty when all goes together.
std::string GirderUsageError(const Options &o)
{
    // Without --girder, only its own options given alone are a problem. With it, the order of
    // these tests decides which conflict is reported when several are present.
    if (!o.girder.Girder)
        return o.girder.AnyInput() ? GirderOptionList() + " go with --girder" : std::string();
    const std::string computes = " does not go with --girder: the girder computes Lb, Cb and the demands of each "
                                 "segment from its span, loads and braces";
    if (o.check)
        return "--check" + computes;
    // The compression flange gets its own message because the girder fixes it at the top flange,
    // rather than computing it.
    for (const TDesignKeyInfo &input : kDesignInputs)
        if (o.checkOptions[input.Key] && GirderComputes(input.Key))
            return input.Key == TDesignKey::CompressionFlange
                       ? std::string(input.Option) + " does not go with --girder: its top flange is in compression"
                       : input.Option + computes;
    if (o.batch)
        return "--girder does not go with --batch";
    if (o.format && *o.format == OutputFormat(TOutputFormatId::Svg).Name)
        return "--girder does not go with --format svg (the drawing holds no girder)";
    return {};
}

int Run(const std::vector<std::string> &args, std::istream &in, TOutput &out, std::FILE *err)
{
    const auto given = [&](const char *option) { return std::find(args.begin(), args.end(), option) != args.end(); };
    // --search is looked for anywhere in the arguments before any parsing. So "--search --help"
    // prints the search usage, and the other arguments are left to RunSearchCli.
    if (given("--search")) {
        if (given("--help") || given("-h")) {
            out.Write(kSearchUsage);
            return 0;
        }
        if (given("--version"))
            return PrintVersion(out);
        if (given("--girder"))
            return Usage(err, "--girder does not go with --search: the search finds sections for given requirements");
        return RunSearchCli(args, out, err);
    }
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // On a missing value the target keeps what it had, and the false return makes the loop
        // report "needs a value" after the branches.
        auto value = [&](std::optional<std::string> &target) -> bool {
            const std::optional<std::string> taken = TakeOptionValue(args, i);
            if (taken)
                target = taken;
            return taken.has_value();
        };
        bool ok = true;
        // A plate option is "--" followed exactly by the plate's symbol, so "--" alone or a longer
        // spelling does not match.
        const auto plate = std::find_if(std::begin(kPlates), std::end(kPlates), [&](const TPlateInfo &p) {
            return a.size() > 2 && a.compare(0, 2, "--") == 0 && a.compare(2, std::string::npos, p.Symbol) == 0;
        });
        bool missingValue = false;
        // Arguments are tried in this order: plates, girder options, check options, --save, the
        // run-option table, --batch, help, version, other options, and an input file. Parsing
        // stops at the first problem, so "--bogus --help" is an unknown option, while "--help
        // --bogus" prints the help.
        if (plate != std::end(kPlates))
            ok = value(o.plates[plate->Plate]);
        else if (TakeGirderOption(args, i, o.girder, missingValue))
            ok = !missingValue;
        else if (TakeCheckOption(args, i, o.checkOptions, missingValue))
            ok = !missingValue;
        else if (a == "--save") {
            o.save = true;
            o.saveName = TakeOptionValue(args, i); // optional: saved back beside the input file without it
        } else if (const TRunOption *option = FindRunOption(a)) {
            if (option->Flag)
                o.*option->Flag = true;
            else
                ok = value(o.*option->Text);
        } else if (a == "--batch") {
            o.batch = true;
            o.batchFile = TakeOptionValue(args, i); // optional: standard input without it
        } else if (a == "-h" || a == "--help") {
            out.Write(kCliUsage);
            return 0;
        } else if (a == "--version") {
            return PrintVersion(out);
        } else if (LooksLikeOption(a)) {
            // An option that only the search knows gets a hint rather than "unknown option".
            if (UsageNamesOption(kSearchUsage, a))
                return Usage(err, a + " goes with --search");
            return UnknownOption(err, a);
        } else if (!o.inputFile) {
            o.inputFile = a;
        } else {
            return Usage(err, "more than one input file given");
        }
        if (!ok)
            return Usage(err, "option " + a + " needs a value");
    }
    return RunOptions(o, in, out, err);
}

// The options read: what they ask for, once they go together.
int RunOptions(const Options &o, std::istream &in, TOutput &out, std::FILE *err)
{
    // anyDimension is used to refuse plates with --batch or an input file, and allDimensions to
    // require all six without an input file.
    const bool anyDimension =
        std::any_of(o.plates.Items.begin(), o.plates.Items.end(), [](const auto &text) { return text.has_value(); });
    const bool allDimensions =
        std::all_of(o.plates.Items.begin(), o.plates.Items.end(), [](const auto &text) { return text.has_value(); });
    if (const std::string problem = GirderUsageError(o); !problem.empty())
        return Usage(err, problem);
    if (o.checkOptions.Any() && !o.check && !o.girder.Girder)
        return Usage(err,
                     CheckOptionList() + " go with --check (and all but " + GirderComputedList() + " with --girder)");
    if (const std::string problem = CheckOptionWordsError(o.checkOptions); !problem.empty())
        return Usage(err, problem);
    const std::optional<QLocale> namedLocale = o.locale ? NamedLocale(*o.locale) : std::nullopt;
    if (o.locale && !namedLocale)
        return Usage(err, "unknown locale " + QuotedText(*o.locale) + " (give a name such as en_US, de_DE or C)");
    if (o.batch) {
        if (anyDimension || o.inputFile)
            return Usage(err, "--batch takes no dimensions and no input file");
        if (o.save)
            return Usage(err, "--save does not go with --batch");
        std::optional<TDesignInputs> check;
        if (o.check) {
            check.emplace();
            // Batch design options are applied once here as the base; the batch rows may override
            // them.
            const std::string error = ApplyCheckOptions(o.checkOptions, TNumberFormat{".", ""}, *check);
            if (!error.empty()) {
                PrintMessage(err, error);
                return 1;
            }
        }
        // No file, or "-", reads the stream `in`.
        if (!o.batchFile || *o.batchFile == "-")
            return RunBatch(in, out, err, check);
        return RunBatchFile(*o.batchFile, out, err, check);
    }
    // Without --format the report is written; an unknown name gets a usage error listing the
    // names.
    const TOutputFormat *format = FindOutputFormat(o.format.value_or("report"), &TOutputFormat::Section);
    if (!format)
        return Usage(err, "--format must be " + OutputFormatNames(&TOutputFormat::Section));
    if (o.check && format->Id == TOutputFormatId::Svg)
        return Usage(err, "--check does not go with --format svg (the drawing holds no check)");
    if (o.save && o.format)
        return Usage(err, "--format does not go with --save (the report's name chooses text or RTF)");
    if (o.save && !o.saveName && !o.inputFile)
        return Usage(err, "--save needs the report's name (NAME.txt or NAME.rtf), unless an input file is saved back");

    const QLocale locale = namedLocale ? *namedLocale : QLocale::system();
    QDate runDate = QDate::currentDate();
    if (o.date) {
        // Only an ISO date is accepted; an invalid one is a usage error (2), not a rejected input.
        runDate = QDate::fromString(QString::fromStdString(*o.date), Qt::ISODate);
        if (!runDate.isValid())
            return Usage(err, "--date needs a date as YYYY-MM-DD");
    }

    if (o.inputFile && (anyDimension || o.depth))
        return Usage(err,
                     "an input file supplies the dimensions and the depth option; give no --bfc ... --depth with it");
    if (!o.inputFile && !allDimensions)
        return Usage(err, "give all six of --bfc --tfc --hw --tw --bft --tft, or an input file");
    return RunSection(o, *format, locale, runDate, out, err);
}

} // namespace

int RunCli(const std::vector<std::string> &args, std::istream &in, std::FILE *out, std::FILE *err)
{
    // The output goes through a TOutput. Its Finish gets Run's status and err, and RunCli returns
    // what Finish returns.
    TOutput output(out);
    return output.Finish(err, Run(args, in, output, err));
}

} // namespace sp
