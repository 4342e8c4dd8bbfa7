#include "run/calculation.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

using sp::CalculateSection;
using sp::TCalcInputs;
using sp::TNumberFormat;

namespace {

const TNumberFormat kUS{".", ","};

TCalcInputs Example() { return sp::test::ExampleInputs(); }

// The example section with some texts changed, and the noted error it must give.
struct ErrorCase {
    const char *name;
    void (*edit)(TCalcInputs &);
    const char *error;
};

template <std::size_t N> void ExpectErrors(const ErrorCase (&cases)[N])
{
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        TCalcInputs in = Example();
        c.edit(in);
        const auto r = CalculateSection(in, kUS);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error, c.error);
    }
}

} // namespace

TEST(CalculateSection, ComputesTheExampleSection)
{
    const auto r = CalculateSection(Example(), kUS);
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_TRUE(r.Error.empty());
    EXPECT_NEAR(r.Section->Ix, 1573.1256, 5e-5);
    EXPECT_NEAR(r.Section->lamda_web, 18.2202, 5e-5); // the second pass ran
    EXPECT_EQ(r.Section->hw, 14.7);
}

TEST(CalculateSection, ReportsOnlyTheFirstFailureInConversionOrder)
{
    const ErrorCase cases[] = {
        {"all empty", [](TCalcInputs &in) { in = TCalcInputs{}; }, "'' is not a valid floating point value"},
        {"bfc abc, tft empty",
         [](TCalcInputs &in) {
             in.Texts[sp::TPlate::Bfc] = "abc";
             in.Texts[sp::TPlate::Tft] = "";
         },
         "'abc' is not a valid floating point value"},
        {"web before tw",
         [](TCalcInputs &in) {
             in.Texts[sp::TPlate::Tw] = "x";
             in.Texts[sp::TPlate::Web] = "y";
         },
         "'y' is not a valid floating point value"},
        {"tfc before bft",
         [](TCalcInputs &in) {
             in.Texts[sp::TPlate::Bft] = "b";
             in.Texts[sp::TPlate::Tfc] = "t";
         },
         "'t' is not a valid floating point value"},
        {"thousands separator", [](TCalcInputs &in) { in.Texts[sp::TPlate::Bft] = "1,000"; },
         "'1,000' is not a valid floating point value"},
        {"conversion before range",
         [](TCalcInputs &in) {
             in.Texts[sp::TPlate::Web] = "0";
             in.Texts[sp::TPlate::Tft] = "q";
         },
         "'q' is not a valid floating point value"},
    };
    ExpectErrors(cases);
}

TEST(CalculateSection, RejectsDimensionsThatDescribeNoSection)
{
    const ErrorCase cases[] = {
        {"zero bfc", [](TCalcInputs &in) { in.Texts[sp::TPlate::Bfc] = "0"; },
         "The compression flange width bfc must be greater than zero (it is 0 in.)"},
        {"negative tw", [](TCalcInputs &in) { in.Texts[sp::TPlate::Tw] = "-0.25"; },
         "The web thickness tw must be greater than zero (it is -0.25 in.)"},
        {"negative zero tft", [](TCalcInputs &in) { in.Texts[sp::TPlate::Tft] = "-0"; },
         "The tension flange thickness tft must be greater than zero (it is 0 in.)"},
        {"depth smaller than the flanges",
         [](TCalcInputs &in) {
             in.UseBeamDepth = true;
             in.Texts[sp::TPlate::Web] = "2";
             in.Texts[sp::TPlate::Tfc] = "1.5";
             in.Texts[sp::TPlate::Tft] = "1";
         },
         "The web height hw must be greater than zero (it is -0.5 in.)"},
        {"overflowing text", [](TCalcInputs &in) { in.Texts[sp::TPlate::Bft] = "1e400"; },
         "The tension flange width bft must be a finite number greater than zero (it is too large)"},
        {"underflowing text", [](TCalcInputs &in) { in.Texts[sp::TPlate::Tfc] = "1e-400"; },
         "The compression flange thickness tfc is too small to be a plate size (it is nearer zero than any number the "
         "program holds)"},
        {"underflowing negative text", [](TCalcInputs &in) { in.Texts[sp::TPlate::Bft] = "-1e-400"; },
         "The tension flange width bft is too small to be a plate size (it is nearer zero than any number the program "
         "holds)"},
        {"zero written with an exponent", [](TCalcInputs &in) { in.Texts[sp::TPlate::Tw] = "0e-400"; },
         "The web thickness tw must be greater than zero (it is 0 in.)"},
        // The depth is no plate: the web height derived from it is judged as it comes out.
        {"underflowing depth",
         [](TCalcInputs &in) {
             in.UseBeamDepth = true;
             in.Texts[sp::TPlate::Web] = "1e-400";
         },
         "The web height hw must be greater than zero (it is -1.78 in.)"},
        {"web checked first",
         [](TCalcInputs &in) {
             in.Texts[sp::TPlate::Bfc] = "0";
             in.Texts[sp::TPlate::Web] = "-1";
         },
         "The web height hw must be greater than zero (it is -1 in.)"},
    };
    ExpectErrors(cases);
}

TEST(CalculateSection, ValuesInMessagesUseTheRegionalSeparator)
{
    TCalcInputs in = Example();
    in.Texts[sp::TPlate::Tw] = "-0,25";
    in.Texts[sp::TPlate::Web] = "14,7";
    in.Texts[sp::TPlate::Bfc] = "14,7";
    in.Texts[sp::TPlate::Tfc] = "1,03";
    in.Texts[sp::TPlate::Tft] = "0,75";
    const auto r = CalculateSection(in, TNumberFormat{",", "."});
    EXPECT_EQ(r.Error, "The web thickness tw must be greater than zero (it is -0,25 in.)");
}

TEST(CalculateSection, RejectsResultsThatOverflow)
{
    TCalcInputs in = Example();
    in.Texts[sp::TPlate::Bfc] = "1e80";
    in.Texts[sp::TPlate::Bft] = "1e80";
    const auto r = CalculateSection(in, kUS);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Error, "The section cannot be computed: rts is not a finite number "
                       "(the dimensions are too large or too small)");
}

TEST(CalculateSection, DerivesTheWebHeightFromTheDepth)
{
    TCalcInputs in = Example();
    in.UseBeamDepth = true;
    in.Texts[sp::TPlate::Web] = "30";
    in.Texts[sp::TPlate::Tft] = "1";
    in.Texts[sp::TPlate::Tfc] = "1.5";
    const auto r = CalculateSection(in, kUS);
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Section->hw, 27.5);
    EXPECT_EQ(r.Section->d, 30);
}

TEST(CalculateSection, ReadsTheFieldsAsTheyStand)
{
    TCalcInputs in = Example();
    in.Texts[sp::TPlate::Bfc] = "  14.7 ";
    in.Texts[sp::TPlate::Tw] = "6.45e-1";
    const auto r = CalculateSection(in, kUS);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.Section->bfc, 14.7);
    EXPECT_EQ(r.Section->tw, 0.645);
    EXPECT_EQ(r.Section->bft, 12); // the tension flange fields, never the compression ones
}

TEST(BuildConversionWarning, ExactText)
{
    EXPECT_EQ(sp::BuildConversionWarning("'abc' is not a valid floating point value"),
              "Tavrik says, ''I'm uncertain about this!'' \r \r'abc' is not a valid floating point value"
              ". \r \r Please make Tavrik happy by fixing the noted error.");
}
