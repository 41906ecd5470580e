/*
 * Checks the text formatFixed and formatGrouped make from a double: a fixed count of decimals,
 * empty text for values that can't be shown, and thousands grouped with blanks.
 */
#include "NumberFormat.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

// The stored binary value is what gets rounded, so 2.675 and 9.995, held just below that spelling,
// give 2.67 and 9.99; -0.001 rounds to zero and loses its sign.
TEST(NumberFormat, RoundsTheExactValueHalfAwayFromZero)
{
    const struct
    {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {0, 2, "0.00"},
        {5400, 2, "5400.00"},
        {2685.2459, 2, "2685.25"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.675, 2, "2.67"},
        {9.995, 2, "9.99"},
        {9.9951, 2, "10.00"},
        {-0.001, 2, "0.00"},
        {0.5, 3, "0.500"},
        {99999999.999, 2, "100000000.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberFormat, NeverShowsInfinityOrNan)
{
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(formatFixed(std::nan(""), 2), "");
    // 1e300 is finite, yet it still gives empty text.
    EXPECT_EQ(formatFixed(1e300, 2), "");
}

TEST(NumberFormat, GroupsThousandsWithSpaces)
{
    EXPECT_EQ(formatGrouped(1234567.891, 2), "1 234 567.89");
    EXPECT_EQ(formatGrouped(-123456, 2), "-123 456.00");
    EXPECT_EQ(formatGrouped(999, 0), "999");
}
