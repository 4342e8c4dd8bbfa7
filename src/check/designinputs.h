// The design check's inputs and their table: the command line's option, the batch column,
// the input file's key, the words in messages, the unit, the default, the range and the
// member it sets. The command line, the batch, the input file and the windows loop over it;
// a new input is a row here plus its rule in check.cpp.
#pragma once

#include "engine/tables.h"
#include "engine/units.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sp {

// The ranges the check takes its inputs in: beyond them a value makes no physical sense.
inline constexpr double kMaxFy = 150;                ///< Fy > 0 and at most this [ksi]
inline constexpr double kMaxLbFeet = 1000;           ///< Lb from 0 to this [ft]
inline constexpr double kMinCb = 1, kMaxCb = 5;      ///< Cb from kMinCb to kMaxCb [-]
inline constexpr double kMinStiffenerSpacing = 1;    ///< a from this ... [in.]
inline constexpr double kMaxStiffenerSpacing = 1000; ///< ... to this [in.]

/// Which design strength a report prints: phi Mn (LRFD) or Mn / Omega (ASD).
enum class TDesignMethod { Lrfd, Asd };

/// Which flange the moment compresses: the top one (positive moment), or the bottom one
/// (negative moment: over a support of a continuous girder, or in a cantilever).
enum class TCompressionFlange { Top, Bottom };

/// The check's inputs. Defaults: Fy 50 ksi, Lb 0, Cb 1.0, no stiffeners, no tension field,
/// no demands (the demands are compared with the strengths, never change them), the top
/// flange in compression.
struct TDesignInputs {
    double Fy = 50;                             ///< yield stress [ksi]
    double Lb = 0;                              ///< unbraced length [in.]
    double Cb = 1.0;                            ///< moment gradient factor [-]
    std::optional<double> StiffenerSpacing;     ///< clear spacing a of transverse stiffeners [in.]
    bool TensionField = false;                  ///< tension field action wanted
    TDesignMethod Method = TDesignMethod::Lrfd; ///< which strength the report prints
    std::optional<double> Mu;                   ///< required flexural strength (Ma under ASD); none: not given [kip-in]
    std::optional<double> Vu;                   ///< required shear strength (Va under ASD); none: not given [kips]
    /// The flange in compression. Bottom rates the section with its two flanges exchanged.
    TCompressionFlange CompressionFlange = TCompressionFlange::Top;

    friend bool operator==(const TDesignInputs &, const TDesignInputs &) = default;
};

/// "lrfd", "asd".
const char *DesignMethodWord(TDesignMethod method);
/// "top", "bottom".
const char *CompressionFlangeWord(TCompressionFlange flange);

/// The design inputs in the order of the file's keys (and of the messages' search for the
/// first bad one).
enum class TDesignKey : std::uint8_t { Fy, Lb, Cb, StiffenerSpacing, TensionField, Method, Mu, Vu, CompressionFlange };

inline constexpr std::size_t kDesignKeyCount = 9;

enum class TDesignValueKind : std::uint8_t { Number, Flag, Method, Flange };

/// When the input file holds a key.
enum class TDesignKeyPresence : std::uint8_t {
    Always,     ///< whenever the section is written
    OnceGiven,  ///< once its text is not empty; a file that had it keeps it, emptied
    WhileGiven, ///< while its text is not empty; taken out of the file when it is
};

/// The range a number input is taken in, in its unit as typed: [Low, High], or (Low, High]
/// when LowOpen.
struct TInputRange {
    double Low = 0, High = 0;
    bool LowOpen = false;
};

struct TDesignKeyInfo {
    TDesignKey Key;
    const char *Option;    ///< the command line's option
    const char *Value;     ///< its value in the usage text; empty for a switch
    const char *Help;      ///< what the usage text says of it
    const char *CsvColumn; ///< the batch column that overrides it row by row; null: none
    const char *FileKey;   ///< the key in the input file's section "Design"
    const char *Name;      ///< the input in messages
    TDesignValueKind Kind;
    TQuantity Quantity;      ///< its unit as typed (Lb in ft, Mu in kip-ft)
    const char *DefaultText; ///< what a missing key reads as
    bool Optional;           ///< an empty text is "not given" (a number), or the default (a choice)
    TDesignKeyPresence Presence;
    std::optional<TInputRange> Range;                     ///< judged by ValidateDesignInputs; none: elsewhere
    double TDesignInputs::*Number;                        ///< a number that is always there
    std::optional<double> TDesignInputs::*OptionalNumber; ///< a number that may be not given
    const char *JsonName; ///< its member of the check's JSON object; null: the demands write it

