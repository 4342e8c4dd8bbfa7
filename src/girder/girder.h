// The girder along its span: a simply supported span under uniform and point loads, its load
// combinations and their shear and moment diagrams, the braced segments each rated by the
// design check at its own length and Cb (F1-1), the shear regions (end panels and interior),
// and the deflections. Spans, positions and unbraced lengths in ft, loads in kip/ft and kips,
// moments in kip-ft, deflections in in. (E = 29,000 ksi, I = Ix of the section).
#pragma once

#include "check/check.h"
#include "check/designinputs.h"
#include "check/limitstates.h"
#include "engine/section.h"
#include "run/number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sp {

inline constexpr double kDefaultLiveLimit = 360;  ///< live load deflection limit L / this
inline constexpr double kDefaultTotalLimit = 240; ///< dead plus live deflection limit L / this

/// A point load: dead and live parts at x from the left support.
struct TPointLoad {
    double X = 0;  ///< from the left support [ft]
    double PD = 0; ///< dead load [kips]
    double PL = 0; ///< live load [kips]

    friend bool operator==(const TPointLoad &, const TPointLoad &) = default;
};

/// The girder's own inputs; the section's weight is added as a dead load when it is rated.
struct TGirderInputs {
    double Span = 0;                        ///< L [ft]
    double Dead = 0;                        ///< uniform superimposed dead load wD [kip/ft]
    double Live = 0;                        ///< uniform live load wL [kip/ft]
    std::vector<TPointLoad> Points;         ///< point loads, in the order given
    std::vector<double> Braces;             ///< brace points of the compression flange [ft], in the order given
    bool ContinuousBracing = false;         ///< the compression flange braced all along (Braces ignored)
    double LiveLimit = kDefaultLiveLimit;   ///< n of the live load limit L / n
    double TotalLimit = kDefaultTotalLimit; ///< n of the dead plus live limit L / n

    friend bool operator==(const TGirderInputs &, const TGirderInputs &) = default;
};

/// The load combinations, LRFD's two then ASD's two.
enum class TCombination : std::uint8_t { Lrfd14D, Lrfd12D16L, AsdD, AsdDL };

/// "1.4D", "1.2D+1.6L", "D", "D+L".
const char *CombinationName(TCombination combination);

/// The two combinations of a method, in the order listed above.
std::array<TCombination, 2> MethodCombinations(TDesignMethod method);

/// The factors of dead and live load in a combination.
struct TLoadFactors {
    double Dead = 0, Live = 0;
};
TLoadFactors CombinationFactors(TCombination combination);

/// A braced segment rated under the combination with the largest ratio (on a tie the first).
struct TGirderSegment {
    double Start = 0, End = 0; ///< [ft]
    double Lb = 0;             ///< unbraced length: End - Start, 0 with continuous bracing [ft]
    double Cb = 1;             ///< F1-1 for this segment and combination; 1 with continuous bracing
    double Mr = 0;             ///< the largest |M| in the segment [kip-ft]
    TCombination Combination = TCombination::Lrfd14D;
    double Mc = 0;    ///< phi_b Mn or Mn / Omega_b at Lb and Cb [kip-ft]
    double Ratio = 0; ///< Mr / Mc
    TLimitState Governs = TLimitState::Yielding;
};

enum class TShearRegionKind : std::uint8_t { End, Interior };

/// "end", "interior".
const char *ShearRegionName(TShearRegionKind kind);

/// A shear region: the end panels (or the whole span without stiffeners), or the interior.
struct TShearRegion {
    TShearRegionKind Kind = TShearRegionKind::End;
    double Vr = 0;             ///< the largest |V| in the region over the method's combinations [kips]
    double Vc = 0;             ///< phi_v Vn or Vn / Omega_v [kips]
    double Ratio = 0;          ///< Vr / Vc
    bool TensionField = false; ///< Vn from tension field action (G2.2)
};

