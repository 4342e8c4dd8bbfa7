/*
 * Checks the text that the batch, search CSV, JSON and table writers produce against exact
 * strings. The batch test builds one design check and writes the same row twice, with and without
 * the check, so the head and the row must agree in cell count either way. A fixture holds one
 * search hit and its requirements. Each writer then shows which columns the requirements add:
 * MinZx adds Zx, the method picks phiMn or Mn_over_omega, and a girder swaps both for ratio and
 * governs.
 */
#include "formats/csv.h"
#include "formats/json.h"
#include "formats/text.h"

#include "examplegirder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sp {
namespace {

// Counts cells as commas plus one, so a cell holding a comma would be miscounted; "a,b\n" gives 2.
std::size_t Cells(const std::string &line) { return std::count(line.begin(), line.end(), ',') + 1; }

TEST(BatchCsv, EveryRowHasAsManyCellsAsTheHead)
{
    const TSection S = test::ExampleSection();
    TDesignInputs inputs;
    inputs.Lb = 240;
    // The check is needed even for the pass without it, because CheckDemands below always
    // dereferences it.
    const TDesignCheckOutcome outcome = RunDesignCheck(S, inputs, TNumberFormat{".", ""});
    ASSERT_TRUE(outcome.Check) << outcome.Error;
    // Both head variants are written, so the optional check columns cannot drift out of step with
    // the row that matches them.
    for (const bool withCheck : {false, true}) {
        SCOPED_TRACE(withCheck);
        const std::string head = BatchCsvHead(withCheck);
        ASSERT_EQ(head.back(), '\n');
        EXPECT_EQ(head.rfind("line,bfc,tfc,bft,tft,hw,tw,d,", 0), 0u) << head;
        EXPECT_EQ(head.find(",check_") != std::string::npos, withCheck);
        // WriteBatchCsvRow writes into kBatchCsvRowRoom bytes and returns the end of what it
        // wrote; the resize below trims the unused room so back() and Cells see only the row.
        std::string row(kBatchCsvRowRoom, '\0');
        const std::optional<TDesignCheck> check = withCheck ? outcome.Check : std::nullopt;
        // The demands come from the check in both passes, so only the check columns differ between
        // them.
        char *end = WriteBatchCsvRow(row.data(), 42, S, check, CheckDemands(*outcome.Check, inputs));
        row.resize(static_cast<std::size_t>(end - row.data()));
        ASSERT_EQ(row.back(), '\n');
        // The row opens with the line number 42 passed above, then the plate values in the head's
        // order: bfc 14.7, tfc 1.03, bft 12, tft 0.75, hw 14.7, tw 0.645.
        EXPECT_EQ(row.rfind("42,14.7,1.03,12,0.75,14.7,0.645,", 0), 0u) << row;
        EXPECT_EQ(Cells(row), Cells(head)) << head << row;
    }
}

// One hit of the search, its values chosen to show each writer's rounding and words.
struct SearchFixture : ::testing::Test {
    TSearchResult result;
    TSearchRequirements requirements;
    // Moment 18000 is in kip-in.; the table divides it by 12 and shows 1,500.0 kip-ft.
    SearchFixture()
    {
        TSearchHit hit;
        hit.bfc = 12, hit.tfc = 0.75, hit.hw = 40, hit.tw = 0.3125, hit.bft = 12, hit.tft = 0.75;
        hit.d = 41.5, hit.weight = 103.8, hit.Zx = 1234.4, hit.Moment = 18000;
        result.Hits = {hit};
        // Evaluated and Combinations reach only the table's first line and the JSON count, never a
        // CSV cell.
        result.Evaluated = 1500;
        result.Combinations = 2500000;
        // With both limits set under the default method, the CSV gains the Zx and phiMn columns.
        requirements.MinZx = 1000;
        requirements.MinMoment = 12000;
    }
};

TEST_F(SearchFixture, CsvNamesTheColumnsTheRequirementsAsked)
{
    EXPECT_EQ(SearchCsv(result, requirements), "bfc,tfc,hw,tw,bft,tft,d,weight,Zx,phiMn\n"
                                               "12,0.75,40,0.3125,12,0.75,41.5,103.8,1234.4,18000\n");
    // Switching to ASD renames the moment column, and dropping MinZx drops Zx; an empty result
    // still writes the head line.
    requirements.Design.Method = TDesignMethod::Asd;
    requirements.MinZx.reset();
    EXPECT_EQ(SearchCsv(TSearchResult{}, requirements), "bfc,tfc,hw,tw,bft,tft,d,weight,Mn_over_omega\n");
}

TEST_F(SearchFixture, JsonHoldsTheCountAndOneObjectPerHit)
{
    EXPECT_EQ(
        SearchJson(result, requirements),
        "{\n  \"evaluated\": 1500,\n  \"results\": [\n    {\"bfc\": 12, \"tfc\": 0.75, \"hw\": 40, \"tw\": 0.3125, "
        "\"bft\": 12, \"tft\": 0.75, \"d\": 41.5, \"weight\": 103.8, \"Zx\": 1234.4, \"phiMn\": 18000}\n  ]\n}\n");
    // An empty result writes a zero count and an empty array, not a missing key.
    EXPECT_EQ(SearchJson(TSearchResult{}, requirements), "{\n  \"evaluated\": 0,\n  \"results\": []\n}\n");
}

TEST_F(SearchFixture, TableGivesTheMomentInKipFeet)
{
    // The table groups counts and Zx with thousands separators, rounds Zx 1234.4 to 1,234, and
    // prints every plate size and d to four decimals.
    EXPECT_EQ(SearchTable(result, requirements),
              "Lightest girders (1 of 2,500,000 combinations, 1,500 evaluated)\n\n"
              " 1. 103.8 lb/ft  flange 12.0000 x 0.7500, web 40.0000 x 0.3125, flange 12.0000 x 0.7500, d = 41.5000 "
              "in.\n"
              "    Zx = 1,234 in.3    phiMn = 1,500.0 kip-ft\n");
}

TEST_F(SearchFixture, AGirderAddsItsRatioAndWhatGovernsIt)
{
    // Clearing the requirements leaves the girder alone to choose the columns: Zx and the moment
    // column go, and ratio and governs come in.
    requirements = {};
    TGirderInputs girder;
    girder.Span = 60;
    girder.Live = 2;
    girder.Points = {{20, 20, 30}};
    girder.Braces = {40, 20};
    requirements.Girder = girder;
    result.Hits[0].GirderRatio = 0.9876;
    result.Hits[0].GirderGoverns = "deflection";
    EXPECT_EQ(SearchCsv(result, requirements), "bfc,tfc,hw,tw,bft,tft,d,weight,ratio,governs\n"
                                               "12,0.75,40,0.3125,12,0.75,41.5,103.8,0.9876,deflection\n");
    EXPECT_EQ(
        SearchJson(result, requirements),
        "{\n  \"evaluated\": 1500,\n  \"results\": [\n    {\"bfc\": 12, \"tfc\": 0.75, \"hw\": 40, \"tw\": 0.3125, "
        "\"bft\": 12, \"tft\": 0.75, \"d\": 41.5, \"weight\": 103.8, \"ratio\": 0.9876, \"governs\": "
        "\"deflection\"}\n  ]\n}\n");
    // The table restates the girder inputs, filling the unset ones (dead load 0, Fy 50, LRFD). The
    // braces given as 40 and 20 are listed in order after the supports, and the ratio 0.9876 is
    // shown rounded to 0.99.
    EXPECT_EQ(SearchTable(result, requirements),
              "Lightest girders (1 of 2,500,000 combinations, 1,500 evaluated)\n\n"
              "For the girder:\n"
              "  Span L (ft) = 60.00\n"
              "  Uniform dead load wD (kip/ft) = 0.000\n"
              "  Uniform live load wL (kip/ft) = 2.000\n"
              "  Point loads (x ft: PD, PL kips):\n"
              "    1. x = 20.00: PD = 20.00, PL = 30.00\n"
              "  Compression flange braced at (ft) = supports; 20.00; 40.00\n"
              "  Deflection limits = L/360 (live load), L/240 (dead plus live load)\n"
              "  Fy (ksi) = 50.00\n"
              "  Stiffener spacing a (in.) = none\n"
              "  Tension field action = not chosen\n"
              "  Method = LRFD\n\n"
              " 1. 103.8 lb/ft  flange 12.0000 x 0.7500, web 40.0000 x 0.3125, flange 12.0000 x 0.7500, d = 41.5000 "
              "in.\n"
              "    girder ratio = 0.99 (deflection)\n");
}

} // namespace
} // namespace sp
