/*
 * Works a salary package from its amount down to take-home pay and the employer's total cost. The
 * local pass fills PackageValues in a fixed order: car and medical benefits, then the age rule,
 * then fund contributions on the basic salary, then the R/A limit and allowed deduction, then tax
 * through Module1's shared slot, then UIF and the skills levy. calculateGrossToNet adds the shown
 * result fields, whose totals are sums of the shown parts, and records each stage when a working
 * is given.
 */
#include "IncomeTaxScale.h"
#include "Module1.h"
#include "PackageCalculation.h"
#include "PackageRules.h"
#include "PackageSteps.h"
#include "ShownFigure.h"

#include <algorithm>

namespace salarypackage {

namespace {

PackageOutcome grossToNet(PackageValues &v, Module1 &module, working::Working *working)
{
    // A zero package is refused before any field is written; CalcFailed tells callers to skip the
    // result fields.
    if (v.PackageAmount() == 0) {
        v.CalcFailed = true;
        return PackageOutcome::NothingToCalculate;
    }
    GrossToNetParts p;
    v.CarBenefit = carBenefitFor(v.Period, v.CompanyCarValue);
    // Kept before applyAgeRule so the working can show the entered amount beside the one the rule
    // leaves.
    const double medicalDeductionEntered = v.MedicalDeduction;
    applyAgeRule(v);
    double medicalTwoThirds = 0;
    v.MedicalBenefit = medicalBenefitFor(v.MedicalAidContribution, v.EmployerMedicalAid, &medicalTwoThirds);
    // RADeduction is overwritten with the allowed amount below, so the entered one is kept here.
    v.RAEntered = v.RADeduction;

    // The salary the fund contributions are worked on: the package less the
    // parts paid out otherwise. It may come out negative; nothing is refused.
    v.BasicSalary = v.PackageAmount() - v.TravelAllowance - v.OtherTaxableBenefits - v.EmployerMedicalAid;
    v.PensionDeduction = v.BasicSalary * v.EmployeePensionPercent / 100;
    v.EmployerPension = v.BasicSalary * v.EmployerPensionPercent / 100;
    v.ProvidentDeduction = v.BasicSalary * v.EmployeeProvidentPercent / 100;
    p.employerProvidentRate = v.EmployerProvidentPercent / 100;
    v.EmployerProvident = v.BasicSalary * p.employerProvidentRate;

    v.RALimitA = raLimitAFor(v.Period, v.PensionDeduction);
    v.RALimitB = raLimitBFor(v.Period);
    // Fund members count only the non-salary income towards limit C; others count the whole
    // package.
    if (belongsToFund(v))
        v.NonRetirementIncome = v.CarBenefit + v.TravelAllowance + v.OtherTaxableBenefits + v.MedicalBenefit;
    else
        v.NonRetirementIncome = v.PackageAmount();
    // For example, a non-retirement income of 10000 gives limit C of 1500, and the highest of the
    // three limits wins.
    v.RALimitC = v.NonRetirementIncome * 0.15;
    v.RALimit = std::max({v.RALimitA, v.RALimitB, v.RALimitC});
    v.RADeduction = allowedRADeduction(v.RADirectiveFlag, v.RAEntered, v.RALimit);

    p.halfTravel = v.TravelAllowance / 2;
    // Only half the travel allowance is taxed: package 30000, travel 4000, employer medical aid
    // 1000 and medical benefit 600 give 30000 - 4000 - 1000 + 600 + 2000 = 27600.
    p.payForTax = v.PackageAmount() - v.TravelAllowance - v.EmployerMedicalAid + v.MedicalBenefit + p.halfTravel;
    p.taxableIncome = v.CarBenefit + p.payForTax - v.PensionDeduction - v.RADeduction - v.MedicalDeduction;
    p.annualTaxableIncome = annualTaxableIncomeFor(v.Period, p.taxableIncome);
    // The income must be set before CalcIncomeTax, and AnnualTax read only after it.
    module.AnnualTaxableIncome = p.annualTaxableIncome;
    module.CalcIncomeTax();
    p.annualTax = module.AnnualTax;
    // The year's tax after the rebate, then the period's share of it.
    p.yearTax = taxDeductionFor(PackagePeriod::Annual, module.AnnualTax, v.Rebate);
    // A monthly period takes a twelfth of the year's tax; every other period takes it whole.
    v.TaxDeduction = v.Period == PackagePeriod::Monthly ? p.yearTax / 12 : p.yearTax;

    v.UIFRemuneration = v.CarBenefit + p.payForTax;
    p.uifCeiling = uifCeilingFor(v.Period, v.UIFMonthlyLimit);
    // The UIF contributions are worked on the remuneration capped at the period's ceiling.
    v.UIFBase = v.UIFRemuneration > p.uifCeiling ? p.uifCeiling : v.UIFRemuneration;
    v.UIFContribution = v.UIFBase * v.EmployeeUIFPercent / 100;
    v.EmployerUIFContribution = v.UIFBase * v.EmployerUIFPercent / 100;
    p.pensionAndRA = v.PensionDeduction + v.RADeduction;
    // The skills levy is worked on the UIF remuneration less pension and R/A.
    p.levyRemuneration = v.UIFRemuneration - p.pensionAndRA;
    v.SkillsLevy = v.SkillsLevyPercent * p.levyRemuneration / 100;

    if (working) {
        recordPackageStart(*working, v, medicalDeductionEntered, medicalTwoThirds);
        recordGrossToNet(*working, v, p);
    }
    v.CalcFailed = false;
    return PackageOutcome::Calculated;
}

} // namespace

PackageOutcome grossToNetCalcPackage(PackageValues &v, Module1 &module)
{
    return grossToNet(v, module, nullptr);
}

PackageCalculation calculateGrossToNet(PackageValues &v, Module1 &module, working::Working *working)
{
    PackageCalculation c;
    c.Outcome = grossToNet(v, module, working);
    // The age rule ran only if the zero-package refusal was passed.
    c.MedicalDeductionCleared
        = c.Outcome != PackageOutcome::NothingToCalculate && v.EmployeeAge < taxrules::SecondaryRebateAge;
    if (v.CalcFailed)
        return c;

    PackageResultFields &f = c.Fields;
    takeDeductions(v, f);
    c.RADeductionReplaced = true;

    // Take-home pay: the package less both medical aid contributions, the
    // other taxable benefits and the employee's deductions.
    // Each part as its field shows it, so the pay is the package less the
    // parts printed beside it.
    f.numGrossSal = shown(v.PackageAmount()) - shown(v.MedicalAidContribution) - shown(v.OtherTaxableBenefits)
        - shown(f.numPenDeduct) - shown(f.numProvFund) - shown(v.MedicalDeduction) - shown(f.numUIFCont)
        - shown(f.numTaxDeduct) - shown(v.EmployerMedicalAid);
    takeOnceOffCost(v, f);
    // The package already holds the employer's medical aid.
    f.numTotCostComp = shown(v.PackageAmount()) + shown(f.numCCPenDeduct) + shown(f.numCCProvFund)
        + shown(f.numCCUIFCont) + shown(f.numCCSkillLev) + shown(v.CompanyCarCost);
    if (working)
        recordGrossToNetResults(*working, v, f);
    return c;
}

} // namespace salarypackage
