/*
 * Runs the two package calculations end to end against worked figures. Net to gross searches for
 * the basic salary that yields the net asked. Gross to net treats the amount in NetSalaryRequired
 * as the package. Each case fills a PackageValues and runs it with a Module1, whose tax slot is
 * checked too. The checks read both the result fields and what the calculation wrote back into the
 * values, such as the salary, the R/A deduction and the medical deduction. Refusals must leave
 * every result at zero and the earlier values and module untouched.
 */
#include "PackageCalculation.h"
#include "Module1.h"
#include "PackageRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace salarypackage;

namespace {

// Rounded as a two-decimal field shows it.
double cents(double x)
{
    // Result fields hold unrounded doubles such as 126.162; rounding to cents lets them meet the
    // two-decimal figures written in the cases.
    return std::round(x * 100) / 100;
}

PackageValues monthly()
{
    PackageValues v;
    v.Period = PackagePeriod::Monthly;
    v.EmployeeAge = 40;
    return v;
}

PackageValues annual()
{
    PackageValues v = monthly();
    v.Period = PackagePeriod::Annual;
    return v;
}

// Medical aid from both sides, 10 % pension from both, UIF 1 % each under a
// ceiling of 10 000 a month, skills levy 1 %.
PackageValues withFundAndMedicalAid(PackageValues v, double factor)
{
    // factor puts the medical aid into the period: 1 for monthly, 12 for annual, so an annual
    // package carries 6 000 from each side.
    v.MedicalAidContribution = 500 * factor;
    v.EmployerMedicalAid = 500 * factor;
    v.EmployeePensionPercent = 10;
    v.EmployerPensionPercent = 10;
    v.EmployeeUIFPercent = 1;
    v.EmployerUIFPercent = 1;
    v.UIFMonthlyLimit = 10000;
    v.SkillsLevyPercent = 1;
    return v;
}

struct Expected
{
    double basicSalary;
    // Checked against both the employee and the employer field, since both sides pay the same
    // percentages in these cases.
    double pension; // both columns
    double uif; // both columns
    double skillsLevy;
    double tax;
    double ra;
    double gross;
    double total;
};

// Requires the calculation to have run, then compares each field in cents. RADeductionReplaced
// must be set on every successful case, even where the R/A comes out as zero.
void expectResults(const PackageValues &v, const PackageCalculation &c, const Expected &e, const char *name)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(c.Outcome, PackageOutcome::Calculated);
    EXPECT_FALSE(v.CalcFailed);
    EXPECT_EQ(v.BasicSalary, e.basicSalary);
    EXPECT_EQ(cents(c.Fields.numPenDeduct), e.pension);
    EXPECT_EQ(cents(c.Fields.numCCPenDeduct), e.pension);
    EXPECT_EQ(cents(c.Fields.numUIFCont), e.uif);
    EXPECT_EQ(cents(c.Fields.numCCUIFCont), e.uif);
    EXPECT_EQ(cents(c.Fields.numCCSkillLev), e.skillsLevy);
    EXPECT_EQ(cents(c.Fields.numTaxDeduct), e.tax);
    EXPECT_EQ(cents(v.RADeduction), e.ra);
    EXPECT_TRUE(c.RADeductionReplaced);
    EXPECT_EQ(cents(c.Fields.numGrossSal), e.gross);
    EXPECT_EQ(cents(c.Fields.numTotCostComp), e.total);
}

} // namespace

