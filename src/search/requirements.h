// The search's optional requirements as one table: the command line's option and name, the
// search's own words, the Find window's field, and the unit. Every place that lists them
// reads it; a new requirement is a row here plus its test in MeetsRequirements.
#pragma once

#include "engine/units.h"
#include "search/search.h"

#include <array>
#include <cstddef>
#include <optional>

namespace sp {

struct TSearchRequirementInfo {
    const char *Option;  ///< the command line's option
    const char *Value;   ///< its value in the usage text
    const char *Usage;   ///< what the usage text says of it; null: shares the next row's line
    const char *Name;    ///< the command line's name of it in messages
    const char *Words;   ///< the search's own messages
    const char *Field;   ///< the Find window's field
    const char *Caption; ///< the field's caption, with its mnemonic
    const char *Tip;     ///< the field's tip
    bool Strength;       ///< in the window's Strength box (else its Section box)
    TQuantity Quantity;  ///< held in the program's unit, typed in the unit shown
    std::optional<double> TSearchRequirements::*Member;
};

inline constexpr std::array<TSearchRequirementInfo, 6> kSearchRequirements{{
    {"--min-zx", "IN3", nullptr, "The least Zx", "minimum Zx", "minZxEdit", "Least &Zx",
     "Least plastic section modulus about x [in.³]; empty: any", false, TQuantity::Modulus,
     &TSearchRequirements::MinZx},
    {"--min-sx", "IN3", nullptr, "The least Sx", "minimum Sx", "minSxEdit", "Least S&x",
     "Least elastic section modulus, the lesser of Sxc and Sxt [in.³]; empty: any", false, TQuantity::Modulus,
     &TSearchRequirements::MinSx},
    {"--min-ix", "IN4", "least Zx, Sx (the lesser of Sxc, Sxt), Ix", "The least Ix", "minimum Ix", "minIxEdit",
     "Least &Ix", "Least moment of inertia about x [in.⁴]; empty: any", false, TQuantity::Inertia,
     &TSearchRequirements::MinIx},
    {"--min-moment", "KIPFT", "least design flexural strength (with --fy --lb --cb --method)",
     "The least design moment", "minimum design moment", "minMomentEdit", "Least design m&oment",
     "Least design flexural strength, φMn (LRFD) or Mn/Ω (ASD) [kip-ft]; empty: any", true, TQuantity::Moment,
     &TSearchRequirements::MinMoment},
    {"--min-shear", "KIPS", "least design shear strength (with --stiffener-spacing)", "The least design shear",
     "minimum design shear", "minShearEdit", "Least design s&hear",
     "Least design shear strength, φVn (LRFD) or Vn/Ω (ASD) [kips]; empty: any", true, TQuantity::Force,
     &TSearchRequirements::MinShear},
    {"--max-depth", "IN", "greatest overall depth", "The greatest depth", "maximum depth", "maxDepthEdit",
     "&Greatest depth d", "Greatest overall depth [in.]; empty: any", false, TQuantity::Length,
     &TSearchRequirements::MaxDepth},
}};

} // namespace sp
