/*
 * Parses and applies the girder's command-line options through one table, kGirderOptions, whose
 * rows each reach the TGirderOptions member they fill through a member pointer. Flag marks a
 * switch, Text a single value (with the TGirderTexts Field it later sets), and List a value given
 * once per load or brace. TakeGirderOption fills TGirderOptions while the arguments are read, and
 * ApplyGirderOptions afterwards lays them over a TGirderTexts. The usage lines, the option list
 * for messages and AnyInput all read the same table, so a row added there reaches each of them.
 */
#include "cli/girderoptions.h"

#include "cli/cli.h"
#include "run/quoted.h"

#include <QStringList>

#include <algorithm>

namespace sp {

namespace {

// One option of the girder: a switch, a value, or a value that may be given again and again.
struct TGirderOption {
    TUsageEntry Usage;
    // Exactly one of Flag, Text and List is set in each row; the code below tells the kind by
    // testing them in that order.
    bool TGirderOptions::*Flag = nullptr;
    std::optional<std::string> TGirderOptions::*Text = nullptr;
    std::vector<std::string> TGirderOptions::*List = nullptr;
    QString TGirderTexts::*Field = nullptr; ///< the input a Text option sets
};

const TGirderOption kGirderOptions[] = {
    {{"--girder", "", "rate the section as a simply supported girder along its span"}, &TGirderOptions::Girder},
    {{"--span", "FT", "the span L [ft]"}, nullptr, &TGirderOptions::Span, nullptr, &TGirderTexts::Span},
    {{"--dead", "KLF", "uniform superimposed dead load [kip/ft] (default 0)"},
     nullptr,
     &TGirderOptions::Dead,
     nullptr,
     &TGirderTexts::Dead},
    {{"--live", "KLF", "uniform live load [kip/ft] (default 0)"},
     nullptr,
     &TGirderOptions::Live,
     nullptr,
     &TGirderTexts::Live},
    {{"--point", "X,PD,PL",
      "a point load at X [ft] from the left support, dead PD and live PL [kips];\n"
      "                       give it once per load"},
     nullptr,
     nullptr,
     &TGirderOptions::Points},
    {{"--brace", "X",
      "a brace point of the top flange at X [ft]; once per brace (the supports are\n"
      "                       always braced)"},
     nullptr,
     nullptr,
     &TGirderOptions::Braces},
    {{"--continuous-bracing", "", "the top flange braced all along"}, &TGirderOptions::ContinuousBracing},
    {{"--live-limit", "N", "live load deflection limit L/N (default 360)"},
     nullptr,
     &TGirderOptions::LiveLimit,
     nullptr,
     &TGirderTexts::LiveLimit},
    {{"--total-limit", "N", "dead plus live load deflection limit L/N (default 240)"},
     nullptr,
     &TGirderOptions::TotalLimit,
     nullptr,
     &TGirderTexts::TotalLimit},
};

// --girder is the only row whose Flag is Girder; every other row, --continuous-bracing included,
// counts as one of the girder's inputs.
bool IsInput(const TGirderOption &option) { return option.Flag != &TGirderOptions::Girder; }

} // namespace

bool TGirderOptions::AnyInput() const
{
    return std::any_of(std::begin(kGirderOptions), std::end(kGirderOptions), [this](const TGirderOption &option) {
        if (!IsInput(option))
            return false;
        if (option.Flag)
            return this->*option.Flag;
        if (option.Text)
            return (this->*option.Text).has_value();
        // Neither Flag nor Text: the row is a List, and a list counts as given once it holds one
        // value.
        return !(this->*option.List).empty();
    });
}

std::string GirderOptionsUsage() { return UsageLines(kGirderOptions); }

std::string GirderOptionList()
{
    std::vector<std::string> names;
    for (const TGirderOption &option : kGirderOptions)
        if (IsInput(option))
            names.emplace_back(option.Usage.Option);
    return AndList(names);
}

bool TakeGirderOption(const std::vector<std::string> &args, std::size_t &i, TGirderOptions &options, bool &missingValue)
{
    const auto option = std::find_if(std::begin(kGirderOptions), std::end(kGirderOptions),
                                     [&](const TGirderOption &o) { return args[i] == o.Usage.Option; });
    if (option == std::end(kGirderOptions))
        return false;
    if (option->Flag) {
        options.*option->Flag = true;
        return true;
    }
    // A value option whose value is missing still returns true with missingValue set, so the
    // caller reports the missing value instead of trying the argument as some other option.
    const std::optional<std::string> value = TakeOptionValue(args, i);
    missingValue = !value;
    if (value && option->Text)
        options.*option->Text = value;
    else if (value)
        (options.*option->List).push_back(*value);
    return true;
}

bool GirderComputes(TDesignKey key)
{
    switch (key) {
    case TDesignKey::Lb:
    case TDesignKey::Cb:
    case TDesignKey::Mu:
    case TDesignKey::Vu:
    case TDesignKey::CompressionFlange: return true;
    default: return false;
    }
}

std::string ApplyGirderOptions(const TGirderOptions &options, TGirderTexts &texts)
{
    for (const TGirderOption &option : kGirderOptions) {
        // Only options that were given override a text; every other field keeps the value it came
        // in with.
        if (option.Text && options.*option.Text)
            texts.*option.Field = QString::fromStdString(*(options.*option.Text));
    }
    if (!options.Points.empty()) {
        texts.Points.clear();
        for (const std::string &point : options.Points) {
            // Splits on every comma, so "10,2,3" gives three parts, while "10,2" gives two and
            // "1,5,2,3" (a decimal comma) gives four; both are refused below.
            const QStringList parts = QString::fromStdString(point).split(QLatin1Char(','));
            if (parts.size() != 3)
                return "Point load " + std::to_string(texts.Points.size() + 1) + ": " + QuotedText(point)
                       + " is not X,PD,PL (three numbers separated by commas, with a point as decimal separator)";
            // The three parts are kept as texts; nothing here checks that they are numbers.
            texts.Points.push_back({parts[0], parts[1], parts[2]});
        }
    }
    if (!options.Braces.empty()) {
        // Any --point (above) or --brace replaces the whole list the texts came with, rather than
        // adding to it.
        texts.Braces.clear();
        for (const std::string &brace : options.Braces)
            texts.Braces.push_back(QString::fromStdString(brace));
    }
    // The switch can only turn continuous bracing on; a true already in the texts stays true.
    if (options.ContinuousBracing)
        texts.ContinuousBracing = true;
    return {};
}

} // namespace sp
