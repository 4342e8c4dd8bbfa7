#include "search/searchbounds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace sp {
namespace {

constexpr double kRelTol = 1e-12; // the engine and these functions round differently

// Plates over the default grid's ranges and well beyond (flanges down to half their
// thickness wide), flanges never equal.
class TRandomPlates {
public:
    explicit TRandomPlates(unsigned seed) : Random(seed) {}
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(Random); }
    TPlates Next()
    {
        TPlates p{Uniform(2, 40), Uniform(0.1, 5), Uniform(5, 150), Uniform(0.1, 1.5), Uniform(2, 40), Uniform(0.1, 5)};
        if (p.bfc == p.bft)
            p.bft += 1;
        return p;
    }
    TDesignInputs Inputs()
    {
        TDesignInputs in;
        in.Fy = Uniform(0, 1) < 0.5 ? 50 : Uniform(30, 100);
        in.Lb = Uniform(0, 1) < 0.1 ? 0 : Uniform(0, 3000);
        in.Cb = Uniform(0, 1) < 0.5 ? 1 : Uniform(1, 3);
        return in;
    }

private:
    std::mt19937 Random;
};

TEST(SearchBounds, SectionQuantitiesMatchTheEngine)
{
    TRandomPlates random(11);
    for (int n = 0; n < 2000; ++n) {
        const TPlates p = random.Next();
        const TSection S = ComputeSection(p);
        SCOPED_TRACE(n);
        EXPECT_NEAR(CentroidDepth(p), S.yc, kRelTol * S.d);
        EXPECT_NEAR(SecondMoment(p), S.Ix, kRelTol * S.Ix);
        EXPECT_NEAR(PlasticMoment(p, 1, 1), S.Zx, kRelTol * S.Zx);
        // The elastic field scaled to either stress limit is one PlasticMoment admits.
        const double sc = random.Uniform(0.1, 2), st = random.Uniform(0.1, 2);
        EXPECT_GE(PlasticMoment(p, sc, st) * (1 + kRelTol), std::min(sc * S.Sxc, st * S.Sxt));
    }
}

TEST(SearchBounds, PlasticMomentGrowsWithEveryPlateAndStress)
{
    TRandomPlates random(12);
    double TPlates::*const plates[] = {&TPlates::bfc, &TPlates::tfc, &TPlates::hw,
                                       &TPlates::tw,  &TPlates::bft, &TPlates::tft};
    for (int n = 0; n < 2000; ++n) {
        const TPlates p = random.Next();
        const double sc = random.Uniform(0.1, 2), st = random.Uniform(0.1, 2);
        const double base = PlasticMoment(p, sc, st);
        SCOPED_TRACE(n);
        for (auto plate : plates) {
            TPlates bigger = p;
            bigger.*plate *= random.Uniform(1, 1.5);
            EXPECT_GE(PlasticMoment(bigger, sc, st) * (1 + kRelTol), base);
        }
        EXPECT_GE(PlasticMoment(p, sc * 1.1, st) * (1 + kRelTol), base);
        EXPECT_GE(PlasticMoment(p, sc, st * 1.1) * (1 + kRelTol), base);
    }
}

// The bound against the check itself: on single sections, and over sets of tension flanges
// at random members. It must also bite: below Fy Zx for many long unbraced lengths.
TEST(SearchBounds, MomentUpperBoundHoldsAndBites)
{
    TRandomPlates random(13);
    int below = 0;
    for (int n = 0; n < 50000; ++n) {
        const TPlates p = random.Next();
        TTensionFlanges set{p.bft, p.tft, p.bft, p.tft, INFINITY};
        TPlates member = p;
        if (n % 2) { // a set, and a member of it
            set.bHigh *= random.Uniform(1, 2);
            set.tHigh *= random.Uniform(1, 2);
            set.aHigh = random.Uniform(set.bLow * set.tLow, set.bHigh * set.tHigh);
            member.tft = random.Uniform(set.tLow, std::min(set.tHigh, set.aHigh / set.bLow));
            member.bft = random.Uniform(set.bLow, std::min(set.bHigh, set.aHigh / member.tft));
        }
        if (member.bft == member.bfc && member.tft == member.tfc)
            continue;
        const TDesignInputs in = random.Inputs();
        const double bound = MomentUpperBound(p, set, in);
        SCOPED_TRACE(n);
        // A check that is not a number rates nothing (the search takes no such section).
        const double Mn = CheckDesign(ComputeSection(member), in).Mn;
        if (!std::isnan(Mn)) {
            EXPECT_GE(bound * (1 + kRelTol), Mn);
        }
        // Stopping early still tells whether the bound reaches a demand.
        const double demand = random.Uniform(0.5, 1.5) * bound;
        EXPECT_EQ(MomentUpperBound(p, set, in, demand) >= demand, bound >= demand);
        below += bound < 0.9 * in.Fy * ComputeSection(member).Zx;
    }
    EXPECT_GT(below, 20000);
}

