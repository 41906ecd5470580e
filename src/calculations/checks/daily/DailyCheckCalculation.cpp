#include "DailyCheckCalculation.h"

#include "IncomeTaxScale.h"

void calculateDailyCheck(
    DailyCheckValues &v, const SettingsValues &settings, Module1 &module, working::Working *working)
{
    const double PeriodIncome = periodIncomeOf(v);
    // The bonus is not scaled up with the day.
    const double AnnualEquivalent = PeriodIncome * WorkDaysInYear;
    const AnnualTaxes taxes = annualTaxesWithAndWithoutBonus(module, AnnualEquivalent, v.BonusAmount);
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    // As in the weekly check, only the sum is floored.
    v.TaxDeduction = (taxes.withoutBonus - Rebate) / WorkDaysInYear + (taxes.withBonus - taxes.withoutBonus);
    if (v.TaxDeduction < 0)
        v.TaxDeduction = 0;

    // The day's pay as entered; its UIF ceiling counts 200 days a year.
    applyUifLevy(v, settings, CheckPeriod::Day, working);
}
