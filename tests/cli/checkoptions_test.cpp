// The design inputs' options, read through their table.
#include "cli/checkoptions.h"
#include "cli/cli.h"
#include "cli/searchcli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sp {
namespace {

// Every index must be taken as an option. The loop passes values such as "36" only because
// TakeCheckOption moves i onto the value it reads.
TEST(CheckOptions, EveryInputIsTakenAndAppliedInTheUnitItIsTypedIn)
{
    const std::vector<std::string> args{
        "--fy",     "36",  "--lb", "20",  "--cb", "1.5", "--stiffener-spacing",  "48",    "--tension-field",
        "--method", "asd", "--mu", "100", "--vu", "80",  "--compression-flange", "bottom"};
    TCheckOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool missing = false;
        ASSERT_TRUE(TakeCheckOption(args, i, options, missing)) << args[i];
        EXPECT_FALSE(missing) << args[i];
    }
    // Every row of kDesignInputs must be set, so a new row in the table fails here until args
    // gains its option.
    for (const TDesignKeyInfo &input : kDesignInputs)
        EXPECT_TRUE(options[input.Key]) << input.Option;
    TDesignInputs in;
    ASSERT_EQ(ApplyCheckOptions(options, TNumberFormat{".", ""}, in), "");
    EXPECT_EQ(in.Fy, 36);
    // Typed in feet and kip-ft, stored in inches and kip-in: Lb 20 × 12 = 240, Mu 100 × 12 = 1200.
    EXPECT_EQ(in.Lb, 240);
    EXPECT_EQ(in.Cb, 1.5);
    EXPECT_EQ(in.StiffenerSpacing, 48);
    EXPECT_TRUE(in.TensionField);
    EXPECT_EQ(in.Method, TDesignMethod::Asd);
    EXPECT_EQ(in.Mu, 1200);
    EXPECT_EQ(in.Vu, 80);
    EXPECT_EQ(in.CompressionFlange, TCompressionFlange::Bottom);
}

TEST(CheckOptions, TheFirstBadTextIsReportedInTheTablesOrder)
{
    TCheckOptions options;
    options[TDesignKey::Vu] = "x";
    options[TDesignKey::Cb] = "y";
    options[TDesignKey::CompressionFlange] = "side";
    TDesignInputs in;
    // Vu is set first, yet Cb is reported, because it comes earlier in the table.
    EXPECT_EQ(ApplyCheckOptions(options, TNumberFormat{".", ""}, in).rfind("Cb must be a number", 0), 0u);
    options[TDesignKey::Cb].reset();
    options[TDesignKey::Vu].reset();
    EXPECT_EQ(ApplyCheckOptions(options, TNumberFormat{".", ""}, in),
              "The compression flange must be top or bottom (it is 'side')");
    // This message names the option, where ApplyCheckOptions quotes the rejected text.
    EXPECT_EQ(CheckOptionWordsError(options), "--compression-flange must be top or bottom");
}

TEST(CheckOptions, TheUsageTextsHaveALineForEveryOptionOfTheTables)
{
    const std::string usage = kCliUsage, search = kSearchUsage;
    for (const TDesignKeyInfo &input : kDesignInputs)
        EXPECT_NE(usage.find(std::string("\n  ") + input.Option + (*input.Value ? " " : "")), std::string::npos)
            << input.Option;
    EXPECT_EQ(CheckOptionList(), "--fy, --lb, --cb, --stiffener-spacing, --tension-field, --method, --mu, --vu and "
                                 "--compression-flange");
    EXPECT_NE(search.find("\n  --min-zx IN3 --min-sx IN3 --min-ix IN4   least Zx"), std::string::npos);
    EXPECT_NE(search.find("\n  --max-depth IN       greatest overall depth\n"), std::string::npos);
}

} // namespace
} // namespace sp