TEST(NetToGross, WorkedExamples)
{
    struct Case
    {
        const char *name;
        PackageValues values;
        Expected expected;
    };
    PackageValues plain = monthly();
    plain.NetSalaryRequired = 2000;
    PackageValues fundMonthly = withFundAndMedicalAid(monthly(), 1);
    fundMonthly.NetSalaryRequired = 10000;
    PackageValues fundAnnual = withFundAndMedicalAid(annual(), 12);
    fundAnnual.NetSalaryRequired = 120000;
    PackageValues raCut = monthly();
    raCut.NetSalaryRequired = 5000;
    raCut.RADeduction = 500;
    // At a salary of 1 001, 15 % is only 150.15. The expected R/A of 291.67 equals 3 500 / 12 with
    // no pension to take off.
    PackageValues raLimitA = raCut;
    raLimitA.NetSalaryRequired = 1000;

    // The monthly fund case traced: 10 000 net + 1 401.80 pension + 100 UIF + 2 515.67 tax gives
    // the gross 14 017.47, not the salary. Adding the employer's 500 medical aid, 1 401.80
    // pension, 100 UIF and 126.16 levy gives 16 145.43. The employee's medical aid stays out of
    // the gross.
    const Case cases[] = {
        {"no tax, no rates", plain, {2001, 0, 0, 0, 0, 0, 2000, 2000}},
        {"fund and medical aid, monthly", fundMonthly, {14018, 1401.80, 100, 126.16, 2515.67, 0, 14017.47, 16145.43}},
        {"fund and medical aid, annual", fundAnnual,
            {168206, 16820.60, 1200, 1513.85, 30184.89, 0, 168205.49, 193739.94}},
        {"RA allowed in full from 3 334", raCut, {5440, 0, 0, 0, 439.20, 500, 5439.20, 5439.20}},
        {"RA cut to limit A", raLimitA, {1001, 0, 0, 0, 0, 291.67, 1000, 1000}},
    };
    for (const Case &c : cases) {
        PackageValues v = c.values;
        Module1 module;
        const PackageCalculation result = calculateNetToGross(v, module);
        expectResults(v, result, c.expected, c.name);
        EXPECT_FALSE(result.Fields.OnceOffShown) << c.name;
    }
}

// Module1's one slot holds what the pass of the salary found handed to the
// scale, as if that pass had called CalcIncomeTax itself.
TEST(NetToGross, LeavesTheTaxSlotAsTheLastPassLeftIt)
{
    PackageValues v = withFundAndMedicalAid(monthly(), 1);
    v.NetSalaryRequired = 10000;
    Module1 module;
    calculateNetToGross(v, module);
    // 14 018 less the 10 % pension; times twelve this is 151 394.4, the annual figure of the pass
    // that found the salary.
    const double taxable = 14018 - 1401.8; // salary less pension, no benefits
    EXPECT_DOUBLE_EQ(module.AnnualTaxableIncome, taxable * 12);
    Module1 direct;
    direct.AnnualTaxableIncome = module.AnnualTaxableIncome;
    // A fresh module fed only that income must reach the same tax the search left behind.
    direct.CalcIncomeTax();
    EXPECT_EQ(module.AnnualTax, direct.AnnualTax);
}

TEST(NetToGross, DirectiveDeductsTheWholeRA)
{
    PackageValues v = monthly();
    v.NetSalaryRequired = 20000;
    v.RADeduction = 5000;
    // With the directive flag 'y' the 5 000 entered is kept whole and also recorded in RAEntered.
    v.RADirectiveFlag = QLatin1Char('y');
    Module1 module;
    calculateNetToGross(v, module);
    EXPECT_EQ(v.RADeduction, 5000);
    EXPECT_EQ(v.RAEntered, 5000);
    // Without the directive the same amount is cut to 15 % of the salary.
    v.RADeduction = 5000;
    v.RADirectiveFlag = QLatin1Char('n');
    calculateNetToGross(v, module);
    // 15 % of whatever salary the second search found, so the expectation follows the salary
    // rather than a fixed figure.
    EXPECT_DOUBLE_EQ(v.RADeduction, v.BasicSalary * 0.15);
}

