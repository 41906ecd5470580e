/*
 * Checks calculateDailyCheck on one day's pay with default settings, comparing TaxDeduction as
 * formatted to two decimals. The rows and the standalone tests bear out a year of 261 days: salary
 * 100 gives AnnualTaxableIncome 26100. The tax on the day's pay is (annual tax - rebate) / 261,
 * which may be negative. The full bonus tax is added to it, and only the sum is floored. Medical
 * aid is cleared below 65. The UIF ceiling assumes 200 working days a year.
 */
#include "DailyCheckCalculation.h"
#include "Module1.h"
#include "ShownFigure.h"

#include <gtest/gtest.h>

namespace {

struct DailyCase
{
    const char *name;
    qint16 age;
    double salary, fees, bonus, travel, medical;
    const char *taxDeduction; // as sidbEdit2 shows it
};

const DailyCase kCases[] = {
    {"a day's salary", 40, 400, 0, 0, 0, 0, "60.54"},
    // Below the rebate the day's share is negative and only the sum is floored.
    {"share below the rebate", 40, 100, 0, 0, 0, 0, "0.00"},
    {"negative share reduces the bonus tax", 40, 100, 0, 1000, 0, 0, "177.31"},
    {"medical aid ignored at 64", 64, 400, 0, 0, 0, 20, "60.54"},
    {"medical aid and larger rebate at 65", 65, 400, 0, 0, 0, 20, "43.66"},
    {"fees and half the travel allowance", 40, 300, 50, 0, 200, 0, "74.46"},
};

class DailyCheckCalculationTest : public ::testing::TestWithParam<DailyCase>
{
};

TEST_P(DailyCheckCalculationTest, TaxDeduction)
{
    const DailyCase &c = GetParam();
    DailyCheckValues v;
    v.EmployeeAge = c.age;
    v.Salary = c.salary;
    v.FeesCommission = c.fees;
    v.BonusAmount = c.bonus;
    v.TravelAllowance = c.travel;
    v.MedicalAid = c.medical;
    Module1 module;
    calculateDailyCheck(v, SettingsValues(), module);
    EXPECT_EQ(formatFixed(v.TaxDeduction, 2), c.taxDeduction);
    EXPECT_EQ(v.MedicalAid, c.age < 65 ? 0 : c.medical);
}

// gtest names allow only letters, digits and underscores, so every other character in a row name
// becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, DailyCheckCalculationTest, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(DailyCheckCalculation, TheNegativeShareIsNotFlooredOnItsOwn)
{
    // Tax with the bonus 4878, without 4698.
    DailyCheckValues v;
    v.Salary = 100;
    v.BonusAmount = 1000;
    Module1 module;
    calculateDailyCheck(v, SettingsValues(), module);
    // The day's share (4698 - 5400) / 261 is about -2.69, and adding the bonus tax 4878 - 4698 =
    // 180 gives about 177.31 without the share being clamped at 0 first.
    EXPECT_DOUBLE_EQ(v.TaxDeduction, (4698.0 - 5400) / 261 + 180);
    EXPECT_EQ(module.AnnualTaxableIncome, 26100);
}

TEST(DailyCheckCalculation, UifCeilingCountsTwoHundredDaysAYear)
{
    SettingsValues settings;
    settings.EmployeeUIFPercent = 1;
    settings.EmployerUIFPercent = 2;
    settings.SkillsLevyPercent = 1;
    settings.UIFMonthlyLimit = 8099; // 485.94 a day
    DailyCheckValues v;
    v.Salary = 500;
    Module1 module;
    calculateDailyCheck(v, settings, module);
    // The monthly limit over 200 days a year: 8099 * 12 / 200 = 485.94.
    EXPECT_DOUBLE_EQ(v.UifLevy.UIFBase, 485.94);
    EXPECT_EQ(formatFixed(v.UifLevy.EmployeeUIF, 2), "4.86");
    EXPECT_EQ(formatFixed(v.UifLevy.EmployerUIF, 2), "9.72");
    // UIF is 1 % and 2 % of the capped 485.94, but the levy is 1 % of the full 500.
    EXPECT_EQ(formatFixed(v.UifLevy.SkillsLevy, 2), "5.00");
}

} // namespace
