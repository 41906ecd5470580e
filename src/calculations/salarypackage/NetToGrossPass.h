#pragma once

// One pass of the net-to-gross search: every deduction and the net pay for
// one trial salary. The pass depends only on the salary and on terms fixed
// before the search starts, so the count-up and any faster search evaluate
// exactly the same formula and find exactly the same salary.

namespace salarypackage {

enum class PackagePeriod { Monthly, Annual };

// What a pass reads besides the salary, fixed before the search starts
// (steps 3 to 7 of CalcPackage). Rates are percentages (1 means 1 %).
struct NetToGrossTerms
{
    PackagePeriod Period = PackagePeriod::Monthly;

    double CarBenefit = 0;
    double TravelAllowance = 0;
    double OtherTaxableBenefits = 0;
    double MedicalBenefit = 0;
    double OtherExpensesTotal = 0;
    double MedicalDeduction = 0; // already 0 below age 65
    double Rebate = 0; // 5400, or 8500 from age 65

    double RAEntered = 0;
    bool RADirective = false; // "y": the entered amount is deducted whatever the limits
    bool BelongsToFund = false;

    double EmployeePensionPercent = 0;
    double EmployerPensionPercent = 0;
    double EmployeeProvidentPercent = 0;
    double EmployerProvidentPercent = 0;
    double EmployeeUIFPercent = 0;
    double EmployerUIFPercent = 0;
    double SkillsLevyPercent = 0;
    double UIFMonthlyLimit = 0;
};

// Every working value of one pass (steps a to q), in the window's names.
struct NetToGrossPassResult
{
    double BasicSalary = 0;
    double PensionDeduction = 0;
    double EmployerPension = 0;
    double ProvidentDeduction = 0;
    double EmployerProvident = 0;
    double RALimitA = 0;
    double RALimitB = 0;
    double RALimitC = 0;
    double RALimit = 0;
    double NonRetirementIncome = 0;
    double RADeduction = 0;
    double TaxableIncome = 0; // for the period, before annualising
    double AnnualTaxableIncome = 0; // what the pass handed to the tax scale
    double AnnualTax = 0; // the scale's answer, before the rebate
    double TaxDeduction = 0;
    double UIFRemuneration = 0;
    double UIFBase = 0;
    double UIFContribution = 0;
    double EmployerUIFContribution = 0;
    double SkillsLevy = 0;
    double ComputedNet = 0;
};

// Steps a) to q) for one salary, in the written order of operations.
NetToGrossPassResult netToGrossPass(const NetToGrossTerms &terms, double basicSalary);

} // namespace salarypackage