TEST(NetToGross, MedicalDeductionsCountOnlyFromAge65)
{
    PackageValues young = monthly();
    young.EmployeeAge = 64;
    young.NetSalaryRequired = 8000;
    young.MedicalDeduction = 1000;
    PackageValues old = young;
    old.EmployeeAge = 65;
    Module1 module;
    // At 64 the calculation zeroes the medical deduction and reports that it did. At 65 the
    // deduction is kept and the rebate becomes 8 500 instead of 5 400.
    const PackageCalculation y = calculateNetToGross(young, module);
    const PackageCalculation o = calculateNetToGross(old, module);
    EXPECT_TRUE(y.MedicalDeductionCleared);
    EXPECT_EQ(young.MedicalDeduction, 0);
    EXPECT_EQ(young.Rebate, 5400);
    EXPECT_FALSE(o.MedicalDeductionCleared);
    EXPECT_EQ(old.MedicalDeduction, 1000);
    EXPECT_EQ(old.Rebate, 8500);
    // Taken off the net pay, so the salary must be higher; and in the gross.
    EXPECT_GT(old.BasicSalary, young.BasicSalary);
    // With no pension or UIF here, the gross is the net plus the 1 000 medical deduction plus the
    // tax.
    EXPECT_DOUBLE_EQ(o.Fields.numGrossSal, 8000 + 1000 + o.Fields.numTaxDeduct);
}

TEST(PackageRules, MedicalAidBenefitIsTheEmployersPartAboveTwoThirds)
{
    // The threshold is two-thirds of the total. For 300 + 600 it is 600, and the employer's 600 is
    // not above it. For 0 + 900 it is 600, leaving 300. For 500 + 500 it is 666.67, above the
    // employer's 500.
    EXPECT_EQ(medicalBenefitFor(300, 600), 0);
    EXPECT_EQ(medicalBenefitFor(0, 900), 300);
    EXPECT_EQ(medicalBenefitFor(500, 500), 0);
}

TEST(NetToGross, CompanyCarBenefitAndOnceOffLine)
{
    struct Case
    {
        PackagePeriod period;
        double carCost;
        double carBenefit;
        bool onceOff;
    };
    // The car benefit is 1.8 % a month of the car's value: 3 600 on 200 000, or 43 200 a year. The
    // once-off line shows the value only when no car cost is entered. A car cost is added to the
    // total cost.
    const Case cases[] = {
        {PackagePeriod::Monthly, 0, 3600, true},
        {PackagePeriod::Annual, 0, 43200, true},
        {PackagePeriod::Monthly, 2500, 3600, false},
    };
    for (const Case &c : cases) {
        PackageValues v = monthly();
        v.Period = c.period;
        v.NetSalaryRequired = 30000;
        v.CompanyCarValue = 200000;
        v.CompanyCarCost = c.carCost;
        Module1 module;
        const PackageCalculation r = calculateNetToGross(v, module);
        ASSERT_EQ(r.Outcome, PackageOutcome::Calculated);
        EXPECT_DOUBLE_EQ(v.CarBenefit, c.carBenefit);
        EXPECT_EQ(r.Fields.OnceOffShown, c.onceOff);
        EXPECT_EQ(r.Fields.numOnceOff, c.onceOff ? 200000 : 0);
        EXPECT_DOUBLE_EQ(r.Fields.numTotCostComp, r.Fields.numGrossSal + c.carCost);
    }
}

TEST(NetToGross, OtherExpensesAreTaxedAndAddedToTheGross)
{
    PackageValues v = monthly();
    v.NetSalaryRequired = 6000;
    v.OtherExpenseAmount = {100, 0, 50, 0};
    // Fills OtherExpensesTotal from the four lines, 100 + 50 here.
    v.sumOtherExpenses();
    EXPECT_EQ(v.OtherExpensesTotal, 150);
    Module1 module;
    const PackageCalculation r = calculateNetToGross(v, module);
    // The gross adds the tax as its field shows it.
    EXPECT_DOUBLE_EQ(r.Fields.numGrossSal, 6000 + shown(r.Fields.numTaxDeduct) + 150);
    // Without a fund the non-retirement income is the salary plus the other expenses. Compare the
    // gross-to-net case of a member, where the salary stays out.
    EXPECT_DOUBLE_EQ(v.NonRetirementIncome, v.BasicSalary + 150);
}

