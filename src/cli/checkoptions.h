// The design check's options, shared by a single run, --batch (whose rows may override
// them) and the girder search.
#pragma once

#include "check/check.h"
#include "run/number.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// The check's options as given, texts not yet read: one per design input, by TDesignKey (a
/// switch such as --tension-field has an empty text when given).
struct TCheckOptions {
    std::array<std::optional<std::string>, kDesignKeyCount> Texts;

    std::optional<std::string> &operator[](TDesignKey key) { return Texts[static_cast<std::size_t>(key)]; }
    const std::optional<std::string> &operator[](TDesignKey key) const { return Texts[static_cast<std::size_t>(key)]; }
    bool Any() const
    {
        return std::any_of(Texts.begin(), Texts.end(), [](const auto &text) { return text.has_value(); });
    }
};

/// The usage text's lines of the design inputs' options.
std::string CheckOptionsUsage();

/// "--fy, --lb, ... and --compression-flange": every design input's option.
std::string CheckOptionList();

/// The usage problem of a --method or --compression-flange word that names nothing; empty
/// when there is none.
std::string CheckOptionWordsError(const TCheckOptions &options);

/// Takes args[i] when it is one of the check's options (with its value, advancing i).
/// Returns false when args[i] is not one of them; sets `missingValue` when its value is missing.
bool TakeCheckOption(const std::vector<std::string> &args, std::size_t &i, TCheckOptions &options, bool &missingValue);

/// "lrfd" or "asd" (any case) as a method; nothing for other words.
std::optional<TDesignMethod> ParseDesignMethod(std::string_view word);

/// "top" or "bottom" (any case) as the flange in compression; nothing for other words.
std::optional<TCompressionFlange> ParseCompressionFlange(std::string_view word);

/// Reads a number option named `name`; the error names it.
std::string ReadDesignNumber(const char *name, std::string_view text, const TNumberFormat &format, double &value);

/// `base` with the given options applied (Lb taken in feet, Mu in kip-ft). Returns the first
/// text that is not a number, or a compression flange that is neither top nor bottom, as a
/// message naming its input; the values themselves are judged by ValidateDesignInputs and
/// ValidateDemands.
std::string ApplyCheckOptions(const TCheckOptions &options, const TNumberFormat &format, TDesignInputs &inputs);

} // namespace sp
