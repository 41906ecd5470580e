/*
 * Checks the figure formatter behind every shown amount. It writes fixed decimals, rounded half
 * away from zero on the fifteen significant digits a spreadsheet keeps, with optional space
 * grouping and a round-down cut. It gives empty text for non-finite values and for magnitudes of
 * 1e15 and up. shownValue must give the number its text stands for. A slow string-based reference
 * built from printf's digits is compared with it on many random values, both spread over
 * magnitudes and packed around half-cent points.
 */
#include "ShownFigure.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace figures;

namespace {

std::string written(double value, FigureFormat format = {})
{
    // writeFigure fills the buffer and returns the length it wrote.
    char text[FigureTextCapacity];
    return std::string(text, writeFigure(value, format, text));
}

// A slow, plain reference: the value as a spreadsheet holds it (15
// significant digits, written out in full), rounded half away from zero on
// its digits.
std::string referenceText(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return std::string();
    char buffer[64];
    // "%.14e" writes one digit, a point and fourteen more, so the fifteen digits are buffer[0] and
    // buffer[2..15], and the exponent follows the 'e'. For 2.675 the digits are 267500000000000
    // with exponent 0. At two decimals number becomes "267" and the next digit is 5, so it rounds
    // to 2.68.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string significant = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    const int exponent = std::atoi(buffer + 17);
    // The fifteen digits written out with their point, zeros where needed.
    std::string digits;
    if (exponent >= 0) {
        // Forty zeros cover the longest need: an exponent up to 14, then three decimals and the
        // rounding digit.
        std::string padded = significant + std::string(40, '0');
        digits = padded.substr(0, exponent + 1) + '.' + padded.substr(exponent + 1);
    } else {
        digits = "0." + std::string(-exponent - 1, '0') + significant + std::string(40, '0');
    }
    const std::size_t point = digits.find('.');
    std::string number = digits.substr(0, point) + digits.substr(point + 1, decimals);
    if (digits[point + 1 + decimals] >= '5') {
        int i = static_cast<int>(number.size()) - 1;
        // The carry runs through trailing nines: 9.995 at two decimals turns "999" into "1000",
        // read as 10.00.
        while (i >= 0 && number[i] == '9')
            number[i--] = '0';
        if (i < 0)
            number.insert(number.begin(), '1');
        else
            ++number[i];
    }
    std::string text = number.substr(0, number.size() - decimals);
    if (decimals > 0)
        text += '.' + number.substr(number.size() - decimals);
    // The minus goes in only if a nonzero digit survives, so -0.004 reads 0.00, not -0.00.
    if (value < 0 && number.find_first_not_of('0') != std::string::npos)
        text.insert(text.begin(), '-');
    return text;
}

} // namespace

