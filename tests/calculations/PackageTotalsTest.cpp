/*
 * Checks on random packages that every total a window shows equals the sum of its shown parts to
 * the cent, for both calculation directions. One reported half-cent case is checked as well. Each
 * figure is read back from its two-decimal text into whole cents. The sums are therefore exact
 * integers, and a part that rounds up counts in the total as a reader would add it.
 */
#include "Module1.h"
#include "PackageCalculation.h"
#include "ShownFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace salarypackage;

namespace {

// A figure as a field shows it, in whole cents: what a reader adds up.
long long shownCents(double value)
{
    // Parses the formatted text rather than rounding the double, so the check uses exactly the
    // rounding the fields show. The whole rand and the cents after the point are joined, with the
    // sign applied last, so "-0.50" gives -50.
    const std::string text = formatFixed(value, 2).toStdString();
    const std::size_t point = text.find('.');
    const bool negative = text[0] == '-';
    const long long rand = std::stoll(text.substr(negative ? 1 : 0, point - (negative ? 1 : 0)));
    const long long cents = rand * 100 + std::stoll(text.substr(point + 1));
    return negative ? -cents : cents;
}

PackageValues randomPackage(std::mt19937_64 &random, bool netToGross)
{
    std::uniform_int_distribution<int> coin(0, 1);
    // Whole cents from 0 to 50 000.00, cut down by the divisors below; rates from 0 to 15 % in
    // steps of 0.001.
    std::uniform_int_distribution<long long> amount(0, 5000000); // cents
    std::uniform_int_distribution<int> rate(0, 15000); // thousandths of a per cent
    auto money = [&] { return static_cast<double>(amount(random)) / 100; };
    auto percent = [&] { return static_cast<double>(rate(random)) / 1000; };
    PackageValues v;
    v.Period = coin(random) ? PackagePeriod::Monthly : PackagePeriod::Annual;
    v.EmployeeAge = static_cast<qint16>(std::uniform_int_distribution<int>(18, 80)(random));
    v.NetSalaryRequired = 1000 + money() * (netToGross ? 1 : 4);
    v.CompanyCarValue = coin(random) ? money() * 10 : 0;
    v.CompanyCarCost = coin(random) ? money() / 10 : 0;
    v.TravelAllowance = coin(random) ? money() / 20 : 0;
    v.MedicalAidContribution = money() / 50;
    v.EmployerMedicalAid = money() / 50;
    // A medical deduction is drawn only from 65, the age below which the calculation clears it.
    v.MedicalDeduction = v.EmployeeAge >= 65 ? money() / 100 : 0;
    for (double &line : v.OtherExpenseAmount)
        line = coin(random) ? money() / 100 : 0;
    v.sumOtherExpenses();
    v.EmployeePensionPercent = percent();
    v.EmployerPensionPercent = percent();
    v.EmployeeProvidentPercent = coin(random) ? percent() : 0;
    v.EmployerProvidentPercent = coin(random) ? percent() : 0;
    v.EmployeeUIFPercent = 1;
    v.EmployerUIFPercent = 1;
    // Two UIF ceilings, so that the cap falls differently against the random salaries.
    v.UIFMonthlyLimit = coin(random) ? 8099 : 10000;
    v.SkillsLevyPercent = 1;
    return v;
}

} // namespace

// Every total a package window shows is the sum of the parts shown beside it,
// to the cent, as a reader with a calculator finds it.
TEST(PackageTotals, NetToGrossTotalsAreTheSumOfTheirShownParts)
{
    std::mt19937_64 random(20030301);
    int calculated = 0;
    for (int i = 0; i < 3000; ++i) {
        PackageValues v = randomPackage(random, true);
        Module1 module;
        const PackageCalculation c = calculateNetToGross(v, module);
        // Refused packages, such as those whose fringe benefits exceed the net, are skipped. More
        // than 1 000 of the 3 000 must still calculate.
        if (c.Outcome != PackageOutcome::Calculated)
            continue;
        ++calculated;
        const PackageResultFields &f = c.Fields;
        // The gross is the net asked plus each deduction as shown. The total cost adds the
        // employer's parts and the car cost to the shown gross.
        const long long gross = shownCents(v.NetSalaryRequired) + shownCents(f.numPenDeduct)
            + shownCents(v.MedicalDeduction) + shownCents(f.numUIFCont) + shownCents(f.numTaxDeduct)
            + shownCents(v.OtherExpensesTotal) + shownCents(f.numProvFund);
        ASSERT_EQ(shownCents(f.numGrossSal), gross) << "case " << i;
        const long long total = shownCents(f.numGrossSal) + shownCents(v.EmployerMedicalAid)
            + shownCents(f.numCCPenDeduct) + shownCents(f.numCCUIFCont) + shownCents(f.numCCSkillLev)
            + shownCents(v.CompanyCarCost) + shownCents(f.numCCProvFund);
        ASSERT_EQ(shownCents(f.numTotCostComp), total) << "case " << i;
    }
    EXPECT_GT(calculated, 1000);
}

TEST(PackageTotals, GrossToNetTotalsAreTheSumOfTheirShownParts)
{
    std::mt19937_64 random(20040229);
    for (int i = 0; i < 3000; ++i) {
        PackageValues v = randomPackage(random, false);
        Module1 module;
        const PackageCalculation c = calculateGrossToNet(v, module);
        // Every random package is at least 1 000, so none is the zero package that gross to net
        // refuses, and each must calculate.
        ASSERT_EQ(c.Outcome, PackageOutcome::Calculated);
        const PackageResultFields &f = c.Fields;
        // Take-home is the package less the employee's medical aid, other taxable benefits, each
        // shown deduction and the employer's medical aid.
        const long long takeHome = shownCents(v.PackageAmount()) - shownCents(v.MedicalAidContribution)
            - shownCents(v.OtherTaxableBenefits) - shownCents(f.numPenDeduct) - shownCents(f.numProvFund)
            - shownCents(v.MedicalDeduction) - shownCents(f.numUIFCont) - shownCents(f.numTaxDeduct)
            - shownCents(v.EmployerMedicalAid);
        ASSERT_EQ(shownCents(f.numGrossSal), takeHome) << "case " << i;
        const long long total = shownCents(v.PackageAmount()) + shownCents(f.numCCPenDeduct)
            + shownCents(f.numCCProvFund) + shownCents(f.numCCUIFCont) + shownCents(f.numCCSkillLev)
            + shownCents(v.CompanyCarCost);
        ASSERT_EQ(shownCents(f.numTotCostComp), total) << "case " << i;
    }
}

// The reported case: a package of 12 345.50 with UIF at 1 % owes 123.455 UIF
// and 2 420.925 tax; both show rounded up, and the pay is what is left.
TEST(PackageTotals, HalfCentPartsShowUpAndThePayFollowsThem)
{
    PackageValues v;
    v.Period = PackagePeriod::Monthly;
    v.NetSalaryRequired = 12345.50;
    v.EmployeeUIFPercent = 1;
    v.EmployerUIFPercent = 1;
    v.UIFMonthlyLimit = 20000;
    Module1 module;
    const PackageCalculation c = calculateGrossToNet(v, module);
    // 123.455 shows as 123.46. The pay is the package less the UIF and tax as shown, so it absorbs
    // their rounding.
    EXPECT_EQ(formatGrouped(c.Fields.numUIFCont, 2), "123.46");
    EXPECT_EQ(shownCents(c.Fields.numGrossSal),
        shownCents(12345.50) - shownCents(c.Fields.numUIFCont) - shownCents(c.Fields.numTaxDeduct));
}
