// The limit-state and design-input tables: what the check, its report and the JSON read.
#include "check/check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sp {
namespace {

// Each state's MnField must be "Mn_" plus its Word, so the word ltb gives Mn_ltb.
TEST(LimitStates, WordsAndFieldsAreThoseOfTheJson)
{
    std::set<std::string> words, fields;
    for (const TLimitStateInfo &state : kLimitStates) {
        words.insert(state.Word);
        fields.insert(state.MnField);
        EXPECT_EQ(std::string(state.MnField), std::string("Mn_") + state.Word);
        EXPECT_STREQ(LimitStateName(state.State), state.Word);
    }
    EXPECT_EQ(words, (std::set<std::string>{"yielding", "ltb", "flb", "tfy"}));
    // A set drops duplicates, so a size equal to kLimitStateCount means no two states share a
    // field.
    EXPECT_EQ(fields.size(), kLimitStateCount);
}

TEST(LimitStates, TheCheckTakesEachEquationFromTheTable)
{
    // F4 with a slender flange beyond Lr: the second form of each state.
    const TSection S = ComputeSection({16, 1.25, 60, 0.5, 12, 1});
    TDesignInputs in;
    // 40 ft is 480 in., chosen to lie beyond Lr, which the ASSERT below confirms.
    in.Lb = 40 * kInchesPerFoot;
    const TDesignCheck c = CheckDesign(S, in);
    ASSERT_EQ(c.section, TFlexureRules::F4);
    ASSERT_TRUE(c.Mn_states[TLimitState::LateralTorsionalBuckling]);
    ASSERT_GT(in.Lb, c.Lr);
    EXPECT_STREQ(c.equations[TLimitState::Yielding], "F4-1");
    EXPECT_STREQ(c.equations[TLimitState::LateralTorsionalBuckling], "F4-3");
    // An equation name is set exactly when that state has an Mn.
    for (const TLimitStateInfo &state : kLimitStates)
        EXPECT_EQ(c.equations[state.State] != nullptr, c.Mn_states[state.State].has_value()) << state.Word;
}

TEST(DesignInputs, OptionsColumnsAndFileKeysAreOneEach)
{
    std::set<std::string> options, columns, keys;
    for (const TDesignKeyInfo &input : kDesignInputs) {
        // insert(...).second is false on a duplicate, which names the repeated option.
        EXPECT_TRUE(options.insert(input.Option).second) << input.Option;
        EXPECT_TRUE(keys.insert(input.FileKey).second) << input.FileKey;
        // CsvColumn may be null, and those inputs are left out of the column check.
        if (input.CsvColumn) {
            EXPECT_TRUE(columns.insert(input.CsvColumn).second) << input.CsvColumn;
        }
        // A number sets one member; a choice none.
        EXPECT_EQ(input.Kind == TDesignValueKind::Number,
                  (input.Number != nullptr) != (input.OptionalNumber != nullptr))
            << input.Option;
    }
    // Every option is distinct, so this also counts the table's entries.
    EXPECT_EQ(options.size(), kDesignKeyCount);
}

TEST(DesignInputs, TheRangesAreTheOnesValidationReports)
{
    const TSection S = ComputeSection({14.7, 1.03, 14.7, 0.645, 12, 0.75});
    const struct {
        TDesignKey key;
        double typed;
        const char *message;
    } cases[] = {
        {TDesignKey::Fy, 0, "Fy must be greater than zero and at most 150 ksi (it is 0 ksi)"},
        {TDesignKey::Lb, 1000.25, "Lb must be from 0 to 1,000 ft (it is 1000.25 ft)"},
        {TDesignKey::Cb, 0.5, "Cb must be from 1 to 5 (it is 0.5)"},
        {TDesignKey::StiffenerSpacing, 0.5, "The stiffener spacing a must be from 1 to 1,000 in. (it is 0.5 in.)"},
    };
    for (const auto &c : cases) {
        const TDesignKeyInfo &input = DesignKeyInfo(c.key);
        ASSERT_TRUE(input.Range) << input.Option;
        TDesignInputs in;
        // The member pointer stores the typed value after InHeldUnit converts it to the held unit,
        // so the message can quote it back in the typed unit, as 1000.25 ft.
        if (input.Number)
            in.*input.Number = InHeldUnit(input.Quantity, c.typed);
        else
            in.*input.OptionalNumber = InHeldUnit(input.Quantity, c.typed);
        EXPECT_EQ(ValidateDesignInputs(S, in, TNumberFormat{".", ","}), c.message);
    }
}

} // namespace
} // namespace sp
