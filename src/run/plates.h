// The six plate inputs as one table: every place that lists the plates (the run, the input
// file, the window's fields, the command line and --batch) reads it.
#pragma once

#include "engine/section.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sp {

/// The plate inputs in the window's order (also the input file's and the CSV's).
enum class TPlate : std::uint8_t { Bfc, Tfc, Web, Tw, Bft, Tft };

inline constexpr std::size_t kPlateCount = 6;

struct TPlateInfo {
    TPlate Plate;
    const char *Symbol;      ///< "bfc" ... ("hw" for the web); the CSV column and the option --bfc ...
    const char *FieldName;   ///< the window's field
    const char *FileSection; ///< input-file section
    const char *FileKey;     ///< input-file key
    const char *Words;       ///< the plate in messages
    double TPlates::*Member; ///< where the run stores it
};

inline constexpr TPlateInfo kPlates[kPlateCount] = {
    {TPlate::Bfc, "bfc", "bfcEdit", "Compression Flange", "Width", "compression flange width bfc", &TPlates::bfc},
    {TPlate::Tfc, "tfc", "tfcEdit", "Compression Flange", "Thickness", "compression flange thickness tfc",
     &TPlates::tfc},
    {TPlate::Web, "hw", "webEdit", "Web", "Height", "web height hw", &TPlates::hw},
    {TPlate::Tw, "tw", "twEdit", "Web", "Thickness", "web thickness tw", &TPlates::tw},
    {TPlate::Bft, "bft", "bftEdit", "Tension Flange", "Width", "tension flange width bft", &TPlates::bft},
    {TPlate::Tft, "tft", "tftEdit", "Tension Flange", "Thickness", "tension flange thickness tft", &TPlates::tft},
};

constexpr const TPlateInfo &PlateInfo(TPlate plate) { return kPlates[static_cast<std::size_t>(plate)]; }

/// The order in which the run converts the texts: the first failure among them is reported.
inline constexpr TPlate kConversionOrder[kPlateCount] = {TPlate::Web, TPlate::Tw,  TPlate::Bfc,
                                                         TPlate::Tfc, TPlate::Bft, TPlate::Tft};

/// One value per plate input, indexed by TPlate.
template <class T> struct TPlateValues {
    std::array<T, kPlateCount> Items{};

    T &operator[](TPlate plate) { return Items[static_cast<std::size_t>(plate)]; }
    const T &operator[](TPlate plate) const { return Items[static_cast<std::size_t>(plate)]; }
    friend bool operator==(const TPlateValues &, const TPlateValues &) = default;
};

} // namespace sp
