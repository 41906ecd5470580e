#include "IncomeTaxScale.h"
#include "Module1.h"
#include "PackageCalculation.h"
#include "PackageRules.h"

#include <algorithm>

namespace salarypackage {

PackageOutcome grossToNetCalcPackage(PackageValues &v, Module1 &module)
{
    if (v.PackageAmount() == 0) {
        v.CalcFailed = true;
        return PackageOutcome::NothingToCalculate;
    }
    v.CarBenefit = carBenefitFor(v.Period, v.CompanyCarValue);
    applyAgeRule(v);
    v.MedicalBenefit = medicalBenefitFor(v.MedicalAidContribution, v.EmployerMedicalAid);
    v.RAEntered = v.RADeduction;

    // The salary the fund contributions are worked on: the package less the
    // parts paid out otherwise. It may come out negative; nothing is refused.
    v.BasicSalary = v.PackageAmount() - v.TravelAllowance - v.OtherTaxableBenefits - v.EmployerMedicalAid;
    v.PensionDeduction = v.BasicSalary * v.EmployeePensionPercent / 100;
    v.EmployerPension = v.BasicSalary * v.EmployerPensionPercent / 100;
    v.ProvidentDeduction = v.BasicSalary * v.EmployeeProvidentPercent / 100;
    v.EmployerProvident = v.BasicSalary * (v.EmployerProvidentPercent / 100);

    v.RALimitA = raLimitAFor(v.Period, v.PensionDeduction);
    v.RALimitB = raLimitBFor(v.Period);
    if (belongsToFund(v))
        v.NonRetirementIncome = v.CarBenefit + v.TravelAllowance + v.OtherTaxableBenefits + v.MedicalBenefit;
    else
        v.NonRetirementIncome = v.PackageAmount();
    v.RALimitC = v.NonRetirementIncome * 0.15;
    v.RALimit = std::max({v.RALimitA, v.RALimitB, v.RALimitC});
    v.RADeduction = allowedRADeduction(v.RADirectiveFlag, v.RAEntered, v.RALimit);

    const double taxableIncome = v.CarBenefit
        + (v.PackageAmount() - v.TravelAllowance - v.EmployerMedicalAid + v.MedicalBenefit + v.TravelAllowance / 2)
        - v.PensionDeduction - v.RADeduction - v.MedicalDeduction;
    module.AnnualTaxableIncome = annualTaxableIncomeFor(v.Period, taxableIncome);
    module.CalcIncomeTax();
    v.TaxDeduction = taxDeductionFor(v.Period, module.AnnualTax, v.Rebate);

    v.UIFRemuneration = v.CarBenefit
        + (v.PackageAmount() - v.TravelAllowance - v.EmployerMedicalAid + v.MedicalBenefit + v.TravelAllowance / 2);
    const double ceiling = uifCeilingFor(v.Period, v.UIFMonthlyLimit);
    v.UIFBase = v.UIFRemuneration > ceiling ? ceiling : v.UIFRemuneration;
    v.UIFContribution = v.UIFBase * v.EmployeeUIFPercent / 100;
    v.EmployerUIFContribution = v.UIFBase * v.EmployerUIFPercent / 100;
    v.SkillsLevy = v.SkillsLevyPercent * (v.UIFRemuneration - (v.PensionDeduction + v.RADeduction)) / 100;

    v.CalcFailed = false;
    return PackageOutcome::Calculated;
}

PackageCalculation calculateGrossToNet(PackageValues &v, Module1 &module, working::Working *working)
{
    Q_UNUSED(working);
    PackageCalculation c;
    c.Outcome = grossToNetCalcPackage(v, module);
    c.MedicalDeductionCleared
        = c.Outcome != PackageOutcome::NothingToCalculate && v.EmployeeAge < taxrules::SecondaryRebateAge;
    if (v.CalcFailed)
        return c;

    PackageResultFields &f = c.Fields;
    f.numPenDeduct = v.PensionDeduction;
    f.numCCPenDeduct = v.EmployerPension;
    f.numProvFund = v.ProvidentDeduction;
    f.numCCProvFund = v.EmployerProvident;
    c.RADeductionReplaced = true;
    f.numUIFCont = v.UIFContribution;
    f.numCCUIFCont = v.EmployerUIFContribution;
    f.numCCSkillLev = v.SkillsLevy;
    f.numTaxDeduct = v.TaxDeduction;

    // Take-home pay: the package less both medical aid contributions, the
    // other taxable benefits and the employee's deductions.
    f.numGrossSal = v.PackageAmount() - v.MedicalAidContribution - v.OtherTaxableBenefits - f.numPenDeduct
        - f.numProvFund - v.MedicalDeduction - f.numUIFCont - f.numTaxDeduct - v.EmployerMedicalAid;
    if (v.CompanyCarValue > 0 && v.CompanyCarCost == 0) {
        f.OnceOffShown = true;
        f.numOnceOff = v.CompanyCarValue;
    }
    // The package already holds the employer's medical aid.
    f.numTotCostComp
        = v.PackageAmount() + f.numCCPenDeduct + f.numCCProvFund + f.numCCUIFCont + f.numCCSkillLev + v.CompanyCarCost;
    return c;
}

} // namespace salarypackage
