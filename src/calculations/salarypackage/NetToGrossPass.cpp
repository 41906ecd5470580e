/*
 * Works out every deduction and the net pay for one trial salary, using terms fixed before the
 * search. It runs as one straight sequence with no state kept between calls, so the result depends
 * only on the salary and the terms. It keeps the written order of operations because
 * netToGrossNoiseBound follows these same expressions rounding by rounding.
 */
#include "NetToGrossPass.h"

#include "IncomeTaxScale.h"

#include <algorithm>

namespace salarypackage {

NetToGrossPassResult netToGrossPass(const NetToGrossTerms &t, double basicSalary)
{
    const bool monthly = t.Period == PackagePeriod::Monthly;
    NetToGrossPassResult r;
    r.BasicSalary = basicSalary;

    // Employee rates are worked as salary times rate over 100, which is the order the noise bound
    // models. Employer rates are worked as rate over 100 times salary. Swapping either order
    // changes the roundings.
    r.PensionDeduction = t.EmployeePensionPercent > 0 ? basicSalary * t.EmployeePensionPercent / 100 : 0;
    r.EmployerPension = t.EmployerPensionPercent / 100 * basicSalary;
    r.ProvidentDeduction = t.EmployeeProvidentPercent > 0 ? basicSalary * t.EmployeeProvidentPercent / 100 : 0;
    r.EmployerProvident = t.EmployerProvidentPercent / 100 * basicSalary;

    if (monthly) {
        // A monthly pass annualises the pension, takes it off 3 500 and brings the result back to
        // a month. For example, a pension of 100 gives (3500 - 1200) / 12 = 191.67.
        r.RALimitA = (3500 - r.PensionDeduction * 12) / 12;
        r.RALimitB = 1750.0 / 12;
    } else {
        r.RALimitA = 3500 - r.PensionDeduction;
        r.RALimitB = 1750;
    }

    r.NonRetirementIncome
        = t.CarBenefit + t.TravelAllowance + t.OtherTaxableBenefits + t.MedicalBenefit + t.OtherExpensesTotal;
    if (!t.BelongsToFund)
        r.NonRetirementIncome = r.NonRetirementIncome + basicSalary;
    r.RALimitC = r.NonRetirementIncome * 0.15;
    r.RALimit = std::max({r.RALimitA, r.RALimitB, r.RALimitC});

    if (t.RADirective)
        r.RADeduction = t.RAEntered;
    else
        r.RADeduction = t.RAEntered > r.RALimit ? r.RALimit : t.RAEntered;

    // The sum is evaluated left to right as written, so each subtraction rounds on the running
    // total.
    r.TaxableIncome = t.CarBenefit + basicSalary + t.TravelAllowance / 2 + t.OtherTaxableBenefits + t.OtherExpensesTotal
        - r.PensionDeduction - r.RADeduction - t.MedicalDeduction + t.MedicalBenefit;
    r.AnnualTaxableIncome = monthly ? r.TaxableIncome * 12 : r.TaxableIncome;
    // A negative income is clamped to 0 before the tax scale sees it, so the scale only gets
    // non-negative input.
    if (r.AnnualTaxableIncome < 0)
        r.AnnualTaxableIncome = 0;
    r.AnnualTax = taxrules::incomeTaxBeforeRebates(r.AnnualTaxableIncome);

    r.TaxDeduction = r.AnnualTax - t.Rebate;
    if (r.TaxDeduction < 0)
        r.TaxDeduction = 0;
    if (monthly)
        r.TaxDeduction = r.TaxDeduction / 12;

    r.UIFRemuneration = t.CarBenefit + basicSalary + t.TravelAllowance / 2 + t.OtherTaxableBenefits
        + t.OtherExpensesTotal + t.MedicalBenefit;
    const double uifCeiling = monthly ? t.UIFMonthlyLimit : t.UIFMonthlyLimit * 12;
    r.UIFBase = r.UIFRemuneration > uifCeiling ? uifCeiling : r.UIFRemuneration;
    r.UIFContribution = r.UIFBase * t.EmployeeUIFPercent / 100;
    r.EmployerUIFContribution = r.UIFBase * t.EmployerUIFPercent / 100;

    // The skills levy uses the UIF remuneration with no ceiling, less pension and RA.
    r.SkillsLevy = (r.UIFRemuneration - (r.PensionDeduction + r.RADeduction)) * t.SkillsLevyPercent / 100;

    r.ComputedNet = basicSalary + t.TravelAllowance - r.PensionDeduction - t.MedicalDeduction - r.TaxDeduction
        - r.UIFContribution - r.ProvidentDeduction;
    return r;
}

} // namespace salarypackage
