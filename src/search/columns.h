// The columns a search result can show, as one table. The command line (table, JSON, CSV)
// lists the plates, d and the weight, then what the requirements named; the Find window puts
// the weight first and shows Zx and Sx whatever was asked.
#pragma once

#include "engine/units.h"
#include "search/search.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sp {

struct TSearchColumnInfo {
    const char *Name;      ///< the JSON member and CSV column
    const char *AsdName;   ///< its name under ASD, when it differs
    const char *Header;    ///< the Find window's header
    const char *AsdHeader; ///< the header under ASD, when it differs
    TQuantity Quantity;    ///< held in the program's unit, shown in the unit of the quantity
    double TSearchHit::*Value;
    int TextDecimals;   ///< in the command line's table; plates and weight have their own
    int WindowDecimals; ///< in the Find window
    std::optional<double> TSearchRequirements::*AskedBy; ///< shown only when asked; null: always
    bool WindowAlways;                                   ///< the window shows it even when not asked
};

inline constexpr std::array<TSearchColumnInfo, 13> kSearchColumns{{
    {"bfc", nullptr, "bfc", nullptr, TQuantity::Length, &TSearchHit::bfc, 4, 4, nullptr, true},
    {"tfc", nullptr, "tfc", nullptr, TQuantity::Length, &TSearchHit::tfc, 4, 4, nullptr, true},
    {"hw", nullptr, "hw", nullptr, TQuantity::Length, &TSearchHit::hw, 4, 4, nullptr, true},
    {"tw", nullptr, "tw", nullptr, TQuantity::Length, &TSearchHit::tw, 4, 4, nullptr, true},
    {"bft", nullptr, "bft", nullptr, TQuantity::Length, &TSearchHit::bft, 4, 4, nullptr, true},
    {"tft", nullptr, "tft", nullptr, TQuantity::Length, &TSearchHit::tft, 4, 4, nullptr, true},
    {"d", nullptr, "d", nullptr, TQuantity::Length, &TSearchHit::d, 4, 4, nullptr, true},
    {"weight", nullptr, "Weight", nullptr, TQuantity::Weight, &TSearchHit::weight, 1, 1, nullptr, true},
    {"Zx", nullptr, "Zx", nullptr, TQuantity::Modulus, &TSearchHit::Zx, 0, 1, &TSearchRequirements::MinZx, true},
    {"Sx", nullptr, "Sx", nullptr, TQuantity::Modulus, &TSearchHit::Sx, 0, 1, &TSearchRequirements::MinSx, true},
    {"Ix", nullptr, "Ix", nullptr, TQuantity::Inertia, &TSearchHit::Ix, 0, 1, &TSearchRequirements::MinIx, false},
    {"phiMn", "Mn_over_omega", "φMn", "Mn/Ω", TQuantity::Moment, &TSearchHit::Moment, 1, 1,
     &TSearchRequirements::MinMoment, false},
    {"phiVn", "Vn_over_omega", "φVn", "Vn/Ω", TQuantity::Force, &TSearchHit::Shear, 1, 1,
     &TSearchRequirements::MinShear, false},
}};

inline constexpr const TSearchColumnInfo &kWeightColumn =
    *std::ranges::find(kSearchColumns, &TSearchHit::weight, &TSearchColumnInfo::Value);

/// Whether the command line lists the column for these requirements.
inline bool ListedFor(const TSearchColumnInfo &c, const TSearchRequirements &r) { return !c.AskedBy || r.*c.AskedBy; }

/// The column's name under the requirements' method.
inline const char *ColumnName(const TSearchColumnInfo &c, const TSearchRequirements &r)
{
    return r.Design.Method == TDesignMethod::Asd && c.AsdName ? c.AsdName : c.Name;
}

} // namespace sp
