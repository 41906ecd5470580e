/*
 * Checks the text of the R/A explanation lines. Amounts are grouped in threes with spaces and no
 * leading blanks. The limit A line writes 3 500 less the pension, putting a split-off minus before
 * the R when the result is negative. The limit C line shows 15 % of an income.
 */
#include "RAExplanationLines.h"

#include <gtest/gtest.h>

using namespace raexplanation;

TEST(RAExplanationLines, PatternAmountGroupsWithoutLeadingBlanks)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0, "0.00"},
        {5, "5.00"},
        {1000, "1 000.00"},
        {16821.6, "16 821.60"},
        {120000, "120 000.00"},
        {1234567.5, "1 234 567.50"},
        {123456789.125, "123 456 789.13"},
        // Digits beyond the pattern's nine stand in front of its first group.
        {1234567890, "1234 567 890.00"},
        {-2500, "-2 500.00"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(patternAmount(c.value), c.text) << c.value;
    }
}

TEST(RAExplanationLines, LimitALineSignFollowsThePension)
{
    // A negative result reads "- R13 321.60"; a zero result has no sign.
    EXPECT_EQ(limitALine(16821.6, -13321.6), "ie: R 3 500 - R16 821.60 = - R13 321.60");
    EXPECT_EQ(limitALine(1000, 2500), "ie: R 3 500 - R1 000.00 = R2 500.00");
    EXPECT_EQ(limitALine(3500, 0), "ie: R 3 500 - R3 500.00 = R0.00");
    EXPECT_EQ(limitALine(0, 0), "ie: R 3 500 - R0.00 = R0.00");
}

TEST(RAExplanationLines, LimitCLine)
{
    EXPECT_EQ(limitCLine(120000, 18000), "ie: R 120 000.00 X 15% = R18 000.00");
    EXPECT_EQ(limitCLine(21600, 3240), "ie: R 21 600.00 X 15% = R3 240.00");
    EXPECT_EQ(limitCLine(0, 0), "ie: R 0.00 X 15% = R0.00");
}