TEST(NetToGross, RefusalsLeaveEveryResultAtZero)
{
    struct Case
    {
        const char *name;
        double net;
        double travel;
        double ra;
        PackageOutcome outcome;
        bool medicalCleared;
    };
    // A travel allowance of 3 000 above a net of 2 500 is refused. Less the 500 R/A it is 2 500,
    // not above the net, so the calculation goes ahead and, at age 40, clears the medical
    // deduction.
    const Case cases[] = {
        {"no net salary", 0, 0, 0, PackageOutcome::NothingToCalculate, false},
        {"travel allowance above the net", 2500, 3000, 0, PackageOutcome::FringeBenefitsTooHigh, false},
        // The RA entered counts against the allowance.
        {"travel allowance less RA not above", 2500, 3000, 500, PackageOutcome::Calculated, true},
    };
    for (const Case &c : cases) {
        PackageValues v = monthly();
        v.NetSalaryRequired = c.net;
        v.TravelAllowance = c.travel;
        v.RADeduction = c.ra;
        v.MedicalDeduction = 200;
        v.PensionDeduction = 123; // left from an earlier calculation
        Module1 module;
        // Stale figures in the values and the module let the refusal cases see that nothing was
        // overwritten.
        module.AnnualTax = 77;
        const PackageCalculation r = calculateNetToGross(v, module);
        EXPECT_EQ(r.Outcome, c.outcome) << c.name;
        EXPECT_EQ(r.MedicalDeductionCleared, c.medicalCleared) << c.name;
        if (c.outcome == PackageOutcome::Calculated)
            continue;
        EXPECT_TRUE(v.CalcFailed) << c.name;
        EXPECT_FALSE(r.RADeductionReplaced) << c.name;
        EXPECT_EQ(r.Fields.numGrossSal, 0) << c.name;
        EXPECT_EQ(r.Fields.numTotCostComp, 0) << c.name;
        EXPECT_EQ(v.PensionDeduction, 123) << c.name;
        EXPECT_EQ(v.MedicalDeduction, 200) << c.name;
        EXPECT_EQ(module.AnnualTax, 77) << c.name;
    }
}

namespace {

// Returns a default result, which the calculation must read as no salary found; it is passed in
// place of the search.
NetToGrossSearchResult neverFound(const NetToGrossTerms &, double)
{
    return {};
}

} // namespace

TEST(NetToGross, NoSalaryUpToTheBoundIsARefusal)
{
    PackageValues v = monthly();
    v.NetSalaryRequired = 5000;
    v.RADeduction = 700;
    v.EmployeePensionPercent = 100;
    Module1 module;
    // The refusal must leave the 700 R/A as entered rather than replacing it with an allowed
    // amount.
    const PackageCalculation r = calculateNetToGross(v, module, neverFound);
    EXPECT_EQ(r.Outcome, PackageOutcome::NoSalaryUpToBound);
    EXPECT_TRUE(v.CalcFailed);
    EXPECT_EQ(r.Fields.numGrossSal, 0);
    EXPECT_FALSE(r.RADeductionReplaced);
    EXPECT_EQ(v.RADeduction, 700);
}

TEST(GrossToNet, WorkedExamples)
{
    PackageValues v = withFundAndMedicalAid(monthly(), 1);
    v.NetSalaryRequired = 20000;
    Module1 module;
    const PackageCalculation r = calculateGrossToNet(v, module);
    // Traced: package 20 000 less the employer's 500 medical aid gives the salary 19 500. The
    // take-home 12 631 is 20 000 less both 500s, 1 950 pension, 100 UIF and 4 319 tax. The total
    // 22 225.50 adds the employer's 1 950 and 100 and the 1 % levy on 17 550.
    expectResults(v, r, {19500, 1950, 100, 175.50, 4319.00, 0, 12631.00, 22225.50}, "monthly package");
    // 17 550 (salary less pension) times 12; AnnualTax equals the monthly tax times 12 plus the 5
    // 400 rebate.
    EXPECT_EQ(module.AnnualTaxableIncome, 210600);
    EXPECT_EQ(cents(module.AnnualTax), 4319 * 12 + 5400);
}

