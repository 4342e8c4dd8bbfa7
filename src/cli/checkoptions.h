// The design check's options, shared by a single run, --batch (whose rows may override
// them) and the girder search.
#pragma once

#include "check/check.h"
#include "run/number.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// The check's options as given, texts not yet read.
struct TCheckOptions {
    std::optional<std::string> Fy;                ///< --fy KSI
    std::optional<std::string> LbFeet;            ///< --lb FEET
    std::optional<std::string> Cb;                ///< --cb X
    std::optional<std::string> StiffenerSpacing;  ///< --stiffener-spacing IN
    std::optional<std::string> Method;            ///< --method lrfd|asd
    std::optional<std::string> CompressionFlange; ///< --compression-flange top|bottom
    bool TensionField = false;                    ///< --tension-field
    std::optional<std::string> MuKipFt;           ///< --mu KIPFT
    std::optional<std::string> Vu;                ///< --vu KIPS

    bool Any() const
    {
        return Fy || LbFeet || Cb || StiffenerSpacing || Method || CompressionFlange || TensionField || MuKipFt || Vu;
    }
};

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
