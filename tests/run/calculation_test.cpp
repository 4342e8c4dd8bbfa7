/*
 * Tests SectionFromTexts, which turns the plate dimension texts into a computed section or one
 * error message, and BuildConversionWarning, which wraps such a message. Error cases start from a
 * fresh copy of the example inputs, apply one edit and expect failure with an exact message. The
 * cases show that all texts are converted before any range check, and that only the first failure
 * is reported. Conversion runs bfc before tft, web before tw, and tfc before bft, and the web is
 * range-checked before bfc. Numbers in messages follow the TNumberFormat passed in.
 */
#include "run/calculation.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

using sp::SectionFromTexts;
using sp::TNumberFormat;
using sp::TPlateTexts;

namespace {

// A decimal point with comma thousands. The comma is not accepted in input, as the "1,000" case
// shows.
const TNumberFormat kUS{".", ","};

// Returns a new copy on each call, so edits in one case never reach the next.
TPlateTexts Example() { return sp::test::ExampleInputs(); }

// The example section with some texts changed, and the noted error it must give.
struct ErrorCase {
    const char *name;
    // Captureless lambdas convert to this plain function pointer, which keeps the case tables
    // aggregates.
    void (*edit)(TPlateTexts &);
    const char *error;
};

// Taking the array by reference keeps its size N, so tables of any length can be passed.
template <std::size_t N> void ExpectErrors(const ErrorCase (&cases)[N])
{
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        TPlateTexts in = Example();
        c.edit(in);
        const auto r = SectionFromTexts(in, kUS);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.Error, c.error);
    }
}

} // namespace

TEST(SectionFromTexts, ComputesTheExampleSection)
{
    const auto r = SectionFromTexts(Example(), kUS);
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_TRUE(r.Error.empty());
    EXPECT_NEAR(r.Section->Ix, 1573.1256, 5e-5);
    EXPECT_NEAR(r.Section->lamda_web, 18.2202, 5e-5); // the second pass ran
    EXPECT_EQ(r.Section->hw, 14.7);
}

TEST(SectionFromTexts, ReportsOnlyTheFirstFailureInConversionOrder)
{
    const ErrorCase cases[] = {
        {"all empty", [](TPlateTexts &in) { in = TPlateTexts{}; }, "'' is not a valid floating point value"},
        {"bfc abc, tft empty",
         [](TPlateTexts &in) {
             in.Texts[sp::TPlate::Bfc] = "abc";
             in.Texts[sp::TPlate::Tft] = "";
         },
         "'abc' is not a valid floating point value"},
        {"web before tw",
         [](TPlateTexts &in) {
             in.Texts[sp::TPlate::Tw] = "x";
             in.Texts[sp::TPlate::Web] = "y";
         },
         "'y' is not a valid floating point value"},
        {"tfc before bft",
         [](TPlateTexts &in) {
             in.Texts[sp::TPlate::Bft] = "b";
             in.Texts[sp::TPlate::Tfc] = "t";
         },
         "'t' is not a valid floating point value"},
        {"thousands separator", [](TPlateTexts &in) { in.Texts[sp::TPlate::Bft] = "1,000"; },
         "'1,000' is not a valid floating point value"},
        {"conversion before range",
         [](TPlateTexts &in) {
             // The web value 0 would fail its range check, but the conversion failure in tft is
             // reported first.
             in.Texts[sp::TPlate::Web] = "0";
             in.Texts[sp::TPlate::Tft] = "q";
         },
         "'q' is not a valid floating point value"},
    };
    ExpectErrors(cases);
}

