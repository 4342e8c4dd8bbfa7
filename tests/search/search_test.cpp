/*
 * Tests FindLightestGirders against BruteForce. BruteForce sends every combination of web height,
 * web thickness and compression and tension flange plate through CalcProperties, RunDesignCheck
 * and, for girders, RateGirder, applies each requirement literally, and sorts by weight, depth and
 * grid index. Requirement sets run from single limits to all at once, symmetric and not, with
 * design inputs chosen so that lateral-torsional buckling, proportion limits and girder checks
 * each decide somewhere. Further tests cover the combination and evaluation counts, progress and
 * cancelling, the ValidateSearchRequirements and GridSizeError messages, GridAxis,
 * DefaultSearchGrid and NoGirderReason.
 */
#include "search/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <random>

namespace sp {

// Lets gtest print a TSearchHit by its plates, depth and weight when a comparison of hits fails,
// and PrintToString below uses it too. It is declared in namespace sp so that argument-dependent
// lookup finds it.
void PrintTo(const TSearchHit &h, std::ostream *os)
{
    *os << "{bfc " << h.bfc << ", tfc " << h.tfc << ", hw " << h.hw << ", tw " << h.tw << ", bft " << h.bft << ", tft "
        << h.tft << ", d " << h.d << ", weight " << h.weight << "}";
}

namespace {

// Sets the six plates, then computes properties and slenderness in that order. Both BruteForce and
// the direct checks build their sections this way.
TSection Computed(double hw, double tw, double bfc, double tfc, double bft, double tft)
{
    TSection S;
    S.hw = hw, S.tw = tw, S.bfc = bfc, S.tfc = tfc, S.bft = bft, S.tft = tft;
    S.CalcProperties(S);
    S.CalcSlenderness(S);
    return S;
}

// The reference: every combination through the engine and the check, the requirements
// tested as stated, all passing sections sorted by weight, depth, then grid order.
std::vector<TSearchHit> BruteForce(const TSearchGrid &g, const TSearchRequirements &r)
{
    // Weight, depth and the six grid indices sit beside the hit so that the sort can break ties in
    // grid order.
    struct TEntry {
        double weight, d;
        std::array<int, 6> index;
        TSearchHit hit;
    };
    std::vector<TEntry> passed;
    // Both flanges draw from the same width and thickness axes, hence one nb and one nt.
    const int nb = int(g.FlangeWidths.size()), nt = int(g.FlangeThicknesses.size());
    const bool lrfd = r.Design.Method == TDesignMethod::Lrfd;
    // The loops nest web height, web thickness, compression flange, then tension flange, which is
    // also the order of the index array used as the last tie-break.
    for (int ih = 0; ih < int(g.WebHeights.size()); ++ih)
        for (int iw = 0; iw < int(g.WebThicknesses.size()); ++iw)
            for (int ibc = 0; ibc < nb; ++ibc)
                for (int itc = 0; itc < nt; ++itc)
                    for (int ibt = 0; ibt < nb; ++ibt)
                        for (int itt = 0; itt < nt; ++itt) {
                            // A symmetric search keeps only equal flanges, so it sees heights x
                            // thicknesses x widths x flange thicknesses sections.
                            if (r.Symmetric && (ibt != ibc || itt != itc))
                                continue;
                            const TSection S =
                                Computed(g.WebHeights[ih], g.WebThicknesses[iw], g.FlangeWidths[ibc],
                                         g.FlangeThicknesses[itc], g.FlangeWidths[ibt], g.FlangeThicknesses[itt]);
                            TDesignInputs inputs = r.Design;
                            if (r.Girder) { // a girder's segments have their own Lb and Cb
                                inputs.Lb = 0;
                                inputs.Cb = 1;
                            }
                            // When the inputs are refused for this section, the check runs with
                            // tension field off instead of dropping the section.
                            if (!ValidateDesignInputs(S, inputs).empty())
                                inputs.TensionField = false;
                            // Only sections the check can rate (hc > 0, finite strengths).
                            const TDesignCheckOutcome rated = RunDesignCheck(S, inputs);
                            if (!rated.Check)
                                continue;
                            const TDesignCheck &c = *rated.Check;
                            // Sx is the smaller of the two elastic moduli, so a minimum Sx must
                            // hold at both flanges.
                            const double Sx = std::min(S.Sxc, S.Sxt);
                            // Strengths follow the chosen method: phiMn and phiVn for LRFD,
                            // Mn_over_omega and Vn_over_omega for ASD.
                            const double M = lrfd ? c.phiMn : c.Mn_over_omega;
                            const double V = lrfd ? c.phiVn : c.Vn_over_omega;
                            // Each optional requirement counts only when set. The practical rules
                            // apply only while their flags are on. The check's own proportion
                            // limits must also pass, with iyc_ratio_ok and web_to_flange_ok
                            // compared against false, as the search tests below also read them.
                            const bool ok =
                                (!r.FlangeThickerThanWeb || (S.tfc >= S.tw && S.tft >= S.tw))
                                && (!r.FlangeWidthAtLeastSixthDepth || (S.bfc >= S.d / 6 && S.bft >= S.d / 6))
                                && (!r.MaxDepth || S.d <= *r.MaxDepth) && (!r.MinZx || S.Zx >= *r.MinZx)
                                && (!r.MinSx || Sx >= *r.MinSx) && (!r.MinIx || S.Ix >= *r.MinIx)
                                && (!r.MinMoment || M >= *r.MinMoment) && (!r.MinShear || V >= *r.MinShear)
                                && (!r.CompactFlange || c.flange_class == TElementClass::Compact)
                                && c.iyc_ratio_ok != false && c.web_slenderness_ok && c.web_to_flange_ok != false;
                            if (!ok)
                                continue;
                            // The hit takes the plates, depth, weight, Zx, Sx, Ix, moment, shear
                            // and governing check, with the girder ratio and governs left empty
                            // until a girder is rated.
                            TSearchHit hit{{S.bfc, S.tfc, S.hw, S.tw, S.bft, S.tft},
                                           S.d,
                                           S.weight,
                                           S.Zx,
                                           Sx,
                                           S.Ix,
                                           M,
                                           V,
                                           c.governs,
                                           {},
                                           nullptr};
                            if (r.Girder) {
                                const TGirderResult g = RateGirder(S, *r.Girder, inputs);
                                // !(Ratio <= 1) also drops a NaN ratio, which a plain Ratio > 1
                                // test would keep.
                                if (!(g.Ratio <= 1))
                                    continue;
                                hit.GirderRatio = g.Ratio;
                                hit.GirderGoverns = GirderGoverns(g);
                            }
                            passed.push_back({S.weight, S.d, {ih, iw, ibc, itc, ibt, itt}, hit});
                        }
    // std::tie compares weight, then depth, then the index array element by element, which is the
    // loop order.
    std::sort(passed.begin(), passed.end(), [](const TEntry &a, const TEntry &b) {
        return std::tie(a.weight, a.d, a.index) < std::tie(b.weight, b.d, b.index);
    });
    std::vector<TSearchHit> hits;
    // At most Count hits are kept, fewer when fewer pass.
    for (int k = 0; k < std::min(r.Count, int(passed.size())); ++k)
        hits.push_back(passed[k].hit);
    return hits;
}

// Small enough to enumerate: 6 x 3 x (6 x 6)^2 = 23,328 sections, with plates from thin to
// thick so that every rule has sections on both sides of it.
TSearchGrid SmallGrid()
{
    TSearchGrid g;
    g.WebHeights = {14, 20, 27, 34, 42, 50};
    g.WebThicknesses = {0.25, 0.375, 0.5};
    g.FlangeWidths = {6, 8, 10, 12, 15, 18};
    g.FlangeThicknesses = {0.25, 0.375, 0.5, 0.75, 1, 1.5};
    return g;
}

// Each comparison first requires the inputs to be accepted. It then expects equal hit lists, an
// uncancelled run, and an evaluated count no larger than the combinations, since the search may
// skip sections that BruteForce rates.
void ExpectSameAsBruteForce(const TSearchGrid &g, const TSearchRequirements &r)
{
    ASSERT_EQ(ValidateSearchRequirements(g, r), "");
    const TSearchResult found = FindLightestGirders(g, r);
    const std::vector<TSearchHit> expected = BruteForce(g, r);
    EXPECT_FALSE(found.Cancelled);
    EXPECT_EQ(found.Hits, expected);
    EXPECT_LE(found.Evaluated, found.Combinations);
}

// A trace name with its requirements, so one list of cases can run both unsymmetric and symmetric.
struct TCase {
    const char *name;
    TSearchRequirements r;
};

// A value with some fields set: With<TSearchRequirements>([](auto &r) { r.MinZx = 1; }).
template <class T> T With(auto &&set)
{
    T value;
    set(value);
    return value;
}
// Requirement sets start from the defaults and change only the fields the lambda sets.
TSearchRequirements Asking(auto &&set) { return With<TSearchRequirements>(set); }

// The cases vary one requirement at a time, then design inputs for moment and shear, then
// everything together. The last ones ask for a huge Zx, a large Ix within a shallow depth, or a
// Count of 1, to test the ends of the hit list.
std::vector<TCase> Cases()
{
    return {
        {"nothing but the proportions", Asking([](auto &) {})},
        {"Zx", Asking([](auto &r) { r.MinZx = 150; })},
        {"Sx", Asking([](auto &r) { r.MinSx = 140; })},
        {"Ix", Asking([](auto &r) { r.MinIx = 2500; })},
        {"moment LRFD", Asking([](auto &r) {
             // Moments are held in kip-in, as the validation messages below show, so 5000 is about
             // 417 kip-ft.
             r.MinMoment = 5000;
             // Lb is held in inches: 120 is 10 ft.
             r.Design.Lb = 120;
         })},
        {"moment ASD, Cb", Asking([](auto &r) {
             r.MinMoment = 3000;
             r.Design.Lb = 180;
             r.Design.Cb = 1.3;
             r.Design.Method = TDesignMethod::Asd;
         })},
        {"moment, Fy 36", Asking([](auto &r) {
             r.MinMoment = 4000;
             r.Design.Fy = 36;
             r.Design.Lb = 60;
         })},
        {"moment, long unbraced length", Asking([](auto &r) {
             r.MinMoment = 2500;
             // 600 in. is 50 ft unbraced.
             r.Design.Lb = 600;
         })},
        {"shear", Asking([](auto &r) { r.MinShear = 120; })},
        {"shear with stiffeners", Asking([](auto &r) {
             r.MinShear = 120;
             r.Design.StiffenerSpacing = 40;
         })},
        {"shear with tension field", Asking([](auto &r) {
             r.MinShear = 150;
             r.Design.StiffenerSpacing = 60;
             // Tension field together with a stiffener spacing, the combination the check can
             // take.
             r.Design.TensionField = true;
         })},
        {"depth", Asking([](auto &r) { r.MaxDepth = 30; })},
        {"compact flange", Asking([](auto &r) {
             r.CompactFlange = true;
             r.MinZx = 100;
         })},
        {"practical rules off", Asking([](auto &r) {
             r.MinZx = 150;
             r.FlangeThickerThanWeb = false;
             r.FlangeWidthAtLeastSixthDepth = false;
         })},
        {"everything", Asking([](auto &r) {
             r.MinZx = 120;
             r.MinSx = 100;
             r.MinIx = 1500;
             r.MinMoment = 4500;
             r.MinShear = 90;
             r.MaxDepth = 44;
             r.CompactFlange = true;
             r.Design.Lb = 144;
             // Count 25 instead of the default, to compare a longer list.
             r.Count = 25;
         })},
        {"no solution", Asking([](auto &r) { r.MinZx = 100000; })},
        {"no solution within the depth", Asking([](auto &r) {
             r.MinIx = 20000;
             r.MaxDepth = 20;
         })},
        {"one section", Asking([](auto &r) {
             r.MinZx = 150;
             r.Count = 1;
         })},
    };
}

TEST(FindLightestGirders, EqualsBruteForceUnsymmetric)
{
    for (const TCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        ExpectSameAsBruteForce(SmallGrid(), c.r);
    }
}

TEST(FindLightestGirders, EqualsBruteForceSymmetric)
{
    // c is taken by value so that Symmetric can be set on a copy.
    for (TCase c : Cases()) {
        SCOPED_TRACE(c.name);
        c.r.Symmetric = true;
        ExpectSameAsBruteForce(SmallGrid(), c.r);
    }
}

// Where lateral-torsional buckling decides: webs compact, noncompact and slender, flanges
// compact to slender, so that equal flanges are rated by each of F2 to F5, at unbraced
// lengths from the inelastic range to far beyond Lr, Cb 1 and above, LRFD and ASD. The
// demands run from what most sections carry to what few do.
TEST(FindLightestGirders, EqualsBruteForceWhereBucklingDecides)
{
    TSearchGrid g;
    g.WebHeights = {20, 30, 40, 60};
    g.WebThicknesses = {0.25, 0.375, 0.5};
    g.FlangeWidths = {6, 9, 12, 16, 20};
    g.FlangeThicknesses = {0.375, 0.5, 0.75, 1, 1.5};
    // Indexed by the check's section field cast to size_t. Only hits with equal flanges are
    // counted, and every one of the four entries must be reached at least once.
    std::array<int, 4> symmetricHits{}; // by the rules that rate them
    for (const double Lb : {60.0, 150.0, 400.0, 1200.0, 2400.0}) {
        for (const double Cb : {1.0, 1.67}) {
            for (const double moment : {150.0, 600.0, 2000.0, 6000.0}) {
                for (const bool symmetric : {true, false}) {
                    TSearchRequirements r;
                    r.Design.Lb = Lb;
                    r.Design.Cb = Cb;
                    // Only the 600 demand uses ASD, so both methods run at every Lb and Cb.
                    r.Design.Method = moment == 600 ? TDesignMethod::Asd : TDesignMethod::Lrfd;
                    r.MinMoment = moment;
                    r.Symmetric = symmetric;
                    // With the width rule off, narrow flanges on deep webs stay in the search.
                    r.FlangeWidthAtLeastSixthDepth = false;
                    r.Count = 8;
                    SCOPED_TRACE("Lb " + std::to_string(Lb) + ", Cb " + std::to_string(Cb) + ", moment "
                                 + std::to_string(moment) + (symmetric ? ", symmetric" : ""));
                    ExpectSameAsBruteForce(g, r);
                    // BruteForce runs again here only to read the hits for the count.
                    for (const TSearchHit &h : BruteForce(g, r))
                        if (h.bfc == h.bft && h.tfc == h.tft)
                            ++symmetricHits[std::size_t(CheckDesign(ComputeSection(h), r.Design).section)];
                }
            }
        }
    }
    for (int count : symmetricHits)
        EXPECT_GT(count, 0);
}

// Deep, thin webs with flanges from small to very large: sections where aw counts hc rather
// than hw (a small tension flange lowers the centroid), and singly symmetric webs that are
// not slender (hc / tw <= lambda_rw) while h / tw passes 0.40 E / Fy.
TSearchGrid ProportionGrid()
{
    TSearchGrid g;
    g.WebHeights = {60, 80, 100, 116, 130};
    g.WebThicknesses = {0.375, 0.5};
    g.FlangeWidths = {5, 8, 12, 18, 30};
    g.FlangeThicknesses = {0.5, 1, 2, 3};
    return g;
}

// Checks that ProportionGrid reaches the limits the next test relies on. It must contain a section
// whose Aw / Afc is at most 10 yet fails web_to_flange_ok, and webs that are not slender although
// hw / tw passes 0.40 x 29000 / 50 = 232. At least one of those must meet every proportion limit
// when stiffened at 300 in.
TEST(FindLightestGirders, ProportionGridHasSectionsEachCorrectedLimitDecides)
{
    const TSearchGrid g = ProportionGrid();
    int awByHcOnly = 0, notSlenderPastF13 = 0, notSlenderPastF13Passing = 0;
    for (double hw : g.WebHeights)
        for (double tw : g.WebThicknesses)
            for (double bfc : g.FlangeWidths)
                for (double tfc : g.FlangeThicknesses)
                    for (double bft : g.FlangeWidths)
                        for (double tft : g.FlangeThicknesses) {
                            const TSection S = Computed(hw, tw, bfc, tfc, bft, tft);
                            const TDesignCheck c = CheckDesign(S, TDesignInputs());
                            // A bool adds 0 or 1 to the count.
                            awByHcOnly += S.Aw / S.Afc <= 10 && !c.web_to_flange_ok;
                            notSlenderPastF13 += c.web_class != TElementClass::Slender && hw / tw > 0.40 * 29000 / 50;
                            TDesignInputs stiffened;
                            // A spacing of 300 in. is more than 1.5 times every web height of this
                            // grid (at most 130).
                            stiffened.StiffenerSpacing = 300;
                            const TDesignCheck s = CheckDesign(S, stiffened);
                            notSlenderPastF13Passing += s.web_class != TElementClass::Slender
                                                        && hw / tw > 0.40 * 29000 / 50 && s.iyc_ratio_ok != false
                                                        && s.web_to_flange_ok;
                        }
    EXPECT_GT(awByHcOnly, 0);
    EXPECT_GT(notSlenderPastF13, 0);
    EXPECT_GT(notSlenderPastF13Passing, 0);
}

// Each case runs unsymmetric, then symmetric, on ProportionGrid.
TEST(FindLightestGirders, EqualsBruteForceWhereTheProportionLimitsDecide)
{
    const std::vector<TCase> cases = {
        {"unstiffened", Asking([](auto &r) { r.MinZx = 300; })},
        {"unstiffened, Fy 36", Asking([](auto &r) {
             r.MinZx = 300;
             r.Design.Fy = 36;
         })},
        {"stiffened, a/h <= 1.5 for every web", Asking([](auto &r) {
             r.MinZx = 300;
             r.Design.StiffenerSpacing = 80;
         })},
        {"stiffened, a/h > 1.5 for every web", Asking([](auto &r) {
             r.MinIx = 20000;
             r.Design.StiffenerSpacing = 300;
         })},
        {"moment with stiffeners and tension field", Asking([](auto &r) {
             r.MinMoment = 20000;
             r.Design.Lb = 240;
             r.Design.StiffenerSpacing = 90;
             r.Design.TensionField = true;
         })},
        {"practical rules off", Asking([](auto &r) {
             r.MinZx = 200;
             r.FlangeThickerThanWeb = false;
             r.FlangeWidthAtLeastSixthDepth = false;
             r.Count = 30;
         })},
        {"practical rules off, stiffened", Asking([](auto &r) {
             r.MinShear = 300;
             r.Design.StiffenerSpacing = 100;
             r.FlangeThickerThanWeb = false;
             r.FlangeWidthAtLeastSixthDepth = false;
             r.Count = 30;
         })},
        // Every section that passes, so that the few whose web is not slender past F13-4
        // (such as 30 x 3 over 30 x 1/2 on 80 x 3/8) are among them.
        {"all, a/h > 1.5", Asking([](auto &r) {
             r.Design.StiffenerSpacing = 300;
             r.FlangeThickerThanWeb = false;
             r.FlangeWidthAtLeastSixthDepth = false;
             // The largest Count accepted, so the comparison covers as many hits as the search
             // returns.
             r.Count = kMaxSearchCount;
         })},
        {"all, Fy 90, unstiffened", Asking([](auto &r) {
             r.Design.Fy = 90;
             r.FlangeThickerThanWeb = false;
             r.FlangeWidthAtLeastSixthDepth = false;
             r.Count = kMaxSearchCount;
         })},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameAsBruteForce(ProportionGrid(), c.r);
        TSearchRequirements symmetric = c.r;
        symmetric.Symmetric = true;
        ExpectSameAsBruteForce(ProportionGrid(), symmetric);
    }
}

// Every girder found meets every proportion limit; the review's girder (12 x 1/2 top
// flange, 116 x 1/2 web, 18 x 1 bottom flange: Aw / Afc 9.7 but aw 11.1) is not among them.
TEST(FindLightestGirders, FindsOnlyGirdersMeetingEveryProportionLimit)
{
    // One web with two widths and two thicknesses gives 1 x 1 x (2 x 2)^2 = 16 combinations, so
    // Count 16 leaves none out.
    TSearchGrid g;
    g.WebHeights = {116};
    g.WebThicknesses = {0.5};
    g.FlangeWidths = {12, 18};
    g.FlangeThicknesses = {0.5, 1};
    // Runs once with no stiffeners and once at 80 in.
    for (const std::optional<double> a : {std::optional<double>(), std::optional<double>(80.0)}) {
        TSearchRequirements r;
        r.FlangeThickerThanWeb = false;
        r.FlangeWidthAtLeastSixthDepth = false;
        r.Design.StiffenerSpacing = a;
        r.Count = 16;
        ExpectSameAsBruteForce(g, r);
        const std::vector<TSearchHit> hits = FindLightestGirders(g, r).Hits;
        EXPECT_FALSE(hits.empty());
        for (const TSearchHit &h : hits) {
            const TDesignCheck c = CheckDesign(Computed(h.hw, h.tw, h.bfc, h.tfc, h.bft, h.tft), r.Design);
            EXPECT_NE(c.iyc_ratio_ok, false);
            EXPECT_TRUE(c.web_slenderness_ok);
            EXPECT_TRUE(c.web_to_flange_ok);
            // The 12 x 1/2 over 18 x 1 section on the 116 x 1/2 web must not appear.
            EXPECT_FALSE(h.bfc == 12 && h.tfc == 0.5 && h.bft == 18 && h.tft == 1);
        }
    }
}

// A bottom compression flange is refused with its message, and the search then returns no hits.
TEST(ValidateSearchRequirements, TakesOnlyTheTopFlangeInCompression)
{
    TSearchRequirements r;
    r.Design.CompressionFlange = TCompressionFlange::Bottom;
    EXPECT_EQ(ValidateSearchRequirements(SmallGrid(), r),
              "The search rates girders with the top flange in compression (for negative moment, turn the girder "
              "found upside down)");
    EXPECT_TRUE(FindLightestGirders(SmallGrid(), r).Hits.empty());
}

// Plates of equal area (8 x 3/4 = 12 x 1/2 = 6) and flanges swapped give equal weights and
// equal depths: only the grid order can rank them.
TGirderInputs Girder(double span, auto &&set)
{
    // Starts from default TGirderInputs with the span given, and the lambda sets loads, braces and
    // limits.
    TGirderInputs g;
    g.Span = span;
    set(g);
    return g;
}

// Girders on the small grid: the segments, both shear regions and both deflection limits
// each decide somewhere, and every answer is what rating each section would give.
TEST(FindLightestGirders, GirderEqualsBruteForce)
{
    // Each case runs on SmallGrid, and the hit lists must equal BruteForce's, which rates each
    // section with Lb 0 and Cb 1.
    const TCase cases[] = {
        {"uniform load, braced at thirds", Asking([](auto &r) {
             r.Girder = Girder(30, [](TGirderInputs &g) {
                 g.Dead = 0.5;
                 g.Live = 1.5;
                 g.Braces = {10, 20};
             });
         })},
        {"point loads, unbraced, ASD", Asking([](auto &r) {
             r.Design.Method = TDesignMethod::Asd;
             r.Girder = Girder(24, [](TGirderInputs &g) {
                 g.Live = 0.4;
                 g.Points = {{8, 10, 15}, {22, 5, 5}};
             });
         })},
        {"stiffened, tension field, a heavy load near a support", Asking([](auto &r) {
             r.Design.StiffenerSpacing = 40;
             r.Design.TensionField = true;
             r.Girder = Girder(20, [](TGirderInputs &g) {
                 g.Points = {{2, 40, 60}, {12, 10, 10}};
                 g.Braces = {2, 12};
             });
         })},
        {"continuous bracing, stiff limits", Asking([](auto &r) {
             r.Girder = Girder(36, [](TGirderInputs &g) {
                 g.Live = 1;
                 g.ContinuousBracing = true;
                 g.LiveLimit = 800;
                 g.TotalLimit = 500;
             });
         })},
        {"symmetric, Fy 36, depth", Asking([](auto &r) {
             r.Symmetric = true;
             r.Design.Fy = 36;
             r.MaxDepth = 40;
             r.Count = 5;
             r.Girder = Girder(28, [](TGirderInputs &g) {
                 g.Dead = 1;
                 g.Live = 1;
                 g.Braces = {7, 14, 21};
             });
         })},
        {"no solution", Asking([](auto &r) { r.Girder = Girder(60, [](TGirderInputs &g) { g.Live = 20; }); })},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameAsBruteForce(SmallGrid(), c.r);
        // Only the case named no solution may come back empty. Every other case must find at least
        // one girder.
        EXPECT_EQ(FindLightestGirders(SmallGrid(), c.r).Hits.empty(), std::string(c.name) == "no solution");
    }
}

// The first hit's ratio and governing check must equal a fresh RateGirder of the same plates with
// default design inputs, and the ratio must be at most 1.
TEST(FindLightestGirders, GirderHitsCarryTheirRating)
{
    TSearchRequirements r;
    r.Girder = Girder(30, [](TGirderInputs &g) {
        g.Live = 1.5;
        g.Braces = {15};
    });
    const TSearchResult found = FindLightestGirders(SmallGrid(), r);
    ASSERT_FALSE(found.Hits.empty());
    const TSearchHit &h = found.Hits.front();
    const TGirderResult g = RateGirder(ComputeSection(h), *r.Girder, {});
    EXPECT_EQ(h.GirderRatio, g.Ratio);
    EXPECT_LE(g.Ratio, 1);
    EXPECT_STREQ(h.GirderGoverns, GirderGoverns(g));
}

// With no girder the reason is empty. Otherwise it names the check and ratio that stop the best of
// the heaviest sections allowed, written with the given separators. When that section carries the
// girder but nothing else qualifies, it names the other requirements instead.
TEST(NoGirderReason, NamesTheCheckThatStopsTheHeaviestSection)
{
    TSearchRequirements r;
    EXPECT_EQ(NoGirderReason(SmallGrid(), r), "");
    r.MaxDepth = 30;
    r.Girder = Girder(60, [](TGirderInputs &g) { g.Live = 5; });
    EXPECT_EQ(FindLightestGirders(SmallGrid(), r).Hits.size(), 0u);
    EXPECT_EQ(NoGirderReason(SmallGrid(), r), "Even the best of the heaviest sections allowed (18 x 1.5 flanges on a "
                                              "27 x 0.5 web) fails deflection (ratio 2.13)");
    r.Girder = Girder(12, [](TGirderInputs &g) { g.Live = 80; });
    EXPECT_EQ(
        NoGirderReason(SmallGrid(), r, {",", "."}),
        "Even the best of the heaviest sections allowed (18 x 1,5 flanges on a 27 x 0,5 web) fails shear (ratio 1,90)");
    // The heaviest section carries it; the proportion limits stop every lighter one.
    r.Girder = Girder(12, [](TGirderInputs &g) { g.Live = 20; });
    EXPECT_EQ(NoGirderReason(SmallGrid(), r), "No section of the grid carries the girder and meets the other "
                                              "requirements (the proportion limits, the depth, the practical rules)");
}

// On this 2 x 2 x (2 x 2)^2 = 64 combination grid, the plates 8 x 3/4 and 12 x 1/2 both have area
// 6 and swapped flanges keep the weight, so ties occur. The counts prove there are ties in weight
// and in weight and depth, and the brute-force comparison proves they are ordered by depth, then
// grid order.
TEST(FindLightestGirders, TiesFollowDepthThenGridOrder)
{
    TSearchGrid g;
    g.WebHeights = {24, 30};
    g.WebThicknesses = {0.25, 0.3125};
    g.FlangeWidths = {8, 12};
    g.FlangeThicknesses = {0.5, 0.75};
    TSearchRequirements r;
    r.MinZx = 60;
    r.Count = 40;
    ExpectSameAsBruteForce(g, r);
    const std::vector<TSearchHit> hits = FindLightestGirders(g, r).Hits;
    int equalWeight = 0, equalWeightAndDepth = 0;
    for (std::size_t k = 1; k < hits.size(); ++k) {
        equalWeight += hits[k].weight == hits[k - 1].weight;
        equalWeightAndDepth += hits[k].weight == hits[k - 1].weight && hits[k].d == hits[k - 1].d;
    }
    EXPECT_GT(equalWeight, 0);
    EXPECT_GT(equalWeightAndDepth, 0);
}

// Random grids drawn from the default axes and random demands scaled from a section of
// the grid, so that some have many answers, some few and some none.
TEST(FindLightestGirders, EqualsBruteForceOnRandomCases)
{
    const TSearchGrid all = DefaultSearchGrid();
    // A fixed seed makes the 30 cases the same on every run.
    std::mt19937 random(20261217);
    // Draws count distinct values from an axis and sorts them, because a grid axis must ascend
    // with each value once.
    auto pick = [&](const std::vector<double> &from, int count) {
        std::vector<double> values = from;
        std::shuffle(values.begin(), values.end(), random);
        values.resize(count);
        std::sort(values.begin(), values.end());
        return values;
    };
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    auto scale = [&] { return std::uniform_real_distribution<double>(0.3, 1.3)(random); };
    for (int n = 0; n < 30; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        TSearchGrid g;
        g.WebHeights = pick(all.WebHeights, 6);
        g.WebThicknesses = pick(all.WebThicknesses, 3);
        g.FlangeWidths = pick(all.FlangeWidths, 7);
        g.FlangeThicknesses = pick(all.FlangeThicknesses, 6);
        // A section of the grid sets the scale of the demands.
        const TSection S = Computed(g.WebHeights[2], g.WebThicknesses[1], g.FlangeWidths[2], g.FlangeThicknesses[2],
                                    g.FlangeWidths[2], g.FlangeThicknesses[2]);
        TSearchRequirements r;
        r.Symmetric = chance(0.3);
        r.Design.Fy = chance(0.5) ? 50 : 36;
        r.Design.Lb = std::uniform_real_distribution<double>(0, 900)(random);
        r.Design.Cb = chance(0.5) ? 1 : 1.5;
        r.Design.Method = chance(0.5) ? TDesignMethod::Lrfd : TDesignMethod::Asd;
        if (chance(0.3))
            r.Design.StiffenerSpacing = std::uniform_real_distribution<double>(10, 150)(random);
        // Tension field is asked only when a stiffener spacing was drawn; the set optional
        // converts to true.
        r.Design.TensionField = r.Design.StiffenerSpacing && chance(0.5);
        if (chance(0.3))
            r.MinZx = S.Zx * scale();
        if (chance(0.2))
            r.MinSx = std::min(S.Sxc, S.Sxt) * scale();
        if (chance(0.2))
            r.MinIx = S.Ix * scale();
        // 0.9 x Fy x Zx is reduced by 0.6 and the random factor, so the moment demand stays a
        // fraction of that section's strength.
        if (chance(0.5))
            r.MinMoment = 0.9 * r.Design.Fy * S.Zx * 0.6 * scale();
        if (chance(0.4))
            r.MinShear = 0.6 * r.Design.Fy * S.Aw_shear * 0.5 * scale();
        if (chance(0.3))
            r.MaxDepth = S.d * std::uniform_real_distribution<double>(0.8, 1.3)(random);
        r.CompactFlange = chance(0.2);
        r.FlangeThickerThanWeb = chance(0.8);
        r.FlangeWidthAtLeastSixthDepth = chance(0.8);
        r.Count = chance(0.5) ? 10 : 3;
        if (!ValidateSearchRequirements(g, r).empty())
            r.Design.TensionField = false; // no web of this grid takes it
        ExpectSameAsBruteForce(g, r);
    }
}

// Moment and Shear are compared with phiMn and phiVn, which is correct only while r leaves the
// method at LRFD.
TEST(FindLightestGirders, HitsCarryTheirPropertiesAndStrengths)
{
    TSearchRequirements r;
    r.MinZx = 150;
    r.Design.Lb = 120;
    const TSearchResult found = FindLightestGirders(SmallGrid(), r);
    ASSERT_FALSE(found.Hits.empty());
    for (const TSearchHit &h : found.Hits) {
        const TSection S = Computed(h.hw, h.tw, h.bfc, h.tfc, h.bft, h.tft);
        const TDesignCheck c = CheckDesign(S, r.Design);
        EXPECT_EQ(h.d, S.d);
        EXPECT_EQ(h.weight, S.weight);
        EXPECT_EQ(h.Zx, S.Zx);
        EXPECT_EQ(h.Sx, std::min(S.Sxc, S.Sxt));
        EXPECT_EQ(h.Ix, S.Ix);
        EXPECT_EQ(h.Moment, c.phiMn);
        EXPECT_EQ(h.Shear, c.phiVn);
        EXPECT_GE(h.Zx, 150);
    }
}

// Combinations counts every plate set: 6 x 3 x 36 x 36 = 23,328 unsymmetric and 6 x 3 x 36
// symmetric. Fewer than a tenth of them are evaluated here.
TEST(FindLightestGirders, CountsWhatItRan)
{
    const TSearchGrid g = SmallGrid();
    TSearchRequirements r;
    r.MinZx = 150;
    const TSearchResult unsymmetric = FindLightestGirders(g, r);
    EXPECT_EQ(unsymmetric.Combinations, 6LL * 3 * 36 * 36);
    EXPECT_GT(unsymmetric.Evaluated, 0);
    EXPECT_LT(unsymmetric.Evaluated, unsymmetric.Combinations / 10); // the bounds prune
    r.Symmetric = true;
    EXPECT_EQ(FindLightestGirders(g, r).Combinations, 6LL * 3 * 36);
    // The default grid has 109 heights, 13 thicknesses and 61 x 29 = 1769 flange plates. Its 109 x
    // 13 x 1769 x 1769, about 4.4 billion, exceeds 32 bits, hence the long long literals.
    EXPECT_EQ(FindLightestGirders(DefaultSearchGrid(), Asking([](auto &r) { r.MinZx = 1e9; })).Combinations,
              109LL * 13 * 1769 * 1769);
}

// The callback receives rising fractions that end at exactly 1, and returning false cancels the
// search.
TEST(FindLightestGirders, ProgressRisesToOneAndCanCancel)
{
    TSearchRequirements r;
    r.MinZx = 150;
    std::vector<double> fractions;
    const TSearchResult whole = FindLightestGirders(SmallGrid(), r, [&](double f) {
        fractions.push_back(f);
        return true;
    });
    EXPECT_FALSE(whole.Cancelled);
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_GE(fractions.front(), 0);
    EXPECT_EQ(fractions.back(), 1);

    int calls = 0;
    // The first call returns true (calls 1) and the second false (calls 2), so the search stops
    // after two calls with fewer sections evaluated than the whole run.
    const TSearchResult stopped = FindLightestGirders(SmallGrid(), r, [&](double) { return ++calls < 2; });
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_EQ(calls, 2);
    EXPECT_LT(stopped.Evaluated, whole.Evaluated);
}

// A grid with an empty axis or a negative minimum is refused, and a refused search evaluates
// nothing and returns no hits.
TEST(FindLightestGirders, RunsNothingOnRefusedInputs)
{
    TSearchGrid g = SmallGrid();
    g.FlangeWidths.clear();
    const TSearchResult result = FindLightestGirders(g, Asking([](auto &r) { r.MinZx = 10; }));
    EXPECT_TRUE(result.Hits.empty());
    EXPECT_EQ(result.Evaluated, 0);
    EXPECT_TRUE(FindLightestGirders(SmallGrid(), Asking([](auto &r) { r.MinZx = -1; })).Hits.empty());
}

// Lists from, from + step and so on up to to, and includes to when a step lands on it within
// rounding. A zero or negative step, a reversed range, a non-finite end, a step that overshoots,
// or a million values gives fewer or no values as listed. 6 to 36 by 0.5 gives 61 values, and 0 to
// 1 by 0.01 gives 101, ending exactly at 1.
TEST(GridAxis, IncludesTheEndWhenAStepLandsOnIt)
{
    const struct {
        double from, to, step;
        std::vector<double> expected;
    } cases[] = {
        {0.25, 1, 0.0625, {0.25, 0.3125, 0.375, 0.4375, 0.5, 0.5625, 0.625, 0.6875, 0.75, 0.8125, 0.875, 0.9375, 1}},
        {0.1, 0.3, 0.1, {0.1, 0.2, 0.3}}, // 0.1 + 2 * 0.1 is 0.30000000000000004: the end itself
        {1, 2.2, 0.5, {1, 1.5, 2}},
        {1, 1, 0.5, {1}},
        {0.5, 0.7, 0.3, {0.5}},
        {1, 2, 0, {}},
        {1, 2, -0.5, {}},
        {2, 1, 0.5, {}},
        {NAN, 2, 0.5, {}},
        {1, INFINITY, 0.5, {}},
        {0, 1, 1e-6, {}}, // a million values
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ":" + std::to_string(c.to) + ":" + std::to_string(c.step));
        EXPECT_EQ(GridAxis(c.from, c.to, c.step), c.expected);
    }
    EXPECT_EQ(GridAxis(6, 36, 0.5).size(), 61u);
    EXPECT_EQ(GridAxis(0, 1, 0.01).size(), 101u);
    EXPECT_EQ(GridAxis(0, 1, 0.01).back(), 1);
}

// The axes match the product of 109, 13, 1769 and 1769 that CountsWhatItRan expects, and the
// defaults pass validation.
TEST(DefaultSearchGrid, HasTheStatedAxes)
{
    const TSearchGrid g = DefaultSearchGrid();
    EXPECT_EQ(g.WebHeights.size(), 109u);
    EXPECT_EQ(g.WebHeights.front(), 12);
    EXPECT_EQ(g.WebHeights.back(), 120);
    EXPECT_EQ(g.WebThicknesses, GridAxis(0.25, 1, 0.0625));
    EXPECT_EQ(g.FlangeWidths, GridAxis(6, 36, 0.5));
    // 13 by sixteenths to 1, 8 by eighths to 2, 8 by quarters to 4.
    ASSERT_EQ(g.FlangeThicknesses.size(), 29u);
    EXPECT_EQ(g.FlangeThicknesses[12], 1);
    EXPECT_EQ(g.FlangeThicknesses[13], 1.125);
    EXPECT_EQ(g.FlangeThicknesses[20], 2);
    EXPECT_EQ(g.FlangeThicknesses[21], 2.25);
    EXPECT_EQ(g.FlangeThicknesses[28], 4);
    EXPECT_TRUE(std::is_sorted(g.FlangeThicknesses.begin(), g.FlangeThicknesses.end()));
    // Default requirements on the default grid are accepted.
    EXPECT_EQ(ValidateSearchRequirements(g, {}), "");
}

// Grid axes are checked first, for emptiness, positive finite values and strict ascent, then each
// requirement that is set. The message quotes the bad value, and a moment is shown in kip-ft
// though held in kip-in: -60 shows as -5 and -1.2 as -0.1.
TEST(ValidateSearchRequirements, NamesTheFirstBadValue)
{
    const TSearchGrid good = SmallGrid();
    const struct {
        const char *name;
        TSearchGrid grid;
        TSearchRequirements r;
        const char *message;
    } cases[] = {
        {"empty axis",
         TSearchGrid{{}, good.WebThicknesses, good.FlangeWidths, good.FlangeThicknesses},
         {},
         "The web heights list is empty"},
        {"zero width",
         TSearchGrid{good.WebHeights, good.WebThicknesses, {0, 6}, good.FlangeThicknesses},
         {},
         "The flange widths must be finite numbers greater than zero (one is 0)"},
        {"not a number",
         TSearchGrid{good.WebHeights, {0.25, NAN}, good.FlangeWidths, good.FlangeThicknesses},
         {},
         "The web thicknesses must be finite numbers greater than zero (one is nan)"},
        {"descending",
         TSearchGrid{good.WebHeights, good.WebThicknesses, good.FlangeWidths, {0.5, 0.5}},
         {},
         "The flange thicknesses must ascend, each value once (0.5 follows 0.5)"},
        {"Zx zero", good, Asking([](auto &r) { r.MinZx = 0; }),
         "The minimum Zx must be a finite number greater than zero (it is 0 in.3)"},
        {"Sx negative", good, Asking([](auto &r) { r.MinSx = -5; }),
         "The minimum Sx must be a finite number greater than zero (it is -5 in.3)"},
        {"Ix infinite", good, Asking([](auto &r) { r.MinIx = INFINITY; }),
         "The minimum Ix must be a finite number greater than zero (it is too large)"},
        // Held in kip-in, asked and named in kip-ft.
        {"moment", good, Asking([](auto &r) { r.MinMoment = -60; }),
         "The minimum design moment must be a finite number greater than zero (it is -5 kip-ft)"},
        {"moment, a fraction of a kip-ft", good, Asking([](auto &r) { r.MinMoment = -0.1 * 12; }),
         "The minimum design moment must be a finite number greater than zero (it is -0.1 kip-ft)"},
        {"shear", good, Asking([](auto &r) { r.MinShear = NAN; }),
         "The minimum design shear must be a finite number greater than zero (it is not a number)"},
        {"depth", good, Asking([](auto &r) { r.MaxDepth = 0; }),
         "The maximum depth must be a finite number greater than zero (it is 0 in.)"},
        {"count", good, Asking([](auto &r) { r.Count = 0; }), "The number of sections must be 1 to 1000 (it is 0)"},
        {"count high", good, Asking([](auto &r) { r.Count = 1001; }),
         "The number of sections must be 1 to 1000 (it is 1001)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValidateSearchRequirements(c.grid, c.r), c.message);
    }
    // The bounds themselves, MinZx 1 and Count 1000, are accepted.
    EXPECT_EQ(ValidateSearchRequirements(good, Asking([](auto &r) {
                                             r.MinZx = 1;
                                             r.Count = 1000;
                                         })),
              "");
}

// The lists the search builds (webs, flange plates) are bounded before it builds them.
TEST(ValidateSearchRequirements, BoundsTheListsTheGridBuilds)
{
    TSearchGrid g = SmallGrid();
    g.WebHeights = GridAxis(1, 1000, 1);
    g.WebThicknesses = GridAxis(0.01, 1, 0.01);
    ASSERT_EQ(g.WebHeights.size() * g.WebThicknesses.size(), std::size_t(kMaxGridWebs));
    EXPECT_EQ(GridSizeError(g), "");
    g.WebThicknesses.push_back(1.5);
    const std::string webs = "The grid has too many webs: 1,000 web heights times 101 web thicknesses are "
                             "more than the 100,000 a search takes";
    EXPECT_EQ(GridSizeError(g), webs);
    EXPECT_EQ(ValidateSearchRequirements(g, {}), webs);
    // A grid over the cap gives no hits.
    EXPECT_TRUE(FindLightestGirders(g, {}).Hits.empty());

    g = SmallGrid();
    g.FlangeWidths = GridAxis(1, 20001, 1);
    g.FlangeThicknesses = {0.5, 1, 2, 3, 4};
    EXPECT_EQ(GridSizeError(g), "The grid has too many flange plates: 20,001 flange widths times 5 flange thicknesses "
                                "are more than the 100,000 a search takes");
}

// The window's messages carry the user's separators, the check's and the search's own alike.
TEST(ValidateSearchRequirements, WritesValuesWithTheSeparatorsGiven)
{
    // The separators given reach every number, including those in the check's own Lb message,
    // whose limit of 1000 ft prints as 1.000.
    const TNumberFormat german{",", "."};
    // Lb is held in inches: 1234.5 ft is set as 1234.5 x 12.
    TSearchRequirements r = Asking([](auto &r) { r.Design.Lb = 1234.5 * 12; });
    EXPECT_EQ(ValidateSearchRequirements(SmallGrid(), r, german), "Lb must be from 0 to 1.000 ft (it is 1234,5 ft)");
    r = Asking([](auto &r) { r.MinMoment = -2.5 * 12; });
    EXPECT_EQ(ValidateSearchRequirements(SmallGrid(), r, german),
              "The minimum design moment must be a finite number greater than zero (it is -2,5 kip-ft)");
    TSearchGrid g = SmallGrid();
    g.FlangeWidths = GridAxis(1, 20001, 1);
    g.FlangeThicknesses = {0.5, 1, 2, 3, 4};
    EXPECT_EQ(ValidateSearchRequirements(g, {}, german),
              "The grid has too many flange plates: 20.001 flange widths times 5 flange thicknesses are more than "
              "the 100.000 a search takes");
}

// A section whose elastic neutral axis lies in its compression flange passes the
// proportion limits here (Iyc / Iy 0.73) but cannot be rated: it is never a hit.
TEST(FindLightestGirders, SectionsTheCheckCannotRateAreNoHits)
{
    // The 30 x 10 compression flange on a 10 x 0.25 web over a 100 x 0.1 tension flange is one of
    // the sixteen combinations, and the check cannot rate it. The search must leave it out, keep
    // every hit's strengths finite, and still match BruteForce.
    TSearchGrid g;
    g.WebHeights = {10};
    g.WebThicknesses = {0.25};
    g.FlangeWidths = {30, 100};
    g.FlangeThicknesses = {0.1, 10};
    const TSection notRated = Computed(10, 0.25, 30, 10, 100, 0.1);
    ASSERT_FALSE(DesignCheckApplies(notRated));
    const TSearchRequirements r = Asking([](auto &r) {
        r.FlangeThickerThanWeb = false;
        r.FlangeWidthAtLeastSixthDepth = false;
        r.Count = 100;
    });
    const TSearchResult found = FindLightestGirders(g, r);
    ASSERT_FALSE(found.Hits.empty());
    for (const TSearchHit &hit : found.Hits) {
        EXPECT_FALSE(hit.bfc == 30 && hit.tfc == 10 && hit.bft == 100 && hit.tft == 0.1) << testing::PrintToString(hit);
        EXPECT_TRUE(std::isfinite(hit.Moment) && std::isfinite(hit.Shear)) << testing::PrintToString(hit);
    }
    EXPECT_EQ(found.Hits, BruteForce(g, r));
}

// The check's own input messages pass through unchanged (checked on the grid's largest
// section, where tension field fails only if no web of the grid takes it).
TEST(ValidateSearchRequirements, PassesOnTheChecksMessages)
{
    // Each bad design input must produce exactly the message that ValidateDesignInputs gives for
    // the grid's largest section: negative Fy or Lb, Cb 0.5, zero spacing, tension field alone, or
    // a spacing of 3.01 times the deepest web.
    const TSearchGrid g = SmallGrid();
    const double b = g.FlangeWidths.back(), t = g.FlangeThicknesses.back();
    const TSection largest = Computed(g.WebHeights.back(), g.WebThicknesses.back(), b, t, b, t);
    const auto design = [](auto &&set) { return With<TDesignInputs>(set); };
    const TDesignInputs bad[] = {design([](auto &in) { in.Fy = -1; }),
                                 design([](auto &in) { in.Lb = -1; }),
                                 design([](auto &in) { in.Cb = 0.5; }),
                                 design([](auto &in) { in.StiffenerSpacing = 0; }),
                                 design([](auto &in) { in.TensionField = true; }),
                                 design([](auto &in) {
                                     in.StiffenerSpacing = 3.01 * 50;
                                     in.TensionField = true;
                                 })};
    for (const TDesignInputs &inputs : bad) {
        TSearchRequirements r;
        r.Design = inputs;
        EXPECT_NE(ValidateSearchRequirements(g, r), "");
        EXPECT_EQ(ValidateSearchRequirements(g, r), ValidateDesignInputs(largest, inputs));
    }
    TSearchRequirements r; // a / h 3 on the deepest web: tension field can apply there
    // 3 x 50 makes a / h exactly 3 for the 50 in. web, the deepest in SmallGrid, whereas 3.01
    // times that depth is refused above.
    r.Design.StiffenerSpacing = 3 * 50;
    r.Design.TensionField = true;
    EXPECT_EQ(ValidateSearchRequirements(g, r), "");
}

} // namespace
} // namespace sp
