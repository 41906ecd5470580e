#include "WeeklyCheckCalculation.h"

#include "IncomeTaxScale.h"

WeeklyRefusal calculateWeeklyCheck(
    WeeklyCheckValues &v, const SettingsValues &settings, Module1 &module, working::Working *working)
{
    if (v.ThisWorkWeek > v.NormalWorkWeek)
        return WeeklyRefusal::ThisWeekLonger;
    // Past the first check a normal week of 0 days means this week is 0 too.
    if (v.ThisWorkWeek <= 0)
        return WeeklyRefusal::ThisWeekEmpty;

    const double NormalWorkWeek = v.NormalWorkWeek;
    const double ThisWorkWeek = v.ThisWorkWeek;
    const double PeriodIncome = periodIncomeOf(v);
    // The bonus is not scaled up with the week.
    const double AnnualEquivalent = 52 * (NormalWorkWeek / ThisWorkWeek) * PeriodIncome;
    const AnnualTaxes taxes = annualTaxesWithAndWithoutBonus(module, AnnualEquivalent, v.BonusAmount);
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    // The week's share is not floored on its own: below the rebate it eats
    // into the bonus's tax, and only the sum is floored.
    v.TaxDeduction
        = (taxes.withoutBonus - Rebate) / 52 * ThisWorkWeek / NormalWorkWeek + (taxes.withBonus - taxes.withoutBonus);
    if (v.TaxDeduction < 0)
        v.TaxDeduction = 0;

    // The week's pay as entered, not scaled by the day counts.
    applyUifLevy(v, settings, CheckPeriod::Week, working);
    return WeeklyRefusal::None;
}
