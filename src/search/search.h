// The lightest-girder search: of every plate combination on a grid, the lightest sections
// that meet a set of requirements, found exactly (the answer is what trying every
// combination would give) but without trying them all. Section properties come from the
// engine, flexural and shear strengths and the proportion limits from the design check.
// Units in, kip, ksi, lb/ft; moments in kip-in.
#pragma once

#include "check/check.h"
#include "girder/girder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sp {

/// The values each plate dimension may take, each list strictly ascending [in.]. Both
/// flanges take their widths and thicknesses from the same two lists.
struct TSearchGrid {
    std::vector<double> WebHeights;        ///< hw [in.]
    std::vector<double> WebThicknesses;    ///< tw [in.]
    std::vector<double> FlangeWidths;      ///< bfc and bft [in.]
    std::vector<double> FlangeThicknesses; ///< tfc and tft [in.]

    friend bool operator==(const TSearchGrid &, const TSearchGrid &) = default;
};

/// The values from, from + step, ... up to to, to included when a step lands on it (within
/// a billionth of a step, so 0.1:0.3:0.1 has three values; the last is then exactly to).
/// Empty when a value is not finite, step <= 0, to < from, or there would be more than
/// kMaxGridAxisValues values.
std::vector<double> GridAxis(double from, double to, double step);
inline constexpr int kMaxGridAxisValues = 100000;

/// The most webs (web heights times web thicknesses) and the most flange plates (flange
/// widths times flange thicknesses) a search takes: it keeps one list of each, and its time
/// grows with them. The default grid has 1,417 webs and 1,708 flange plates.
inline constexpr long long kMaxGridWebs = 100000;
inline constexpr long long kMaxGridFlangePlates = 100000;

/// The message for a grid whose webs or flange plates pass those bounds, naming the axes
/// and the bound (counts grouped by `format`); empty when the grid is within them.
std::string GridSizeError(const TSearchGrid &grid, const TNumberFormat &format = TNumberFormat());

/// hw 12 to 120 by 1; tw 1/4 to 1 by 1/16; flange widths 6 to 36 by 1/2; flange thicknesses
/// 1/4 to 1 by 1/16, then to 2 by 1/8, then to 4 by 1/4 [in.].
TSearchGrid DefaultSearchGrid();

/// What a section must meet. An empty optional asks nothing. Every F13.2 proportion limit
/// the check states is always required (with Design.Fy and Design's stiffener spacing).
struct TSearchRequirements {
    std::optional<double> MinZx;      ///< plastic section modulus [in.^3]
    std::optional<double> MinSx;      ///< the lesser of Sxc and Sxt [in.^3]
    std::optional<double> MinIx;      ///< moment of inertia about x [in.^4]
    std::optional<double> MinMoment;  ///< design flexural strength, phi_b Mn or Mn / Omega_b by Design.Method [kip-in]
    std::optional<double> MinShear;   ///< design shear strength, phi_v Vn or Vn / Omega_v [kips]
    std::optional<double> MaxDepth;   ///< overall depth d [in.]
    bool CompactFlange = false;       ///< the compression flange must be compact
    bool Symmetric = false;           ///< the tension flange equals the compression flange
    bool FlangeThickerThanWeb = true; ///< tfc >= tw and tft >= tw
    bool FlangeWidthAtLeastSixthDepth = true; ///< bfc >= d / 6 and bft >= d / 6
    /// Fy, Lb, Cb, stiffener spacing, tension field, method; the top flange in compression
    /// (the only choice the search takes). With tension field chosen, a section whose web is
    /// too short for it (the check refuses the inputs) is checked without it.
    TDesignInputs Design;
    int Count = 10; ///< how many sections to return, 1 to kMaxSearchCount
    /// A girder every section must carry along its span (ratio <= 1, its own weight a dead
    /// load): RateGirder with Design (its Lb and Cb unused). None: the section alone.
    std::optional<TGirderInputs> Girder;

    friend bool operator==(const TSearchRequirements &, const TSearchRequirements &) = default;
};
inline constexpr int kMaxSearchCount = 1000;

/// The message for a number of sections outside 1 to kMaxSearchCount, `shown` as given
/// (a command line's digits may not fit an int).
std::string SearchCountError(std::string_view shown);

/// One section found: its plates, and every strength computed, asked for or not.
struct TSearchHit : TPlates {
    double d = 0;                                ///< overall depth [in.]
    double weight = 0;                           ///< nominal weight [lb/ft]
    double Zx = 0;                               ///< [in.^3]
    double Sx = 0;                               ///< the lesser of Sxc and Sxt [in.^3]
    double Ix = 0;                               ///< [in.^4]
    double Moment = 0;                           ///< design flexural strength, phiMn or Mn_over_omega [kip-in]
    double Shear = 0;                            ///< design shear strength, phiVn or Vn_over_omega [kips]
    TLimitState Governs = TLimitState::Yielding; ///< the flexural limit state that gives Mn
    std::optional<double> GirderRatio;           ///< with a girder: its ratio [-]
    const char *GirderGoverns = nullptr;         ///< with a girder: GirderGoverns of its rating

    friend bool operator==(const TSearchHit &, const TSearchHit &) = default;
};

struct TSearchResult {
    /// The lightest sections, lightest first; equal weights by smaller depth, then by grid
    /// order (hw, tw, bfc, tfc, bft, tft, each by its index in the grid).
    std::vector<TSearchHit> Hits;
    long long Evaluated = 0;    ///< sections run through the engine and the check
    long long Combinations = 0; ///< sections trying every combination would run
    bool Cancelled = false;     ///< the progress callback stopped the search; Hits is partial
};

/// The first bad value as a message naming it; empty when the search can run. Each grid
/// list must be non-empty, finite, positive and strictly ascending; each requirement
/// finite and > 0; Count 1 to kMaxSearchCount; the grid within GridSizeError's bounds;
/// Design as ValidateDesignInputs takes it, with the top flange in compression.
/// Values in messages are written with `format`'s separators (the window's; a point for the
/// command line).
std::string ValidateSearchRequirements(const TSearchGrid &grid, const TSearchRequirements &requirements,
                                       const TNumberFormat &format = TNumberFormat());

/// Why a girder search found nothing: of the heaviest section the requirements allow on each
/// web height (the thickest web, the widest flanges, the thickest that fit the greatest
/// depth), the one with the least ratio and the check that stops it, e.g. "Even the best of
/// the heaviest sections allowed (36 x 4 flanges on a 52 x 1 web) fails deflection (ratio
/// 1.37)"; or that the rest of the requirements leave no section. Empty without a girder.
std::string NoGirderReason(const TSearchGrid &grid, const TSearchRequirements &requirements,
                           const TNumberFormat &format = TNumberFormat());

/// The lightest sections meeting every requirement (at most requirements.Count of them);
/// nothing when ValidateSearchRequirements refuses the inputs. progress, when given, is
/// called after each web (hw, tw) with the fraction done (0 to 1, rising); returning false
/// stops the search. Memory stays flat: nothing is kept per combination.
TSearchResult FindLightestGirders(const TSearchGrid &grid, const TSearchRequirements &requirements,
                                  const std::function<bool(double fraction)> &progress = {});

} // namespace sp
