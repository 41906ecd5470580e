#include "IncomeTaxScale.h"
#include "Module1.h"
#include "NetToGrossSearch.h"
#include "PackageCalculation.h"
#include "PackageRules.h"
#include "PackageSteps.h"
#include "ShownFigure.h"

namespace salarypackage {

namespace {

// Steps 3 to 7 of CalcPackage, which fix everything a pass reads besides
// the salary.
NetToGrossTerms termsOf(PackageValues &v, working::Working *working)
{
    v.BasicSalary = 0;
    v.CarBenefit = carBenefitFor(v.Period, v.CompanyCarValue);
    const double medicalDeductionEntered = v.MedicalDeduction;
    applyAgeRule(v);
    double medicalTwoThirds = 0;
    v.MedicalBenefit = medicalBenefitFor(v.MedicalAidContribution, v.EmployerMedicalAid, &medicalTwoThirds);
    v.RAEntered = v.RADeduction;
    if (working)
        recordPackageStart(*working, v, medicalDeductionEntered, medicalTwoThirds);

    NetToGrossTerms t;
    t.Period = v.Period;
    t.CarBenefit = v.CarBenefit;
    t.TravelAllowance = v.TravelAllowance;
    t.OtherTaxableBenefits = v.OtherTaxableBenefits;
    t.MedicalBenefit = v.MedicalBenefit;
    t.OtherExpensesTotal = v.OtherExpensesTotal;
    t.MedicalDeduction = v.MedicalDeduction;
    t.Rebate = v.Rebate;
    t.RAEntered = v.RAEntered;
    t.RADirective = v.RADirectiveFlag == QLatin1Char('y');
    t.BelongsToFund = belongsToFund(v);
    t.EmployeePensionPercent = v.EmployeePensionPercent;
    t.EmployerPensionPercent = v.EmployerPensionPercent;
    t.EmployeeProvidentPercent = v.EmployeeProvidentPercent;
    t.EmployerProvidentPercent = v.EmployerProvidentPercent;
    t.EmployeeUIFPercent = v.EmployeeUIFPercent;
    t.EmployerUIFPercent = v.EmployerUIFPercent;
    t.SkillsLevyPercent = v.SkillsLevyPercent;
    t.UIFMonthlyLimit = v.UIFMonthlyLimit;
    return t;
}

void keepPass(PackageValues &v, const NetToGrossPassResult &p)
{
    v.BasicSalary = p.BasicSalary;
    v.PensionDeduction = p.PensionDeduction;
    v.EmployerPension = p.EmployerPension;
    v.ProvidentDeduction = p.ProvidentDeduction;
    v.EmployerProvident = p.EmployerProvident;
    v.RALimitA = p.RALimitA;
    v.RALimitB = p.RALimitB;
    v.NonRetirementIncome = p.NonRetirementIncome;
    v.RALimitC = p.RALimitC;
    v.RALimit = p.RALimit;
    v.RADeduction = p.RADeduction;
    v.TaxDeduction = p.TaxDeduction;
    v.UIFRemuneration = p.UIFRemuneration;
    v.UIFBase = p.UIFBase;
    v.UIFContribution = p.UIFContribution;
    v.EmployerUIFContribution = p.EmployerUIFContribution;
    v.SkillsLevy = p.SkillsLevy;
    v.ComputedNet = p.ComputedNet;
}

// CalcPackage, keeping the terms of the search for the proof.
PackageOutcome netToGross(PackageValues &v, Module1 &module, NetToGrossSearchFunction search, working::Working *working,
    NetToGrossTerms &terms)
{
    if (v.NetSalaryRequired == 0) {
        v.CalcFailed = true;
        return PackageOutcome::NothingToCalculate;
    }
    if (v.TravelAllowance + v.OtherTaxableBenefits + v.OtherExpensesTotal - v.RADeduction > v.NetSalaryRequired) {
        v.CalcFailed = true;
        return PackageOutcome::FringeBenefitsTooHigh;
    }
    terms = termsOf(v, working);
    const NetToGrossSearchResult found = search(terms, v.NetSalaryRequired);
    if (found.Stopped) {
        v.CalcFailed = true;
        return PackageOutcome::SearchStopped;
    }
    if (!found.Found) {
        // Refused like any other: the results of the last calculation stay,
        // and RADeduction keeps the amount entered.
        v.CalcFailed = true;
        return PackageOutcome::NoSalaryUpToBound;
    }
    keepPass(v, found.Pass);
    if (working)
        recordNetToGrossPass(*working, v, terms, found.Pass);
    // The pass worked the tax through the scale itself; the shared slot ends
    // as if the last pass had called CalcIncomeTax.
    module.AnnualTaxableIncome = found.Pass.AnnualTaxableIncome;
    module.AnnualTax = found.Pass.AnnualTax;
    v.CalcFailed = false;
    return PackageOutcome::Calculated;
}

} // namespace

PackageOutcome netToGrossCalcPackage(PackageValues &v, Module1 &module, NetToGrossSearchFunction search)
{
    NetToGrossTerms terms;
    return netToGross(v, module, search, nullptr, terms);
}

PackageCalculation calculateNetToGross(
    PackageValues &v, Module1 &module, NetToGrossSearchFunction search, working::Working *working)
{
    PackageCalculation c;
    NetToGrossTerms terms;
    c.Outcome = netToGross(v, module, search, working, terms);
    // The age rule (step 4) runs only once both refusals are passed.
    c.MedicalDeductionCleared = c.Outcome != PackageOutcome::NothingToCalculate
        && c.Outcome != PackageOutcome::FringeBenefitsTooHigh && v.EmployeeAge < taxrules::SecondaryRebateAge;
    if (v.CalcFailed)
        return c;

    PackageResultFields &f = c.Fields;
    takeDeductions(v, f);
    c.RADeductionReplaced = true;

    // The required net plus the employee's deductions and the other expenses,
    // each as its field shows it, so the total is the sum of the parts beside it.
    f.numGrossSal = shown(v.NetSalaryRequired) + shown(f.numPenDeduct) + shown(v.MedicalDeduction) + shown(f.numUIFCont)
        + shown(f.numTaxDeduct) + shown(v.OtherExpensesTotal) + shown(f.numProvFund);
    takeOnceOffCost(v, f);
    f.numTotCostComp = shown(f.numGrossSal) + shown(v.EmployerMedicalAid) + shown(f.numCCPenDeduct)
        + shown(f.numCCUIFCont) + shown(f.numCCSkillLev) + shown(v.CompanyCarCost) + shown(f.numCCProvFund);
    if (working) {
        recordNetToGrossResults(*working, v, f);
        // The search started at R 1: below it there is nothing to compare.
        if (v.BasicSalary > 1) {
            const NetToGrossPassResult oneRandLess = netToGrossPass(terms, v.BasicSalary - 1);
            recordNetToGrossProof(*working, v, &oneRandLess);
        } else {
            recordNetToGrossProof(*working, v, nullptr);
        }
    }
    return c;
}

} // namespace salarypackage