TEST(SectionFromTexts, RejectsDimensionsThatDescribeNoSection)
{
    const ErrorCase cases[] = {
        {"zero bfc", [](TPlateTexts &in) { in.Texts[sp::TPlate::Bfc] = "0"; },
         "The compression flange width bfc must be greater than zero (it is 0 in.)"},
        {"negative tw", [](TPlateTexts &in) { in.Texts[sp::TPlate::Tw] = "-0.25"; },
         "The web thickness tw must be greater than zero (it is -0.25 in.)"},
        {"negative zero tft", [](TPlateTexts &in) { in.Texts[sp::TPlate::Tft] = "-0"; },
         "The tension flange thickness tft must be greater than zero (it is 0 in.)"},
        {"depth smaller than the flanges",
         [](TPlateTexts &in) {
             // With UseBeamDepth the web text is the overall depth, so hw = 2 - 1.5 - 1 = -0.5.
             in.UseBeamDepth = true;
             in.Texts[sp::TPlate::Web] = "2";
             in.Texts[sp::TPlate::Tfc] = "1.5";
             in.Texts[sp::TPlate::Tft] = "1";
         },
         "The web height hw must be greater than zero (it is -0.5 in.)"},
        {"overflowing text", [](TPlateTexts &in) { in.Texts[sp::TPlate::Bft] = "1e400"; },
         "The tension flange width bft must be a finite number greater than zero (it is too large)"},
        {"underflowing text", [](TPlateTexts &in) { in.Texts[sp::TPlate::Tfc] = "1e-400"; },
         "The compression flange thickness tfc is too small to be a plate size (it is nearer zero than any number the "
         "program holds)"},
        {"underflowing negative text", [](TPlateTexts &in) { in.Texts[sp::TPlate::Bft] = "-1e-400"; },
         "The tension flange width bft is too small to be a plate size (it is nearer zero than any number the program "
         "holds)"},
        {"zero written with an exponent", [](TPlateTexts &in) { in.Texts[sp::TPlate::Tw] = "0e-400"; },
         "The web thickness tw must be greater than zero (it is 0 in.)"},
        // The depth is no plate: the web height derived from it is judged as it comes out.
        {"underflowing depth",
         [](TPlateTexts &in) {
             // The depth reads as zero, so hw = 0 - tfc - tft. The example's flanges then give
             // -1.78.
             in.UseBeamDepth = true;
             in.Texts[sp::TPlate::Web] = "1e-400";
         },
         "The web height hw must be greater than zero (it is -1.78 in.)"},
        {"web checked first",
         [](TPlateTexts &in) {
             // Both fields are out of range; the web is reported, so its range check comes first.
             in.Texts[sp::TPlate::Bfc] = "0";
             in.Texts[sp::TPlate::Web] = "-1";
         },
         "The web height hw must be greater than zero (it is -1 in.)"},
    };
    ExpectErrors(cases);
}

TEST(SectionFromTexts, ValuesInMessagesUseTheRegionalSeparator)
{
    TPlateTexts in = Example();
    // Under a decimal-comma format the negative thickness is echoed back as -0,25.
    in.Texts[sp::TPlate::Tw] = "-0,25";
    in.Texts[sp::TPlate::Web] = "14,7";
    in.Texts[sp::TPlate::Bfc] = "14,7";
    in.Texts[sp::TPlate::Tfc] = "1,03";
    in.Texts[sp::TPlate::Tft] = "0,75";
    const auto r = SectionFromTexts(in, TNumberFormat{",", "."});
    EXPECT_EQ(r.Error, "The web thickness tw must be greater than zero (it is -0,25 in.)");
}

TEST(SectionFromTexts, RejectsResultsThatOverflow)
{
    TPlateTexts in = Example();
    // Each width passes on its own, but the computed section has no finite rts, and that check is
    // reported instead.
    in.Texts[sp::TPlate::Bfc] = "1e80";
    in.Texts[sp::TPlate::Bft] = "1e80";
    const auto r = SectionFromTexts(in, kUS);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Error, "The section cannot be computed: rts is not a finite number "
                       "(the dimensions are too large or too small)");
}

TEST(SectionFromTexts, DerivesTheWebHeightFromTheDepth)
{
    TPlateTexts in = Example();
    in.UseBeamDepth = true;
    // hw = 30 - 1 - 1.5 = 27.5, while d keeps the given 30.
    in.Texts[sp::TPlate::Web] = "30";
    in.Texts[sp::TPlate::Tft] = "1";
    in.Texts[sp::TPlate::Tfc] = "1.5";
    const auto r = SectionFromTexts(in, kUS);
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Section->hw, 27.5);
    EXPECT_EQ(r.Section->d, 30);
}

TEST(SectionFromTexts, ReadsTheFieldsAsTheyStand)
{
    TPlateTexts in = Example();
    // Spaces around a number and exponent notation are both accepted.
    in.Texts[sp::TPlate::Bfc] = "  14.7 ";
    in.Texts[sp::TPlate::Tw] = "6.45e-1";
    const auto r = SectionFromTexts(in, kUS);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.Section->bfc, 14.7);
    EXPECT_EQ(r.Section->tw, 0.645);
    EXPECT_EQ(r.Section->bft, 12); // the tension flange fields, never the compression ones
}

TEST(BuildConversionWarning, ExactText)
{
    // The message is placed between fixed text, using carriage returns as line breaks.
    EXPECT_EQ(sp::BuildConversionWarning("'abc' is not a valid floating point value"),
              "Tavrik says, ''I'm uncertain about this!'' \r \r'abc' is not a valid floating point value"
              ". \r \r Please make Tavrik happy by fixing the noted error.");
}
