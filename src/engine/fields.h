// The section's fields as one table: name, member, kind of quantity and the decimals the
// report prints them with. JSON, CSV and the report all read their values through it; a
// field of TSection missing here fails to compile (see fields.cpp).
#pragma once

#include "engine/section.h"
#include "engine/units.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace sp {

enum class TFieldType : std::uint8_t { Double, Bool, Location };

struct TFieldInfo {
    const char *Name;
    TFieldType Type;
    TQuantity Quantity;
    int ReportDecimals; ///< decimals in the report, -1 where the report does not print it
    double TSection::*Value = nullptr;
    bool TSection::*Flag = nullptr;
    TPNALocation TSection::*Location = nullptr;
};

/// A table row of a double field.
constexpr TFieldInfo DoubleField(const char *name, double TSection::*m, TQuantity q, int decimals = -1)
{
    return {name, TFieldType::Double, q, decimals, m, nullptr, nullptr};
}

/// Every field of TSection in declared order.
inline constexpr TFieldInfo kSectionFields[] = {
    DoubleField("bfc", &TSection::bfc, TQuantity::Length, 4),
    DoubleField("tfc", &TSection::tfc, TQuantity::Length, 4),
    DoubleField("bft", &TSection::bft, TQuantity::Length, 4),
    DoubleField("tft", &TSection::tft, TQuantity::Length, 4),
    DoubleField("hw", &TSection::hw, TQuantity::Length, 4),
    DoubleField("tw", &TSection::tw, TQuantity::Length, 4),
    DoubleField("d", &TSection::d, TQuantity::Length, 4),
    DoubleField("Afc", &TSection::Afc, TQuantity::Area, 2),
    DoubleField("Aft", &TSection::Aft, TQuantity::Area, 2),
    DoubleField("Aw", &TSection::Aw, TQuantity::Area, 2),
    DoubleField("Aw_shear", &TSection::Aw_shear, TQuantity::Area, 2),
    DoubleField("Ag", &TSection::Ag, TQuantity::Area, 2),
    DoubleField("aw", &TSection::aw, TQuantity::Ratio, 2),
    DoubleField("Ix", &TSection::Ix, TQuantity::Inertia, 0),
    DoubleField("Iy", &TSection::Iy, TQuantity::Inertia, 0),
    DoubleField("Ixft", &TSection::Ixft, TQuantity::Inertia, 0),
    DoubleField("Ixfc", &TSection::Ixfc, TQuantity::Inertia, 0),
    DoubleField("Ixw", &TSection::Ixw, TQuantity::Inertia, 0),
    DoubleField("Iyft", &TSection::Iyft, TQuantity::Inertia, 0),
    DoubleField("Iyfc", &TSection::Iyfc, TQuantity::Inertia, 0),
    DoubleField("Iyw", &TSection::Iyw, TQuantity::Inertia, 0),
    DoubleField("yt", &TSection::yt, TQuantity::Length, 2),
    DoubleField("yc", &TSection::yc, TQuantity::Length, 2),
    DoubleField("Sxt", &TSection::Sxt, TQuantity::Modulus, 0),
    DoubleField("Sxc", &TSection::Sxc, TQuantity::Modulus, 0),
    DoubleField("Syc", &TSection::Syc, TQuantity::Modulus, 0),
    DoubleField("Syt", &TSection::Syt, TQuantity::Modulus, 0),
    DoubleField("ho", &TSection::ho, TQuantity::Length, 2),
    DoubleField("hc", &TSection::hc, TQuantity::Length, 2),
    DoubleField("yft", &TSection::yft, TQuantity::Length),
    DoubleField("yfc", &TSection::yfc, TQuantity::Length),
    DoubleField("yw", &TSection::yw, TQuantity::Length),
    DoubleField("rx", &TSection::rx, TQuantity::Length, 2),
    DoubleField("ry", &TSection::ry, TQuantity::Length, 2),
    DoubleField("rt", &TSection::rt, TQuantity::Length, 2),
    DoubleField("rts", &TSection::rts, TQuantity::Length, 2),
    DoubleField("J", &TSection::J, TQuantity::Inertia, 2),
    DoubleField("alpha", &TSection::alpha, TQuantity::Ratio),
    DoubleField("Cw", &TSection::Cw, TQuantity::Warping, 0),
    DoubleField("yo", &TSection::yo, TQuantity::Length, 2),
    DoubleField("Ip", &TSection::Ip, TQuantity::Inertia, 0),
    DoubleField("rp", &TSection::rp, TQuantity::Length, 2),
    {"PNA_in_web", TFieldType::Bool, TQuantity::Flag, -1, nullptr, &TSection::PNA_in_web, nullptr},
    {"PNA_location", TFieldType::Location, TQuantity::Location, -1, nullptr, nullptr, &TSection::PNA_location},
    DoubleField("PNA_yt", &TSection::PNA_yt, TQuantity::Length, 2),
    DoubleField("PNA_yc", &TSection::PNA_yc, TQuantity::Length, 2),
    DoubleField("PNA_yft", &TSection::PNA_yft, TQuantity::Length),
    DoubleField("PNA_yfc", &TSection::PNA_yfc, TQuantity::Length),
    DoubleField("PNA_Afc", &TSection::PNA_Afc, TQuantity::Area, 2),
    DoubleField("PNA_Aft", &TSection::PNA_Aft, TQuantity::Area, 2),
    DoubleField("PNA_Awc", &TSection::PNA_Awc, TQuantity::Area, 2),
    DoubleField("PNA_Awt", &TSection::PNA_Awt, TQuantity::Area, 2),
    DoubleField("Zx", &TSection::Zx, TQuantity::Modulus, 0),
    DoubleField("Zy", &TSection::Zy, TQuantity::Modulus, 0),
    DoubleField("hp", &TSection::hp, TQuantity::Length, 2),
    DoubleField("weight", &TSection::weight, TQuantity::Weight, 0),
    DoubleField("Ixy", &TSection::Ixy, TQuantity::InertiaProduct, 0),
    DoubleField("Qxc", &TSection::Qxc, TQuantity::Modulus, 0),
    DoubleField("Qxt", &TSection::Qxt, TQuantity::Modulus, 0),
    DoubleField("Qxfc", &TSection::Qxfc, TQuantity::Modulus, 0),
    DoubleField("Qxft", &TSection::Qxft, TQuantity::Modulus, 0),
    DoubleField("lamda_fc", &TSection::lamda_fc, TQuantity::Ratio, 3),
    DoubleField("lamda_web", &TSection::lamda_web, TQuantity::Ratio, 0),
};

inline constexpr std::size_t kSectionFieldCount = std::size(kSectionFields);

/// The table row of a field named at compile time; a name not in the table does not compile.
consteval const TFieldInfo &SectionField(std::string_view name)
{
    for (const TFieldInfo &field : kSectionFields)
        if (name == field.Name)
            return field;
    throw "no such field of TSection";
}

/// Calls f(name, value) for every field of TSection in declared order; value is a
/// double, a bool (PNA_in_web) or a TPNALocation. Unrolled at compile time: --batch
/// writes its rows through it.
template <class F> void ForEachField(const TSection &S, F &&f)
{
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (
            [&] {
                constexpr const TFieldInfo &field = kSectionFields[I];
                if constexpr (field.Type == TFieldType::Double)
                    f(field.Name, S.*field.Value);
                else if constexpr (field.Type == TFieldType::Bool)
                    f(field.Name, S.*field.Flag);
                else
                    f(field.Name, S.*field.Location);
            }(),
            ...);
    }
    (std::make_index_sequence<kSectionFieldCount>{});
}

} // namespace sp
