/*
 * Tests calculateWeeklyCheck, which fills a WeeklyCheckValues' tax deduction, medical aid and UIF
 * figures from its salary, bonus, age and day counts. It uses a Module1 for the annual tax and
 * returns a WeeklyRefusal. Each test builds a fresh Module1, and the calculation leaves figures
 * such as AnnualTaxableIncome in it, which one test reads back.
 */
#include "WeeklyCheckCalculation.h"
#include "Module1.h"
#include "ShownFigure.h"

#include <gtest/gtest.h>

namespace {

struct WeeklyCase
{
    const char *name;
    qint16 age;
    double salary, bonus, medical;
    int normal, thisWeek;
    const char *taxDeduction; // as sidbEdit1 shows it
};

// Working fewer days than the normal week raises the deduction: 436.92 for three of five days
// against 301.92 for five. The age-65 row shows medical aid counting and a larger rebate together,
// lowering the deduction to 167.31.
const WeeklyCase kCases[] = {
    {"full week", 40, 2000, 0, 0, 5, 5, "301.92"},
    {"three of five days", 40, 2000, 0, 0, 5, 3, "436.92"},
    {"seven of seven days", 40, 2000, 0, 0, 7, 7, "301.92"},
    // Below the rebate the week's share is negative and only the sum is floored.
    {"share below the rebate", 40, 400, 0, 0, 5, 5, "0.00"},
    {"negative share reduces the bonus tax", 40, 400, 5000, 0, 5, 5, "868.15"},
    {"medical aid ignored at 64", 64, 2000, 0, 300, 5, 5, "301.92"},
    {"medical aid and larger rebate at 65", 65, 2000, 0, 300, 5, 5, "167.31"},
};

class WeeklyCheckCalculationTest : public ::testing::TestWithParam<WeeklyCase>
{
};

TEST_P(WeeklyCheckCalculationTest, TaxDeduction)
{
    const WeeklyCase &c = GetParam();
    WeeklyCheckValues v;
    v.EmployeeAge = c.age;
    v.Salary = c.salary;
    v.BonusAmount = c.bonus;
    v.MedicalAid = c.medical;
    v.NormalWorkWeek = c.normal;
    v.ThisWorkWeek = c.thisWeek;
    Module1 module;
    ASSERT_EQ(calculateWeeklyCheck(v, SettingsValues(), module), WeeklyRefusal::None);
    EXPECT_EQ(formatFixed(v.TaxDeduction, 2), c.taxDeduction);
    // Under 65 the calculation clears MedicalAid to zero; from 65 it keeps the entered amount.
    EXPECT_EQ(v.MedicalAid, c.age < 65 ? 0 : c.medical);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeeklyCheckCalculationTest, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(WeeklyCheckCalculation, TheNegativeShareIsNotFlooredOnItsOwn)
{
    // Tax with the bonus 4644, without 3744: the share (3744 - 5400) / 52 is
    // taken off the bonus's 900.
    WeeklyCheckValues v;
    v.Salary = 400;
    v.BonusAmount = 5000;
    v.NormalWorkWeek = 5;
    v.ThisWorkWeek = 5;
    Module1 module;
    ASSERT_EQ(calculateWeeklyCheck(v, SettingsValues(), module), WeeklyRefusal::None);
    // The deduction is −1656 / 52 ≈ −31.85 added to 900, about 868.15, which is the figure of the
    // bonus row in kCases. The 20800 is 400 × 52.
    EXPECT_DOUBLE_EQ(v.TaxDeduction, (3744.0 - 5400) / 52 + 900);
    EXPECT_EQ(module.AnnualTaxableIncome, 20800);
}

TEST(WeeklyCheckCalculation, DayCountsThatMakeNoWeekAreRefusedAndChangeNothing)
{
    // Six days in a five-day week, and any days against a zero normal week, count as longer. Zero
    // days this week count as empty, even when the normal week is also zero. A refused call must
    // leave the earlier TaxDeduction and MedicalAid untouched, while an accepted one must give a
    // finite deduction.
    const struct
    {
        int normal, thisWeek;
        WeeklyRefusal refusal;
    } cases[] = {
        {5, 6, WeeklyRefusal::ThisWeekLonger},
        {0, 3, WeeklyRefusal::ThisWeekLonger},
        {5, 0, WeeklyRefusal::ThisWeekEmpty},
        {0, 0, WeeklyRefusal::ThisWeekEmpty},
        {5, 5, WeeklyRefusal::None},
        {1, 1, WeeklyRefusal::None},
    };
    for (const auto &c : cases) {
        WeeklyCheckValues v;
        v.Salary = 2000;
        v.MedicalAid = 300;
        v.TaxDeduction = 123;
        v.NormalWorkWeek = c.normal;
        v.ThisWorkWeek = c.thisWeek;
        Module1 module;
        EXPECT_EQ(calculateWeeklyCheck(v, SettingsValues(), module), c.refusal) << c.normal << "/" << c.thisWeek;
        if (c.refusal != WeeklyRefusal::None) {
            EXPECT_EQ(v.TaxDeduction, 123);
            EXPECT_EQ(v.MedicalAid, 300);
        } else {
            EXPECT_TRUE(std::isfinite(v.TaxDeduction));
        }
    }
}

TEST(WeeklyCheckCalculation, UifUsesTheWeeksPayAndTheWeeklyCeiling)
{
    SettingsValues settings;
    settings.EmployeeUIFPercent = 1;
    settings.EmployerUIFPercent = 1;
    settings.SkillsLevyPercent = 1;
    settings.UIFMonthlyLimit = 8099; // 1869 a week
    WeeklyCheckValues v;
    v.Salary = 2000;
    v.NormalWorkWeek = 5;
    v.ThisWorkWeek = 3;
    Module1 module;
    ASSERT_EQ(calculateWeeklyCheck(v, settings, module), WeeklyRefusal::None);
    // UIFRemuneration is the full 2000 salary even though only three of five days were worked.
    // Employee UIF is capped at the weekly ceiling, 1 % of 1869 = 18.69, while the levy stays 1 %
    // of 2000 with no cap.
    EXPECT_EQ(v.UifLevy.UIFRemuneration, 2000);
    EXPECT_EQ(formatFixed(v.UifLevy.EmployeeUIF, 2), "18.69");
    EXPECT_EQ(formatFixed(v.UifLevy.SkillsLevy, 2), "20.00");
}

} // namespace