/// The girder rated.
struct TGirderResult {
    double Span = 0;       ///< [ft]
    double SelfWeight = 0; ///< the section's weight [kip/ft]
    TDesignMethod Method = TDesignMethod::Lrfd;
    double MrMax = 0;   ///< the largest |M| over the method's combinations and the span [kip-ft]
    double MrMaxAt = 0; ///< where [ft]
    double VrMax = 0;   ///< the largest |V| [kips]
    /// The combination whose diagrams the window shows: the one that gives MrMax (first on a tie).
    TCombination Governing = TCombination::Lrfd14D;
    std::vector<TGirderSegment> Segments; ///< left to right
    std::vector<TShearRegion> Shear;      ///< "end", then "interior" when there is one
    double DeflectionLive = 0;            ///< the largest under live load [in.]
    double DeflectionLiveLimit = 0;       ///< L / LiveLimit [in.]
    double DeflectionTotal = 0;           ///< the largest under dead plus live load [in.]
    double DeflectionTotalLimit = 0;      ///< L / TotalLimit [in.]
    double DeflectionDead = 0;            ///< the largest under dead load: the camber to consider [in.]
    double Ratio = 0; ///< the largest of the segments', the shear regions' and the deflections' ratios
    bool Ok = false;  ///< Ratio <= 1
};

/// The first girder input that cannot be taken, as a message naming it; empty when all are
/// good. A span greater than 0 (and at most kMaxLbFeet), loads of 0 or more, each point load
/// and brace strictly inside the span, no brace repeated, limits greater than 0; NaN and
/// infinities fail alike. Numbers shown with `format`'s decimal separator.
std::string ValidateGirderInputs(const TGirderInputs &girder, const TNumberFormat &format = TNumberFormat());

/// The girder rated: its section S (top flange in compression), girder inputs that passed
/// ValidateGirderInputs and design inputs that passed ValidateDesignInputs (their Lb, Cb,
/// demands and compression flange are not used). The section must satisfy DesignCheckApplies.
TGirderResult RateGirder(const TSection &S, const TGirderInputs &girder, const TDesignInputs &design);

/// The rating, or why it cannot be made (an input refused, the section not covered by the
/// check, a result that is not a finite number).
struct TGirderOutcome {
    std::optional<TGirderResult> Result;
    std::string Error; ///< empty exactly when Result is there
};
TGirderOutcome RunGirder(const TSection &S, const TGirderInputs &girder, const TDesignInputs &design,
                         const TNumberFormat &format = TNumberFormat());

/// One point of a diagram: at a point load V jumps, so x appears twice (left side first).
struct TDiagramPoint {
    double X = 0; ///< [ft]
    double V = 0; ///< shear [kips]
    double M = 0; ///< moment [kip-ft]
};

/// The shear and moment diagrams of one combination (self weight included), for drawing:
/// the supports, both sides of each point load, each brace point, every place where V changes
/// sign, and `samples` even steps between, in increasing x.
std::vector<TDiagramPoint> GirderDiagram(const TSection &S, const TGirderInputs &girder, TCombination combination,
                                         int samples = 60);

/// Which kind of check gives a girder's ratio: "flexure", "shear" or "deflection" (on a tie
/// the first of these).
const char *GirderGoverns(const TGirderResult &result);

/// What any section's girder must carry in one braced segment under one combination, for a
/// search over sections: every section adds its own weight, which only raises the moments.
struct TSegmentBound {
    double Lb = 0;     ///< unbraced length [ft]; 0 with continuous bracing
    double MrLow = 0;  ///< the largest |M| without the section's weight: no section's Mr is less [kip-ft]
    double CbHigh = 1; ///< the largest Cb any weight of the section can give (F1-1) [-]
};

/// The bounds of each braced segment (left to right) under a combination.
std::vector<TSegmentBound> SegmentBounds(const TGirderInputs &girder, TCombination combination);

/// The larger support reaction under a combination with the section's weight `selfWeight`
/// [kip/ft]: no end region's Vr is less [kips].
double LargestReaction(const TGirderInputs &girder, double selfWeight, TCombination combination);

/// The largest service deflections [in.] with the section's weight `selfWeight` [kip/ft] and
/// bending stiffness EI [kip-in.^2].
struct TDeflections {
    double Live = 0, Total = 0, Dead = 0;
};
TDeflections GirderDeflections(const TGirderInputs &girder, double selfWeight, double EI);

} // namespace sp
