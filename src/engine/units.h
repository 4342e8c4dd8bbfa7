// What each number measures and the US units it is held and shown in. Every unit text the
// program prints, and every conversion between units, comes from here.
#pragma once

#include "engine/tables.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

namespace sp {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kSteelDensity = 490.0; ///< [lb/ft^3]
/// Weight per length of a steel area: lb/ft per in.^2.
inline constexpr double kSteelWeightPerArea = kSteelDensity / kSquareInchesPerSquareFoot;

/// What a value measures, and so its unit.
enum class TQuantity : std::uint8_t {
    Length,         ///< a plate or section dimension [in.]
    Area,           ///< [in.^2]
    Modulus,        ///< section modulus or first moment [in.^3]
    Inertia,        ///< moment of inertia or torsional constant [in.^4]
    Warping,        ///< warping constant [in.^6]
    InertiaProduct, ///< Ix * Iy [in.^8]
    Weight,         ///< force per length of a girder's self-weight [lb/ft]
    Ratio,          ///< dimensionless
    Flag,           ///< true / false
    Location,       ///< a TPNALocation
    Span,           ///< a length along the girder: held in in., shown in ft
    Moment,         ///< held in kip-in, shown in kip-ft
    Force,          ///< [kips]
    Stress,         ///< [ksi]
    ForcePerLength, ///< a load along the girder [kip/ft]
};

struct TUnitInfo {
    TQuantity Quantity;
    const char *Text;    ///< as plain text writes it ("in.3"); empty for none
    const char *Display; ///< as the windows show it ("in.³")
    double Scale;        ///< a value held divided by this is in the unit shown
};

inline constexpr TUnitInfo kUnits[] = {
    {TQuantity::Length, "in.", "in.", 1},
    {TQuantity::Area, "in.2", "in.²", 1},
    {TQuantity::Modulus, "in.3", "in.³", 1},
    {TQuantity::Inertia, "in.4", "in.⁴", 1},
    {TQuantity::Warping, "in.6", "in.⁶", 1},
    {TQuantity::InertiaProduct, "in.8", "in.⁸", 1},
    {TQuantity::Weight, "lb/ft", "lb/ft", 1},
    {TQuantity::Ratio, "", "", 1},
    {TQuantity::Flag, "", "", 1},
    {TQuantity::Location, "", "", 1},
    {TQuantity::Span, "ft", "ft", kInchesPerFoot},
    {TQuantity::Moment, "kip-ft", "kip-ft", kInchesPerFoot},
    {TQuantity::Force, "kips", "kips", 1},
    {TQuantity::Stress, "ksi", "ksi", 1},
    {TQuantity::ForcePerLength, "kip/ft", "kip/ft", 1},
};

static_assert(InKeyOrder(kUnits, &TUnitInfo::Quantity), "kUnits is in the order of TQuantity");

constexpr const TUnitInfo &UnitOf(TQuantity q) { return kUnits[static_cast<std::size_t>(q)]; }
/// The unit as plain text writes it: "in.", "kip-ft", ...
constexpr const char *UnitText(TQuantity q) { return UnitOf(q).Text; }
/// The unit after a number in a text: " ksi"; empty for a quantity without a unit.
inline std::string UnitSuffix(TQuantity q) { return *UnitText(q) ? std::string(" ") + UnitText(q) : std::string(); }
/// A value held in the program's unit, in the unit it is shown in (kip-in as kip-ft).
constexpr double InShownUnit(TQuantity q, double held) { return held / UnitOf(q).Scale; }
/// A value typed in the unit shown, in the program's unit.
constexpr double InHeldUnit(TQuantity q, double shown) { return shown * UnitOf(q).Scale; }

} // namespace sp
