/*
 * Holds small period and age rules that both calculation directions call. Each works on single
 * values, or changes one PackageValues in place, and keeps no state of its own.
 */
#include "PackageRules.h"

#include "IncomeTaxScale.h"

namespace salarypackage {

double carBenefitFor(PackagePeriod period, double companyCarValue)
{
    if (period == PackagePeriod::Monthly)
        return companyCarValue * 0.018;
    return companyCarValue * 0.018 * 12;
}

void applyAgeRule(PackageValues &v)
{
    // Below SecondaryRebateAge the entered medical deduction is dropped. From that age it is left
    // as it was.
    if (v.EmployeeAge < taxrules::SecondaryRebateAge) {
        v.MedicalDeduction = 0;
        v.Rebate = 5400;
    } else {
        v.Rebate = 8500;
    }
}

double medicalBenefitFor(double employeeContribution, double employerContribution, double *twoThirds)
{
    // Worked example: employee 300 and employer 900 give T = 1200 * 2 / 3 = 800, so the benefit is
    // 100. With employer 600, T is 600 and the benefit is 0.
    const double T = (employeeContribution + employerContribution) * 2 / 3;
    if (twoThirds)
        *twoThirds = T;
    return employerContribution > T ? employerContribution - T : 0;
}

bool belongsToFund(const PackageValues &v)
{
    return v.EmployeePensionPercent > 0 || v.EmployerPensionPercent > 0 || v.EmployeeProvidentPercent > 0
        || v.EmployerProvidentPercent > 0;
}

double raLimitAFor(PackagePeriod period, double pensionDeduction)
{
    if (period == PackagePeriod::Monthly)
        return (3500 - pensionDeduction * 12) / 12;
    return 3500 - pensionDeduction;
}

double raLimitBFor(PackagePeriod period)
{
    return period == PackagePeriod::Monthly ? 1750.0 / 12 : 1750.0;
}

double allowedRADeduction(QChar directiveFlag, double raEntered, double raLimit)
{
    // Only a lowercase 'y' counts as a directive.
    if (directiveFlag == QLatin1Char('y'))
        return raEntered;
    return raEntered > raLimit ? raLimit : raEntered;
}

double annualTaxableIncomeFor(PackagePeriod period, double taxableIncome)
{
    // The clamp comes after annualising. For example, a monthly -100 becomes -1200 and then 0.
    const double annual = period == PackagePeriod::Monthly ? taxableIncome * 12 : taxableIncome;
    return annual < 0 ? 0 : annual;
}

double taxDeductionFor(PackagePeriod period, double annualTax, double rebate)
{
    // The rebate is clamped for the whole year before the month's share is taken. For example, 50
    // 000 less 5 400 gives 44 600 a year, which is 3 716.67 a month.
    double tax = annualTax - rebate;
    if (tax < 0)
        tax = 0;
    if (period == PackagePeriod::Monthly)
        tax = tax / 12;
    return tax;
}

double uifCeilingFor(PackagePeriod period, double uifMonthlyLimit)
{
    return period == PackagePeriod::Monthly ? uifMonthlyLimit : uifMonthlyLimit * 12;
}

} // namespace salarypackage
