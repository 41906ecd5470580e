/*
 * Drives calculateAnnualCheck with a table of whole-year and part-year cases, checking how the
 * annual tax splits into SITE and PAYE against a fresh Module1 each time. Each case fills an
 * AnnualCheckValues, runs the calculation once and compares the three outputs to half a cent. Two
 * standalone tests check state the calculation leaves behind: a medical aid figure cleared below
 * 65 stays cleared on a later call, and Module1.AnnualTaxableIncome ends up holding the annualised
 * income without the bonus.
 */
#include "AnnualCheckCalculation.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: name becomes the gtest case name, start and end are day numbers of the
// period, and site, paye and total are the expected results.
struct AnnualCase
{
    const char *name;
    qint16 age;
    double salary, fees, bonus, travel, medical, pension, ra;
    int start, end;
    double site, paye, total;
};

constexpr int S = taxrules::TaxYearStart;
constexpr int E = taxrules::TaxYearEnd;
// With an inclusive count, S to S + 183 is the 184-day period the part-year cases use.
constexpr int Aug31 = S + 183;
// Period end for the one-month cases, which start at S.
constexpr int Mar31 = taxrules::FirstMonthEnd;

class AnnualCheckTest : public ::testing::TestWithParam<AnnualCase>
{
};

TEST_P(AnnualCheckTest, SplitsSiteAndPaye)
{
    const AnnualCase c = GetParam();
    AnnualCheckValues v;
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
    calculateAnnualCheck(v, module);
    EXPECT_NEAR(v.SiteAmount, c.site, 0.005);
    EXPECT_NEAR(v.PayeAmount, c.paye, 0.005);
    EXPECT_NEAR(v.TotalTax, c.total, 0.005);
    // Holds for every row regardless of its expected figures: SITE and PAYE must add up to the
    // total with no more than floating-point noise.
    EXPECT_NEAR(v.SiteAmount + v.PayeAmount, v.TotalTax, 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AnnualCheckTest, ::testing::Values(
    AnnualCase{"opening", 0, 0, 0, 0, 0, 0, 0, 0, S, E, 0, 0, 0},
    AnnualCase{"year_60000", 40, 60000, 0, 0, 0, 0, 0, 0, S, E, 5400, 0, 5400},
    AnnualCase{"year_120000", 40, 120000, 0, 0, 0, 0, 0, 0, S, E, 5400, 14800, 20200},
    AnnualCase{"methodA_travel", 40, 120000, 0, 0, 20000, 0, 0, 0, S, E, 5400, 17800, 23200},
    AnnualCase{"year_bonus", 40, 50000, 0, 20000, 0, 0, 0, 0, S, E, 5400, 1800, 7200},
    AnnualCase{"year_bonus_exactly_5400_goes_to_paye", 40, 50000, 0, 10000, 0, 0, 0, 0, S, E, 5400, 0, 5400},
    AnnualCase{"medical_at_66", 66, 60000, 0, 0, 0, 3000, 0, 0, S, E, 1760, 0, 1760},
    AnnualCase{"medical_ignored_at_64", 64, 60000, 0, 0, 0, 3000, 0, 0, S, E, 5400, 0, 5400},
    AnnualCase{"part_year_184_days", 40, 30000, 0, 0, 0, 0, 0, 0, S, Aug31, 2685.25, 0, 2685.25},
    AnnualCase{"part_year_bonus", 40, 50000, 0, 10000, 0, 0, 0, 0, S, Aug31, 2714.75, 7107.10, 9821.86},
    AnnualCase{"one_month", 40, 10000, 0, 0, 0, 0, 0, 0, S, Mar31, 457.38, 1204.37, 1661.75},
    AnnualCase{"one_month_methodA", 40, 10000, 0, 0, 2000, 0, 0, 0, S, Mar31, 457.38, 1504.35, 1961.72},
    AnnualCase{"part_year_bonus_exactly_5400_goes_to_site", 40, 0, 0, 60000, 0, 0, 0, 0, S, Aug31, 5400, 0, 5400},
    // The bonus tax lands on 5400 in a part year in the travel method: SITE
    // would count the bonus tax twice and pass the total.
    AnnualCase{"part_year_site_never_exceeds_total", 64, 3070, 0, 44829, 3974, 0, 0, 0, S, S + 121, 5400, 0, 5400},
    // Method A cuts the total to whole rand but not the salary-only SITE
    // base (100.62 here), which would leave SITE above the total.
    AnnualCase{"methodA_whole_rand_cut_keeps_site_within_total", 40, 30559, 1, 0, 0, 0, 0, 0, S, E, 100, 0, 100},
    AnnualCase{"deductions_below_zero_income", 40, 1000, 0, 0, 0, 0, 5000, 0, S, E, 0, 0, 0}),
    [](const ::testing::TestParamInfo<AnnualCase> &info) { return std::string(info.param.name); });
// clang-format on

TEST(AnnualCheck, MedicalAidStaysClearedUntilTheFieldChanges)
{
    AnnualCheckValues v;
    v.EmployeeAge = 64;
    v.Salary = 60000;
    v.MedicalAid = 3000;
    Module1 module;
    calculateAnnualCheck(v, module);
    // At 64 the calculation writes 0 back into MedicalAid rather than just skipping it.
    EXPECT_EQ(v.MedicalAid, 0);
    v.EmployeeAge = 66;
    calculateAnnualCheck(v, module);
    // At 66 the rebate becomes 8500, but the cleared field gives no medical deduction: the tax on
    // 60000 (10800, as the 40-year-old row's 10800 - 5400 shows) less 8500.
    EXPECT_NEAR(v.TotalTax, 10800 - 8500, 1e-9); // still no medical aid counted
}

TEST(AnnualCheck, LeavesTheIncomeWithoutBonusInTheSharedSlot)
{
    AnnualCheckValues v;
    v.EmployeeAge = 40;
    v.Salary = 50000;
    v.BonusAmount = 10000;
    v.EndDate = Aug31;
    Module1 module;
    calculateAnnualCheck(v, module);
    // Only the salary is annualised, by 366 days over the 184-day period: 50000 * 366 / 184 is
    // about 99456.52, and the 10000 bonus is left out.
    EXPECT_NEAR(module.AnnualTaxableIncome, 50000.0 * 366 / 184, 1e-6);
}

} // namespace
