/*
 * Checks the UIF and skills-levy calculation. periodUIFLimit turns a monthly UIF ceiling into a
 * week's or a day's ceiling. calculateUifLevy splits pay into employee UIF, employer UIF and levy
 * under a SettingsValues and a CheckPeriod. Results are compared as two-decimal text from
 * formatFixed, so any figure that rounds to the same cents passes.
 */
#include "UifLevy.h"
#include "ShownFigure.h"

#include <gtest/gtest.h>

namespace {

// The expected figures are the monthly limit times 12 over 52 for a week and times 12 over 200 for
// a day. For example, 8099 × 12 / 52 = 1869 and 8099 × 12 / 200 = 485.94. A zero limit stays zero
// in every period.
TEST(PeriodUIFLimit, EachChecksCeilingFromTheMonthlyLimit)
{
    const struct
    {
        CheckPeriod period;
        double monthly, expected;
    } cases[] = {
        {CheckPeriod::Month, 8099, 8099},
        {CheckPeriod::Week, 8099, 1869},
        {CheckPeriod::Day, 8099, 485.94},
        {CheckPeriod::Month, 0, 0},
        {CheckPeriod::Week, 0, 0},
        {CheckPeriod::Day, 0, 0},
        {CheckPeriod::Week, 5200, 1200},
        {CheckPeriod::Day, 5000, 300},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(periodUIFLimit(c.period, c.monthly), c.expected) << c.monthly;
}

struct UifCase
{
    const char *name;
    CheckPeriod period;
    // pension and ra are taken off the pay for the levy but not for the UIF base, as the last two
    // cases show.
    double salary, bonus, travel, pension, ra;
    double limit;
    const char *employee, *employer, *levy; // as numMAns1, numMAns2 and numMAns3 show them
};

// Employee UIF 1 %, employer UIF 2 %, levy 1 % throughout.
const UifCase kCases[] = {
    {"month below the ceiling", CheckPeriod::Month, 5000, 0, 0, 0, 0, 8099, "50.00", "100.00", "50.00"},
    {"month at the ceiling", CheckPeriod::Month, 8099, 0, 0, 0, 0, 8099, "80.99", "161.98", "80.99"},
    {"month a rand above", CheckPeriod::Month, 8100, 0, 0, 0, 0, 8099, "80.99", "161.98", "81.00"},
    {"week below the ceiling", CheckPeriod::Week, 1000, 0, 0, 0, 0, 8099, "10.00", "20.00", "10.00"},
    {"week at the ceiling", CheckPeriod::Week, 1869, 0, 0, 0, 0, 8099, "18.69", "37.38", "18.69"},
    {"week above the ceiling", CheckPeriod::Week, 2500, 0, 0, 0, 0, 8099, "18.69", "37.38", "25.00"},
    {"day below the ceiling", CheckPeriod::Day, 400, 0, 0, 0, 0, 8099, "4.00", "8.00", "4.00"},
    {"day at the ceiling", CheckPeriod::Day, 485.94, 0, 0, 0, 0, 8099, "4.86", "9.72", "4.86"},
    {"day above the ceiling", CheckPeriod::Day, 600, 0, 0, 0, 0, 8099, "4.86", "9.72", "6.00"},
    {"zero ceiling keeps the levy", CheckPeriod::Month, 5000, 0, 0, 0, 0, 0, "0.00", "0.00", "50.00"},
    {"bonus and half the travel allowance count", CheckPeriod::Month, 1000, 500, 300, 0, 0, 8099, "16.50", "33.00",
        "16.50"},
    {"contributions above the pay give a negative levy", CheckPeriod::Month, 1000, 0, 0, 800, 400, 8099, "10.00",
        "20.00", "-2.00"},
    {"contributions do not lower the UIF base", CheckPeriod::Week, 3000, 0, 0, 1000, 500, 8099, "18.69", "37.38",
        "15.00"},
};

class UifLevyTest : public ::testing::TestWithParam<UifCase>
{
};

TEST_P(UifLevyTest, ContributionsAndLevy)
{
    const UifCase &c = GetParam();
    SettingsValues settings;
    settings.EmployeeUIFPercent = 1;
    settings.EmployerUIFPercent = 2;
    settings.SkillsLevyPercent = 1;
    settings.UIFMonthlyLimit = c.limit;
    // The levy works on pay less contributions and has no cap. For example, 1000 salary, 800
    // pension and 400 ra give (1000 − 1200) × 1 % = −2.00, while UIF stays 1 % of 1000. The bonus
    // case counts 1000 + 500 + 300 / 2 = 1650.
    const UifLevyResult r = calculateUifLevy({c.salary, c.bonus, c.travel, c.pension, c.ra}, settings, c.period);
    EXPECT_EQ(formatFixed(r.EmployeeUIF, 2), c.employee);
    EXPECT_EQ(formatFixed(r.EmployerUIF, 2), c.employer);
    EXPECT_EQ(formatFixed(r.SkillsLevy, 2), c.levy);
}

INSTANTIATE_TEST_SUITE_P(Cases, UifLevyTest, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so every other character becomes
    // an underscore, spaces included. The cast keeps bytes above 127 from reaching isalnum as
    // negative values.
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(UifLevy, TheCeilingCapsOnlyAboveIt)
{
    SettingsValues settings;
    settings.EmployeeUIFPercent = 1;
    settings.UIFMonthlyLimit = 8099;
    // The base is the lesser of pay and ceiling, fractions of a rand included: 8098.5 is kept,
    // while 8099.5 is cut to 8099.
    EXPECT_EQ(calculateUifLevy({8099, 0, 0, 0, 0}, settings, CheckPeriod::Month).UIFBase, 8099);
    EXPECT_EQ(calculateUifLevy({8098.5, 0, 0, 0, 0}, settings, CheckPeriod::Month).UIFBase, 8098.5);
    EXPECT_EQ(calculateUifLevy({8099.5, 0, 0, 0, 0}, settings, CheckPeriod::Month).UIFBase, 8099);
}

} // namespace