TEST(GrossToNet, RALimits)
{
    struct Case
    {
        const char *name;
        PackageValues values;
        double raEntered;
        double limitA;
        double allowed;
    };
    PackageValues m = withFundAndMedicalAid(monthly(), 1);
    m.NetSalaryRequired = 20000;
    PackageValues a = withFundAndMedicalAid(annual(), 12);
    a.NetSalaryRequired = 240000;
    PackageValues noFund = monthly();
    noFund.NetSalaryRequired = 10000;
    // Limit A is 3 500 a year less the pension: 291.67 − 1 950 = −1 658.33 a month, and 3 500 − 23
    // 400 = −19 900 a year. Without a fund limit A stays 291.67, and the 2 000 entered is cut to
    // 15 % of 10 000.
    const Case cases[] = {
        {"monthly, limit B", m, 500, -1658.33, 145.83},
        {"annual, limit B", a, 5000, -19900, 1750},
        {"no fund, limit C", noFund, 2000, 291.67, 1500},
    };
    for (const Case &c : cases) {
        PackageValues v = c.values;
        v.RADeduction = c.raEntered;
        Module1 module;
        calculateGrossToNet(v, module);
        EXPECT_EQ(cents(v.RALimitA), c.limitA) << c.name;
        EXPECT_EQ(cents(v.RADeduction), c.allowed) << c.name;
        EXPECT_EQ(v.RAEntered, c.raEntered) << c.name;
    }
}

TEST(GrossToNet, NonRetirementIncomeOfAMemberLeavesOutTheSalary)
{
    PackageValues v = monthly();
    v.NetSalaryRequired = 30000;
    v.CompanyCarValue = 100000;
    v.EmployeePensionPercent = 5;
    v.OtherExpenseAmount = {900, 0, 0, 0};
    v.sumOtherExpenses();
    Module1 module;
    const PackageCalculation r = calculateGrossToNet(v, module);
    // Only the car benefit, 1.8 % of 100 000, counts here. The 5 % pension makes the employee a
    // member, so the salary stays out, and the 900 of other expenses does too. Limit C is 15 % of
    // the 1 800, so 270.
    EXPECT_DOUBLE_EQ(v.NonRetirementIncome, 1800);
    EXPECT_DOUBLE_EQ(v.RALimitC, 270);
    EXPECT_TRUE(r.Fields.OnceOffShown);
    // The other expenses take no part.
    EXPECT_DOUBLE_EQ(r.Fields.numTotCostComp, 30000 + 0 + r.Fields.numCCUIFCont);
}

TEST(GrossToNet, NegativeSalaryIsWorkedOutNotRefused)
{
    PackageValues v = monthly();
    v.NetSalaryRequired = 1000;
    v.TravelAllowance = 3000;
    v.EmployeePensionPercent = 10;
    Module1 module;
    const PackageCalculation r = calculateGrossToNet(v, module);
    EXPECT_EQ(r.Outcome, PackageOutcome::Calculated);
    // The package of 1 000 less the 3 000 travel allowance gives −2 000, and the 10 % pension
    // follows it below zero.
    EXPECT_EQ(v.BasicSalary, -2000);
    EXPECT_EQ(v.PensionDeduction, -200);
}

TEST(GrossToNet, PackageOfZeroIsRefusedSilently)
{
    PackageValues v = monthly();
    v.MedicalDeduction = 50;
    Module1 module;
    // A zero package is refused before the age rule runs, so the 50 entered at age 40 stays and is
    // not reported cleared.
    const PackageCalculation r = calculateGrossToNet(v, module);
    EXPECT_EQ(r.Outcome, PackageOutcome::NothingToCalculate);
    EXPECT_TRUE(v.CalcFailed);
    EXPECT_FALSE(r.MedicalDeductionCleared);
    EXPECT_EQ(v.MedicalDeduction, 50);
    EXPECT_EQ(r.Fields.numGrossSal, 0);
    EXPECT_EQ(r.Fields.numTotCostComp, 0);
}