// Doubly symmetric sections, over all four rules (webs compact to slender, flanges compact to
// slender) and the switches between them: the bound holds against the check, stops early
// consistently, and bites well below Fy Zx once buckling governs.
TEST(SearchBounds, DoublySymmetricMomentUpperBoundHoldsAndBites)
{
    TRandomPlates random(14);
    int below = 0;
    std::array<int, 4> rules{};
    for (int n = 0; n < 50000; ++n) {
        TPlates p = random.Next();
        p.bft = p.bfc;
        p.tft = p.tfc;
        TDesignInputs in = random.Inputs();
        const double lambdaPw = 3.76 * std::sqrt(kSteelE / in.Fy);
        if (n % 10 == 0) // on the compact web's limit
            p.hw = lambdaPw * p.tw;
        const TSection S = ComputeSection(p);
        if (n % 10 == 1) { // at Lr, and at Lp
            TLengthRating rating(S, in);
            in.Lb = n % 20 == 1 ? rating.Check().Lr : rating.Check().Lp * (1 + 1e-13);
        }
        const double bound = DoublySymmetricMomentUpperBound(p, in);
        SCOPED_TRACE(n);
        const TDesignCheck c = CheckDesign(S, in);
        if (!std::isnan(c.Mn)) {
            EXPECT_GE(bound * (1 + kRelTol), c.Mn);
            ++rules[std::size_t(c.section)];
        }
        const double demand = random.Uniform(0.5, 1.5) * std::min(bound, 2 * in.Fy * S.Zx);
        EXPECT_EQ(DoublySymmetricMomentUpperBound(p, in, demand) >= demand, bound >= demand);
        below += bound < 0.9 * in.Fy * S.Zx;
    }
    EXPECT_GT(below, 20000);
    for (int count : rules)
        EXPECT_GT(count, 1000);
}

// A compression flange narrower than 0.63 tfc makes J negative: the check's elastic
// lateral-torsional buckling takes the root of a negative number. It is not dropped (which
// left Mn to tension flange yielding, far above any buckling value): Mn is not a number and
// the section is not rated, so the search never takes it. The bound still covers the
// yielding value it once had to.
TEST(SearchBounds, MomentUpperBoundWhenTheCheckDropsBuckling)
{
    const TPlates p{2.09271, 4.82148, 69.2228, 0.903827, 2.95795, 1.89092};
    TDesignInputs in;
    in.Lb = 2953.44;
    in.Cb = 1.02675;
    const TDesignCheck c = CheckDesign(ComputeSection(p), in);
    ASSERT_FALSE(c.Mn_states[TLimitState::LateralTorsionalBuckling]
                 && *c.Mn_states[TLimitState::LateralTorsionalBuckling] >= 0); // not a number
    EXPECT_TRUE(std::isnan(c.Mn));
    EXPECT_EQ(c.governs, TLimitState::LateralTorsionalBuckling);
    EXPECT_FALSE(RunDesignCheck(ComputeSection(p), in).Check.has_value());
    ASSERT_TRUE(c.Mn_states[TLimitState::TensionFlangeYielding].has_value());
    EXPECT_GE(MomentUpperBound(p, {p.bft, p.tft, p.bft, p.tft, INFINITY}, in),
              *c.Mn_states[TLimitState::TensionFlangeYielding]);
}

} // namespace
} // namespace sp