    /// The text's unit in the check's: 12 for ft (Lb) and kip-ft (Mu).
    constexpr double Scale() const { return UnitOf(Quantity).Scale; }
};

inline constexpr std::array<TDesignKeyInfo, kDesignKeyCount> kDesignInputs{{
    {TDesignKey::Fy, "--fy", "KSI", "yield stress for the check, over 0 to 150 (default 50)", "fy", "Fy", "Fy",
     TDesignValueKind::Number, TQuantity::Stress, "50", false, TDesignKeyPresence::Always, TInputRange{0, kMaxFy, true},
     &TDesignInputs::Fy, nullptr, "fy"},
    {TDesignKey::Lb, "--lb", "FEET", "unbraced length, 0 to 1000 (default 0)", "lb", "Lb", "Lb",
     TDesignValueKind::Number, TQuantity::Span, "0", false, TDesignKeyPresence::Always, TInputRange{0, kMaxLbFeet},
     &TDesignInputs::Lb, nullptr, "lb"},
    {TDesignKey::Cb, "--cb", "X", "moment gradient factor, 1 to 5 (default 1.0)", "cb", "Cb", "Cb",
     TDesignValueKind::Number, TQuantity::Ratio, "1", false, TDesignKeyPresence::Always, TInputRange{kMinCb, kMaxCb},
     &TDesignInputs::Cb, nullptr, "cb"},
    {TDesignKey::StiffenerSpacing, "--stiffener-spacing", "IN",
     "clear spacing of transverse stiffeners, 1 to 1000 (default none)", "stiffener_spacing", "StiffenerSpacing",
     "The stiffener spacing a", TDesignValueKind::Number, TQuantity::Length, "", true, TDesignKeyPresence::Always,
     TInputRange{kMinStiffenerSpacing, kMaxStiffenerSpacing}, nullptr, &TDesignInputs::StiffenerSpacing,
     "stiffener_spacing"},
    {TDesignKey::TensionField, "--tension-field", "",
     "tension field action, for an interior panel (needs stiffeners, a/h <= 3)", nullptr, "TensionField",
     "Tension field action", TDesignValueKind::Flag, TQuantity::Flag, "0", false, TDesignKeyPresence::Always,
     std::nullopt, nullptr, nullptr, "tension_field_requested"},
    {TDesignKey::Method, "--method", "lrfd|asd", "which design strength the report prints (default lrfd)", nullptr,
     "Method", "Method", TDesignValueKind::Method, TQuantity::Flag, "LRFD", false, TDesignKeyPresence::Always,
     std::nullopt, nullptr, nullptr, "method"},
    {TDesignKey::Mu, "--mu", "KIPFT", "required flexural strength (Ma with --method asd), shown as a ratio", "mu", "Mu",
     "Mu", TDesignValueKind::Number, TQuantity::Moment, "", true, TDesignKeyPresence::OnceGiven, std::nullopt, nullptr,
     &TDesignInputs::Mu, nullptr},
    {TDesignKey::Vu, "--vu", "KIPS", "required shear strength (Va with --method asd), shown as a ratio", "vu", "Vu",
     "Vu", TDesignValueKind::Number, TQuantity::Force, "", true, TDesignKeyPresence::OnceGiven, std::nullopt, nullptr,
     &TDesignInputs::Vu, nullptr},
    // The top flange, the default, has no text: only a girder rated over a support has the key.
    {TDesignKey::CompressionFlange, "--compression-flange", "top|bottom",
     "the flange in compression (default top; bottom: negative moment)", "compression_flange", "CompressionFlange",
     "The compression flange", TDesignValueKind::Flange, TQuantity::Flag, "", true, TDesignKeyPresence::WhileGiven,
     std::nullopt, nullptr, nullptr, "compression_flange"},
}};

static_assert(InKeyOrder(kDesignInputs, &TDesignKeyInfo::Key), "kDesignInputs is in the order of TDesignKey");

constexpr const TDesignKeyInfo &DesignKeyInfo(TDesignKey key) { return kDesignInputs[static_cast<std::size_t>(key)]; }

} // namespace sp
