/*
 * Checks calculateMonthlyCheck, which returns a MonthlyRefusal and computes only when it is None.
 * A period inside one calendar month scales the pay by the days it covers out of that month's
 * days. For example, a full month of 10000 gives 120000 a year and 20200 of tax, which is 1683.33
 * a month. A refused period must leave every output and Module1 untouched. The tests also fix
 * daysInMonthOf, the UIF and levy bases, and wholeRandTaxableTravel's rounding of half the travel
 * allowance.
 */
#include "MonthlyCheckCalculation.h"
#include "IncomeTaxScale.h"
#include "Module1.h"
#include "ShownFigure.h"
#include "TaxYear.h"

#include <gtest/gtest.h>

namespace {

// Converts a calendar date to the tax-year day number used for StartDate and EndDate.
int day(int d, int m, int y)
{
    return taxrules::dayNumberFromDate(QDate(y, m, d));
}

struct MonthlyCase
{
    const char *name;
    qint16 age;
    double salary, fees, bonus, travel, medical, pension, ra;
    int start, end;
    // Two rows show the deductions: 12000 - 1500 pension - 500 R/A leaves 10000 and the full-month
    // 1683.33. Fees of 5000 alone give 60000 a year, a tax of 5400 after the rebate, and 450 a
    // month.
    const char *taxDeduction; // as numMAns shows it
};

const MonthlyCase kCases[] = {
    {"full month", 40, 10000, 0, 0, 0, 0, 0, 0, day(1, 3, 2003), day(31, 3, 2003), "1683.33"},
    {"second half of March", 40, 10000, 0, 0, 0, 0, 0, 0, day(16, 3, 2003), day(31, 3, 2003), "2587.10"},
    {"one day", 40, 1000, 0, 0, 0, 0, 0, 0, day(10, 3, 2003), day(10, 3, 2003), "310.48"},
    {"all of February counts 29 days", 40, 10000, 0, 0, 0, 0, 0, 0, day(1, 2, 2004), day(29, 2, 2004), "1683.33"},
    {"half of February", 40, 10000, 0, 0, 0, 0, 0, 0, day(1, 2, 2004), day(15, 2, 2004), "2584.48"},
    {"half of April counts 30 days", 40, 10000, 0, 0, 0, 0, 0, 0, day(1, 4, 2003), day(15, 4, 2003), "2625.00"},
    {"half of November", 40, 10000, 0, 0, 0, 0, 0, 0, day(1, 11, 2003), day(15, 11, 2003), "2625.00"},
    {"medical aid ignored at 64", 64, 10000, 0, 0, 0, 500, 0, 0, day(1, 3, 2003), day(31, 3, 2003), "1683.33"},
    {"medical aid and larger rebate at 65", 65, 10000, 0, 0, 0, 500, 0, 0, day(1, 3, 2003), day(31, 3, 2003),
        "1275.00"},
    {"bonus over a salary below the rebate", 40, 2000, 0, 10000, 0, 0, 0, 0, day(1, 3, 2003), day(31, 3, 2003),
        "720.00"},
    {"half the travel allowance is taxed", 40, 10000, 0, 0, 1001, 0, 0, 0, day(1, 3, 2003), day(31, 3, 2003),
        "1833.48"},
    {"fees alone", 40, 0, 5000, 0, 0, 0, 0, 0, day(1, 3, 2003), day(31, 3, 2003), "450.00"},
    {"negative pay gives 0", 40, -1000, 0, 0, 0, 0, 0, 0, day(1, 3, 2003), day(31, 3, 2003), "0.00"},
    {"pension and R/A reduce the income", 40, 12000, 0, 0, 0, 0, 1500, 500, day(1, 3, 2003), day(31, 3, 2003),
        "1683.33"},
};

class MonthlyCheckCalculationTest : public ::testing::TestWithParam<MonthlyCase>
{
};

TEST_P(MonthlyCheckCalculationTest, TaxDeduction)
{
    const MonthlyCase &c = GetParam();
    MonthlyCheckValues v;
    v.EmployeeAge = c.age;
    v.Salary = c.salary;
    v.FeesCommission = c.fees;
    v.BonusAmount = c.bonus;
    v.TravelAllowance = c.travel;
    v.MedicalAid = c.medical;
    v.PensionContributions = c.pension;
    v.RAContributions = c.ra;
    v.StartDate = c.start;
    v.EndDate = c.end;
    Module1 module;
    // ASSERT rather than EXPECT, because the remaining checks mean nothing if the period was
    // refused.
    ASSERT_EQ(calculateMonthlyCheck(v, SettingsValues(), module), MonthlyRefusal::None);
    EXPECT_EQ(formatFixed(v.TaxDeduction, 2), c.taxDeduction);
    // Exact equality with half the allowance, before any rounding for display.
    EXPECT_EQ(v.TaxableTravelAllowance, c.travel * 0.5);
    // Medical aid counts only from 65; below it the held value is cleared.
    EXPECT_EQ(v.MedicalAid, c.age < 65 ? 0 : c.medical);
    // The second call to the scale was the one without the bonus.
    EXPECT_EQ(module.AnnualTax, taxrules::incomeTaxBeforeRebates(module.AnnualTaxableIncome));
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthlyCheckCalculationTest, ::testing::ValuesIn(kCases), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(MonthlyCheckCalculation, DaysInTheMonthOfTheStartDate)
{
    const std::pair<int, int> months[]
        = {{3, 31}, {4, 30}, {5, 31}, {6, 30}, {7, 31}, {8, 31}, {9, 30}, {10, 31}, {11, 30}, {12, 31}};
    for (const auto &[month, days] : months)
        EXPECT_EQ(daysInMonthOf(day(15, month, 2003)), days) << month;
    // The months after December fall in 2004 here, a leap year, so February has 29 days.
    EXPECT_EQ(daysInMonthOf(day(15, 1, 2004)), 31);
    EXPECT_EQ(daysInMonthOf(day(15, 2, 2004)), 29);
}

TEST(MonthlyCheckCalculation, RefusedPeriodsChangeNothing)
{
    const struct
    {
        int start, end;
        MonthlyRefusal refusal;
    } cases[] = {
        {day(1, 4, 2003), day(5, 5, 2003), MonthlyRefusal::DifferentMonths},
        {day(31, 3, 2003), day(1, 4, 2003), MonthlyRefusal::DifferentMonths},
        {day(20, 3, 2003), day(10, 3, 2003), MonthlyRefusal::StartAfterEnd},
    };
    // Every output is preset to a marker value so the checks can prove nothing was written.
    for (const auto &c : cases) {
        MonthlyCheckValues v;
        v.EmployeeAge = 40;
        v.Salary = 10000;
        v.MedicalAid = 500;
        v.TravelAllowance = 1000;
        v.TaxDeduction = 123;
        v.UifLevy.EmployeeUIF = 45;
        v.StartDate = c.start;
        v.EndDate = c.end;
        Module1 module;
        module.AnnualTax = 7;
        EXPECT_EQ(calculateMonthlyCheck(v, SettingsValues(), module), c.refusal);
        EXPECT_EQ(v.TaxDeduction, 123);
        EXPECT_EQ(v.MedicalAid, 500);
        // The default 0 must survive: a refusal does not even halve the travel allowance.
        EXPECT_EQ(v.TaxableTravelAllowance, 0);
        EXPECT_EQ(v.UifLevy.EmployeeUIF, 45);
        EXPECT_EQ(module.AnnualTax, 7);
    }
}

TEST(MonthlyCheckCalculation, UifAndLevyUseTheMonthsPayAsEnteredAndTheWholeMonthlyLimit)
{
    SettingsValues settings;
    settings.EmployeeUIFPercent = 1;
    settings.EmployerUIFPercent = 2;
    settings.SkillsLevyPercent = 1;
    settings.UIFMonthlyLimit = 8099;
    // Starting on the 16th must not prorate the UIF limit or the levy base.
    for (int start : {day(1, 3, 2003), day(16, 3, 2003)}) {
        MonthlyCheckValues v;
        v.Salary = 10000;
        v.FeesCommission = 3000;
        v.StartDate = start;
        Module1 module;
        ASSERT_EQ(calculateMonthlyCheck(v, settings, module), MonthlyRefusal::None);
        EXPECT_EQ(v.UifLevy.PeriodUIFLimit, 8099);
        // The employee's 1 % of the full 8099 limit, since 10000 exceeds it.
        EXPECT_EQ(formatFixed(v.UifLevy.EmployeeUIF, 2), "80.99");
        EXPECT_EQ(formatFixed(v.UifLevy.EmployerUIF, 2), "161.98");
        // 1 % of the 10000 salary alone: the 3000 of fees does not enter the levy base.
        EXPECT_EQ(formatFixed(v.UifLevy.SkillsLevy, 2), "100.00");
    }
}

// Fees are in neither the UIF base nor the levy base, so with no salary all three stay 0.
TEST(MonthlyCheckCalculation, FeesAloneGiveNoUifAndNoLevy)
{
    SettingsValues settings;
    settings.EmployeeUIFPercent = 1;
    settings.EmployerUIFPercent = 1;
    settings.SkillsLevyPercent = 1;
    settings.UIFMonthlyLimit = 8099;
    MonthlyCheckValues v;
    v.FeesCommission = 5000;
    Module1 module;
    ASSERT_EQ(calculateMonthlyCheck(v, settings, module), MonthlyRefusal::None);
    EXPECT_EQ(v.UifLevy.EmployeeUIF, 0);
    EXPECT_EQ(v.UifLevy.EmployerUIF, 0);
    EXPECT_EQ(v.UifLevy.SkillsLevy, 0);
}

TEST(MonthlyCheckCalculation, TaxableTravelShownToTheEvenRand)
{
    // Halves round to the even whole rand (500.5 to 500, 501.5 to 502, -500.5 to -500). The
    // rounding must hold beyond the 16-bit range (32767.5 to 32768) and up to 50000000.
    const std::pair<double, double> cases[] = {
        {500.5, 500},
        {501.5, 502},
        {500.4, 500},
        {500.6, 501},
        {0, 0},
        {-500.5, -500},
        {32767.5, 32768},
        {49999999.5, 50000000},
    };
    for (const auto &[half, shown] : cases)
        EXPECT_EQ(wholeRandTaxableTravel(half), shown) << half;
}

} // namespace