TEST(ShownFigure, RoundsTheValueAsASpreadsheetShowsItHalfAwayFromZero)
{
    // 2.675 and 0.125 are halves once read to fifteen digits, so both round up. 999 999 999 999
    // 999.9 is still below 1e15, so it shows, carried to sixteen whole digits.
    const struct
    {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {5400, 2, "5400.00"},
        {2685.2459, 2, "2685.25"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {2.675, 2, "2.68"},
        {9.995, 2, "10.00"},
        {9.9951, 2, "10.00"},
        {-0.001, 2, "0.00"},
        {-0.004, 2, "0.00"},
        {0.5, 3, "0.500"},
        {148.4, 1, "148.4"},
        {99999999.999, 2, "100000000.00"},
        {99999999999999.9, 2, "99999999999999.90"},
        {999999999999999.9, 2, "1000000000000000.00"},
        {4.9e-324, 2, "0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
}

TEST(ShownFigure, NeverShowsInfinityOrNan)
{
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 2), "");
    EXPECT_EQ(formatFixed(std::nan(""), 2), "");
    EXPECT_EQ(formatFixed(1e300, 2), "");
    // 1e15 itself is the first magnitude refused, in either sign.
    EXPECT_EQ(formatFixed(1e15, 2), "");
    EXPECT_EQ(formatFixed(-1e15, 2), "");
}

TEST(ShownFigure, GroupsThousandsWithSpaces)
{
    EXPECT_EQ(formatGrouped(1234567.891, 2), "1 234 567.89");
    EXPECT_EQ(formatGrouped(-123456, 2), "-123 456.00");
    EXPECT_EQ(formatGrouped(999, 0), "999");
    EXPECT_EQ(formatGrouped(999.5, 0), "1 000");
    EXPECT_EQ(formatGrouped(99999999999999.9, 2), "99 999 999 999 999.90");
    EXPECT_EQ(formatGrouped(0, 0), "0");
    EXPECT_EQ(formatGrouped(12, 2), "12.00");
    EXPECT_EQ(formatGrouped(100, 0), "100");
    EXPECT_EQ(formatGrouped(1000, 0), "1 000");
    EXPECT_EQ(formatGrouped(10000000000, 0), "10 000 000 000");
    // The R/A explanation's shape: only the last nine whole digits grouped.
    const FigureFormat lastNine {2, Grouping::LastNineDigitsGrouped, Cut::Nearest};
    EXPECT_EQ(written(123.4, lastNine), "123.40");
    EXPECT_EQ(written(1234, lastNine), "1 234.00");
    EXPECT_EQ(written(123456789, lastNine), "123 456 789.00");
    EXPECT_EQ(written(1234567890, lastNine), "1234 567 890.00");
    EXPECT_EQ(written(-98765432101.5, lastNine), "-98765 432 101.50");
}

TEST(ShownFigure, RoundsDownWhereTheRuleSaysSo)
{
    const FigureFormat wholeDown {0, Grouping::Plain, Cut::Down};
    // The product comes out as a double just below 43 200, and Cut::Down keeps 43199, while an
    // exact 43 200 stays whole. Down goes toward minus infinity, so −0.5 gives −1.
    EXPECT_EQ(written(0.018 * 12 * 200000, wholeDown), "43199");
    EXPECT_EQ(written(43200, wholeDown), "43200");
    EXPECT_EQ(written(-0.5, wholeDown), "-1");
    EXPECT_EQ(written(-3, wholeDown), "-3");
    EXPECT_EQ(written(0.999, {2, Grouping::Grouped, Cut::Down}), "0.99");
    EXPECT_EQ(shownValue(0.018 * 12 * 200000, wholeDown), 43199);
}

TEST(ShownFigure, ShownValueIsTheNumberOfTheText)
{
    for (const double value : {0.125, -0.125, 2685.2459, 12345.675, 1e-9, 99999999.995})
        EXPECT_EQ(shownValue(value, {2}), std::stod(written(value, {2}))) << value;
    EXPECT_TRUE(std::isnan(shownValue(std::nan(""), {2})));
}

// Values already at their decimals take a short way to the number shown;
// it must be the number of the text all the same, for them, for their
// neighbouring doubles and for values with a decimal more, at every size.
TEST(ShownFigure, ShownValueIsTheNumberOfTheTextForManyValues)
{
    static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
    std::mt19937_64 random(28);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::uniform_int_distribution<int> extra(0, 1);
    std::uniform_int_distribution<int> digits(1, 15);
    for (int i = 0; i < 300000; ++i) {
        // held is shown or shown + 1 decimals, so a value either sits exactly on the shown
        // decimals or has one more to round; units have 1 to 15 digits.
        const int shown = decimals(random);
        const int held = shown + extra(random);
        const auto units
            = static_cast<double>(random() % static_cast<std::uint64_t>(kPowers[0] * std::pow(10.0, digits(random))));
        const double value = (random() % 2 ? -units : units) / kPowers[held];
        // The doubles one step either side probe the edges of the short way.
        for (const double near : {value, std::nextafter(value, 1e300), std::nextafter(value, -1e300)}) {
            const std::string text = written(near, {shown});
            if (text.empty())
                continue;
            const double number = shownValue(near, {shown});
            ASSERT_EQ(number, std::stod(text)) << near << " to " << shown;
            // The sign must match as well: a value whose text has no minus, such as one showing
            // 0.00, must give +0 rather than −0.
            ASSERT_EQ(std::signbit(number), std::signbit(std::stod(text))) << near << " to " << shown;
        }
    }
}

// Half a cent rounds up as people count it, though the double holding it may
// lie a hair below; a value truly below the half stays down.
TEST(ShownFigure, HalfACentRoundsAwayFromZero)
{
    // 105.0049999999999 has sixteen significant digits and reads as 105.005 to fifteen, so it
    // rounds up. 105.004999999999 has only fifteen and stays at 105.00.
    const struct
    {
        double value;
        int decimals;
        const char *text;
    } cases[] = {
        {105.005, 2, "105.01"},
        {10500.50 * 1 / 100, 2, "105.01"},
        {2420.925, 2, "2420.93"},
        {123.455, 2, "123.46"},
        {20.005, 2, "20.01"},
        {-0.005, 2, "-0.01"},
        {0.005, 2, "0.01"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.01"},
        {-2420.925, 2, "-2420.93"},
        {1234567.125, 2, "1234567.13"},
        {12345678901.005, 2, "12345678901.01"},
        {99999999999.995, 2, "100000000000.00"},
        {0.45, 0, "0"},
        {0.5, 0, "1"},
        {148.45, 1, "148.5"},
        {105.00499999999, 2, "105.00"},
        {105.004999999999, 2, "105.00"},
        // Beyond the fifteenth digit a spreadsheet sees the half.
        {105.0049999999999, 2, "105.01"},
        {2420.9249999999, 2, "2420.92"},
        {0.004999999999999, 2, "0.00"},
        {-0.004999999999999, 2, "0.00"},
        {0.0001, 3, "0.000"},
        {0.0005, 3, "0.001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(written(c.value, {c.decimals}), c.text) << c.value;
    // shownValue returns the same rounded halves as numbers, keeping the minus on −0.01.
    EXPECT_EQ(shownValue(105.005, {2}), 105.01);
    EXPECT_EQ(shownValue(-0.005, {2}), -0.01);
    EXPECT_EQ(formatGrouped(2420.925, 2), "2 420.93");
}

// The integer working must agree with the digit-by-digit reference, above all
// right on and beside the halfway points where rounding decides.
TEST(ShownFigure, AgreesWithTheDecimalExpansionOnManyValues)
{
    std::mt19937_64 random(20030301);
    std::uniform_real_distribution<double> magnitude(-3, 14.9);
    std::uniform_int_distribution<int> cents(-1000000, 1000000);
    std::uniform_int_distribution<int> ulps(-2, 2);
    for (int i = 0; i < 200000; ++i) {
        double value;
        // Even cases spread over magnitudes from 10^-3 to just under 10^15, every other one
        // negative. Odd cases are half-cents between about −10 000 and 10 000, each moved up to
        // two doubles either way, right where rounding turns.
        if (i % 2 == 0) {
            value = std::pow(10.0, magnitude(random)) * (i % 4 == 0 ? -1 : 1);
        } else {
            value = (cents(random) + 0.5) / 100;
            for (int step = ulps(random); step != 0; step += step > 0 ? -1 : 1)
                value = std::nextafter(value, step > 0 ? 1e300 : -1e300);
        }
        for (const int decimals : {0, 1, 2, 3})
            ASSERT_EQ(written(value, {decimals}), referenceText(value, decimals))
                << "value " << value << " decimals " << decimals;
    }
}
