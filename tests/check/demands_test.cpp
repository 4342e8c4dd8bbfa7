// The demands beside the check: each over the design strength of the method, and refused
// when they are no magnitudes.
#include "check/demands.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sp {
namespace {

constexpr double kAnchorTol = 0.0005; // ratios of the worked figures, given to three decimals

// The example girder at Lb 20 ft: phi_b Mn 723.2 kip-ft, Mn / Omega_b 481.2 kip-ft,
// phi_v Vn 287.0 kips, Vn / Omega_v 191.0 kips (the worked anchor of the rules).
TEST(Demands, EachOverTheDesignStrengthOfTheMethod)
{
    const TSection S = test::ExampleSection();
    const struct {
        const char *name;
        TDesignMethod method;
        double momentRatio, shearRatio;
    } cases[] = {
        {"LRFD", TDesignMethod::Lrfd, 500 / 723.2, 100 / 287.0},
        {"ASD", TDesignMethod::Asd, 500 / 481.2, 100 / 191.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs in;
        in.Lb = 240;
        in.Method = c.method;
        in.Mu = 500 * kInchesPerFoot; // kip-in
        in.Vu = 100;
        const TDesignCheck check = CheckDesign(S, in);
        const TDemandCheck d = CheckDemands(check, in);
        EXPECT_EQ(d.mu, 6000);
        EXPECT_EQ(d.vu, 100);
        ASSERT_TRUE(d.moment_ratio && d.shear_ratio);
        EXPECT_NEAR(*d.moment_ratio, c.momentRatio, kAnchorTol);
        EXPECT_NEAR(*d.shear_ratio, c.shearRatio, kAnchorTol);
        EXPECT_EQ(*d.moment_ratio, 6000 / DesignMoment(check, c.method)) << "kip-in over kip-in";
    }
}

TEST(Demands, NoneGivenNoneShown)
{
    const TSection S = test::ExampleSection();
    TDesignInputs in;
    in.Vu = 0; // zero is a demand: ratio 0
    const TDemandCheck d = CheckDemands(CheckDesign(S, in), in);
    EXPECT_FALSE(d.mu);
    EXPECT_FALSE(d.moment_ratio);
    EXPECT_EQ(d.shear_ratio, 0);
    EXPECT_TRUE(DemandMet(1.0));
    EXPECT_FALSE(DemandMet(1.0000001));
}

TEST(Demands, NegativeOrNotFiniteDemandsAreRefusedByName)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *name;
        std::optional<double> Mu, Vu; // kip-in, kips
        std::string message;
    } cases[] = {
        {"none", std::nullopt, std::nullopt, ""},
        {"zero", 0.0, 0.0, ""},
        {"Mu negative, shown in kip-ft", -60.0, 5.0, "Mu must be zero or more (it is -5 kip-ft)"},
        {"a tenth of a kip-ft", -1.2, std::nullopt, "Mu must be zero or more (it is -0,1 kip-ft)"},
        {"Vu negative", 12.0, -2.5, "Vu must be zero or more (it is -2,5 kips)"},
        {"Mu infinite", inf, std::nullopt, "Mu must be a finite number, zero or more (it is too large)"},
        {"Vu not a number", std::nullopt, std::nan(""),
         "Vu must be a finite number, zero or more (it is not a number)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs in;
        in.Mu = c.Mu;
        in.Vu = c.Vu;
        EXPECT_EQ(ValidateDemands(in, TNumberFormat{",", "."}), c.message);
    }
    TDesignInputs asd;
    asd.Vu = -1;
    EXPECT_EQ(ValidateDemands(asd, TNumberFormat{}, "Ma", "Va"), "Va must be zero or more (it is -1 kips)");
}

TEST(Demands, JsonNamesEndTheCheckObjectInThisOrder)
{
    std::vector<std::string> names;
    ForEachDemandField(TDemandCheck{}, [&](const char *name, const auto &) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"mu", "vu", "moment_ratio", "shear_ratio"}));
}

} // namespace
} // namespace sp
