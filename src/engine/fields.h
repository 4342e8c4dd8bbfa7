// The section's fields as one table: name, member, kind of quantity and the decimals the
// report prints them with. JSON, CSV and the report all read their values through it; a
// field of TSection missing here fails to compile (see fields.cpp).
#pragma once

#include "engine/section.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace sp {

/// What a field measures, and so its unit.
enum class TQuantity : std::uint8_t {
    Length,       ///< [in.]
    Area,         ///< [in.^2]
    Modulus,      ///< section modulus or first moment [in.^3]
    Inertia,      ///< moment of inertia or torsional constant [in.^4]
    Warping,      ///< warping constant [in.^6]
    InertiaProduct,  ///< Ix * Iy [in.^8]
    Weight,       ///< [lb/ft]
    Ratio,        ///< dimensionless
    Flag,         ///< true / false
    Location,     ///< a TPNALocation
};

enum class TFieldType : std::uint8_t { Double, Bool, Location };

struct TFieldInfo {
    const char *Name;
    TFieldType Type;
    TQuantity Quantity;
    int ReportDecimals;  ///< decimals in the report, -1 where the report does not print it
    double TSection::*Value = nullptr;
    bool TSection::*Flag = nullptr;
    TPNALocation TSection::*Location = nullptr;
};

namespace fields_detail {
constexpr TFieldInfo D(const char *name, double TSection::*m, TQuantity q, int decimals = -1)
{
    return {name, TFieldType::Double, q, decimals, m, nullptr, nullptr};
}
} // namespace fields_detail

/// Every field of TSection in declared order.
inline constexpr TFieldInfo kSectionFields[] = {
    fields_detail::D("bfc", &TSection::bfc, TQuantity::Length, 4),
    fields_detail::D("tfc", &TSection::tfc, TQuantity::Length, 4),
    fields_detail::D("bft", &TSection::bft, TQuantity::Length, 4),
    fields_detail::D("tft", &TSection::tft, TQuantity::Length, 4),
    fields_detail::D("hw", &TSection::hw, TQuantity::Length, 4),
    fields_detail::D("tw", &TSection::tw, TQuantity::Length, 4),
    fields_detail::D("d", &TSection::d, TQuantity::Length, 4),
    fields_detail::D("Afc", &TSection::Afc, TQuantity::Area, 2),
    fields_detail::D("Aft", &TSection::Aft, TQuantity::Area, 2),
    fields_detail::D("Aw", &TSection::Aw, TQuantity::Area, 2),
    fields_detail::D("Aw_shear", &TSection::Aw_shear, TQuantity::Area, 2),
    fields_detail::D("Ag", &TSection::Ag, TQuantity::Area, 2),
    fields_detail::D("aw", &TSection::aw, TQuantity::Ratio, 2),
    fields_detail::D("Ix", &TSection::Ix, TQuantity::Inertia, 0),
    fields_detail::D("Iy", &TSection::Iy, TQuantity::Inertia, 0),
    fields_detail::D("Ixft", &TSection::Ixft, TQuantity::Inertia, 0),
    fields_detail::D("Ixfc", &TSection::Ixfc, TQuantity::Inertia, 0),
    fields_detail::D("Ixw", &TSection::Ixw, TQuantity::Inertia, 0),
    fields_detail::D("Iyft", &TSection::Iyft, TQuantity::Inertia, 0),
    fields_detail::D("Iyfc", &TSection::Iyfc, TQuantity::Inertia, 0),
    fields_detail::D("Iyw", &TSection::Iyw, TQuantity::Inertia, 0),
    fields_detail::D("yt", &TSection::yt, TQuantity::Length, 2),
    fields_detail::D("yc", &TSection::yc, TQuantity::Length, 2),
    fields_detail::D("Sxt", &TSection::Sxt, TQuantity::Modulus, 0),
    fields_detail::D("Sxc", &TSection::Sxc, TQuantity::Modulus, 0),
    fields_detail::D("Syc", &TSection::Syc, TQuantity::Modulus, 0),
    fields_detail::D("Syt", &TSection::Syt, TQuantity::Modulus, 0),
    fields_detail::D("ho", &TSection::ho, TQuantity::Length, 2),
    fields_detail::D("hc", &TSection::hc, TQuantity::Length, 2),
    fields_detail::D("yft", &TSection::yft, TQuantity::Length),
    fields_detail::D("yfc", &TSection::yfc, TQuantity::Length),
    fields_detail::D("yw", &TSection::yw, TQuantity::Length),
    fields_detail::D("rx", &TSection::rx, TQuantity::Length, 2),
    fields_detail::D("ry", &TSection::ry, TQuantity::Length, 2),
    fields_detail::D("rt", &TSection::rt, TQuantity::Length, 2),
    fields_detail::D("rts", &TSection::rts, TQuantity::Length, 2),
    fields_detail::D("J", &TSection::J, TQuantity::Inertia, 2),
    fields_detail::D("alpha", &TSection::alpha, TQuantity::Ratio),
    fields_detail::D("Cw", &TSection::Cw, TQuantity::Warping, 0),
    fields_detail::D("yo", &TSection::yo, TQuantity::Length, 2),
    fields_detail::D("Ip", &TSection::Ip, TQuantity::Inertia, 0),
    fields_detail::D("rp", &TSection::rp, TQuantity::Length, 2),
    {"PNA_in_web", TFieldType::Bool, TQuantity::Flag, -1, nullptr, &TSection::PNA_in_web, nullptr},
    {"PNA_location", TFieldType::Location, TQuantity::Location, -1, nullptr, nullptr, &TSection::PNA_location},
    fields_detail::D("PNA_yt", &TSection::PNA_yt, TQuantity::Length, 2),
    fields_detail::D("PNA_yc", &TSection::PNA_yc, TQuantity::Length, 2),
    fields_detail::D("PNA_yft", &TSection::PNA_yft, TQuantity::Length),
    fields_detail::D("PNA_yfc", &TSection::PNA_yfc, TQuantity::Length),
    fields_detail::D("PNA_Afc", &TSection::PNA_Afc, TQuantity::Area, 2),
    fields_detail::D("PNA_Aft", &TSection::PNA_Aft, TQuantity::Area, 2),
    fields_detail::D("PNA_Awc", &TSection::PNA_Awc, TQuantity::Area, 2),
    fields_detail::D("PNA_Awt", &TSection::PNA_Awt, TQuantity::Area, 2),
    fields_detail::D("Zx", &TSection::Zx, TQuantity::Modulus, 0),
    fields_detail::D("Zy", &TSection::Zy, TQuantity::Modulus, 0),
    fields_detail::D("hp", &TSection::hp, TQuantity::Length, 2),
    fields_detail::D("weight", &TSection::weight, TQuantity::Weight, 0),
    fields_detail::D("Ixy", &TSection::Ixy, TQuantity::InertiaProduct, 0),
    fields_detail::D("Qxc", &TSection::Qxc, TQuantity::Modulus, 0),
    fields_detail::D("Qxt", &TSection::Qxt, TQuantity::Modulus, 0),
    fields_detail::D("Qxfc", &TSection::Qxfc, TQuantity::Modulus, 0),
    fields_detail::D("Qxft", &TSection::Qxft, TQuantity::Modulus, 0),
    fields_detail::D("lamda_fc", &TSection::lamda_fc, TQuantity::Ratio, 3),
    fields_detail::D("lamda_web", &TSection::lamda_web, TQuantity::Ratio, 0),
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
    [&]<std::size_t... I>(std::index_sequence<I...>) {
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
    }(std::make_index_sequence<kSectionFieldCount>{});
}

} // namespace sp
