#include "MonthlyCheckCalculation.h"

#include "IncomeTaxScale.h"

#include <cmath>

namespace {

double atLeastZero(double x)
{
    return x < 0 ? 0 : x;
}

} // namespace

int daysInMonthOf(int dayNumber)
{
    switch (taxrules::dateFromDayNumber(dayNumber).month()) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return 29;
    default:
        return 30;
    }
}

MonthlyRefusal calculateMonthlyCheck(
    MonthlyCheckValues &v, const SettingsValues &settings, Module1 &module, working::Working *working)
{
    const QDate start = taxrules::dateFromDayNumber(v.StartDate);
    const QDate end = taxrules::dateFromDayNumber(v.EndDate);
    // Only the month numbers are compared: each occurs once in the tax year.
    if (start.month() != end.month())
        return MonthlyRefusal::DifferentMonths;
    if (start.day() > end.day())
        return MonthlyRefusal::StartAfterEnd;

    v.TaxDeduction = 0;
    const double DaysInMonth = daysInMonthOf(v.StartDate);
    const double DaysWorked = v.EndDate - v.StartDate + 1;
    const double PeriodIncome = periodIncomeOf(v);
    // The bonus is not scaled up with the days worked.
    const double AnnualEquivalent = 12 * (DaysInMonth / DaysWorked) * PeriodIncome;
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    const AnnualTaxes taxes = annualTaxesWithAndWithoutBonus(module, AnnualEquivalent, v.BonusAmount);
    // Unlike the weekly and daily checks, both after-rebate amounts are
    // floored before they are combined.
    const double AnnualTaxWithBonus = atLeastZero(taxes.withBonus - Rebate);
    const double AnnualTaxWithoutBonus = atLeastZero(taxes.withoutBonus - Rebate);
    v.TaxDeduction
        = (AnnualTaxWithBonus - AnnualTaxWithoutBonus) + (AnnualTaxWithoutBonus / 12) * DaysWorked / DaysInMonth;
    v.TaxDeduction = atLeastZero(v.TaxDeduction);

    // The month's pay as entered, not scaled by the days worked.
    applyUifLevy(v, settings, CheckPeriod::Month, working);
    return MonthlyRefusal::None;
}

double wholeRandTaxableTravel(double taxableTravelAllowance)
{
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::nearbyint(taxableTravelAllowance);
}
