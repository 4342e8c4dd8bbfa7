// The girder's options: --girder, its span, loads, braces and deflection limits. They go in a
// single run only, beside the design inputs --fy, --stiffener-spacing, --tension-field and
// --method; the girder computes Lb, Cb and the demands itself.
#pragma once

#include "check/designinputs.h"
#include "document/girdertexts.h"

#include <optional>
#include <string>
#include <vector>

namespace sp {

/// The girder's options as given, texts not yet read.
struct TGirderOptions {
    bool Girder = false; ///< --girder
    std::optional<std::string> Span, Dead, Live, LiveLimit, TotalLimit;
    std::vector<std::string> Points; ///< each --point's X,PD,PL
    std::vector<std::string> Braces; ///< each --brace's X
    bool ContinuousBracing = false;

    /// Whether any of the girder's inputs was given (--girder itself aside).
    bool AnyInput() const;
};

/// The usage text's lines of the girder's options.
std::string GirderOptionsUsage();

/// "--span, --dead, ... and --total-limit": the options that go with --girder.
std::string GirderOptionList();

/// Takes args[i] when it is one of the girder's options (with its value, advancing i).
/// Returns false when it is not one of them; sets `missingValue` when its value is missing.
bool TakeGirderOption(const std::vector<std::string> &args, std::size_t &i, TGirderOptions &options,
                      bool &missingValue);

/// The design inputs that do not go with --girder: it computes them (Lb, Cb, the demands) or
/// fixes them (the top flange is in compression).
bool GirderComputes(TDesignKey key);

/// `texts` (a file's, or the defaults) with the given options over them: a list given
/// (--point, --brace) replaces the file's. Returns why a --point is not X,PD,PL; empty when
/// each is.
std::string ApplyGirderOptions(const TGirderOptions &options, TGirderTexts &texts);

/// What the messages say of a number with a decimal comma among the girder's inputs.
inline constexpr char kGirderPointNote[] = "the girder's numbers take a point as decimal separator";

} // namespace sp
