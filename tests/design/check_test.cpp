/*
 * Checks that the name functions give the short words of the check's JSON object for one flexure
 * rule set, element class and limit state.
 */
#include "design/check.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TEST(CheckNames, WordsOfTheJsonObject)
{
    EXPECT_STREQ(FlexureRulesName(TFlexureRules::F4), "F4");
    EXPECT_STREQ(ElementClassName(TElementClass::Noncompact), "noncompact");
    EXPECT_STREQ(LimitStateName(TLimitState::LateralTorsionalBuckling), "ltb");
}

} // namespace
} // namespace sp
