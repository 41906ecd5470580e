/*
 * Works out the tax deduction for a month, or for part of one calendar month, from start and end
 * dates held as day numbers. The dates are checked first, and a refusal returns before any value
 * or step is written. The period's income is scaled to a whole month by the days of the month over
 * the days worked, then to a year by 12, and taxed with and without the bonus. After the rebate
 * each tax is floored at 0, and the deduction is the bonus's tax plus the month's twelfth prorated
 * to the days worked. The helpers in the unnamed namespace only add steps to the working, which
 * may be null, and the UIF and levy step runs last.
 */
#include "MonthlyCheckCalculation.h"

#include "IncomeTaxScale.h"
#include "TaxSteps.h"
#include "WorkingSteps.h"

#include <cmath>

namespace {

double atLeastZero(double x)
{
    return x < 0 ? 0 : x;
}

using namespace working;

// Adds the steps for the shown travel allowance and the two day counts; the days-worked step is
// folded when the whole month was worked.
void recordMonthStart(Working &w, const MonthlyCheckValues &v, double daysInMonth, double daysWorked)
{
    StepBuilder("TaxableTravelAllowance", wholeRandTaxableTravel(v.TaxableTravelAllowance))
        .says(("The taxable travel allowance as shown: to the nearest rand, a half to the even rand."),
            ("Die belasbare reistoelae soos gewys: tot die naaste rand, 'n helfte na die ewe rand."))
        .uses(earlier("HalfTravelAllowance", v.TaxableTravelAllowance))
        .decimals(0)
        .into(w);
    StepBuilder("DaysInMonth", daysInMonth)
        .says(("The days of the month the start date falls in."), ("Die dae van die maand waarin die begindatum val."))
        .uses(dateInput(("StartDate"), v.StartDate))
        .decimals(0)
        .into(w);
    StepBuilder("DaysWorked", daysWorked)
        .op(Operation::DaysInclusive)
        .says(("Days from the start date to the end date, both counted."),
            ("Dae van die begindatum tot die einddatum, albei ingesluit."))
        .uses(dateInput(("StartDate"), v.StartDate))
        .uses(dateInput(("EndDate"), v.EndDate))
        .decimals(0)
        .foldedIf(daysWorked == daysInMonth)
        .into(w);
}

// Adds the tax steps in the order calculateMonthlyCheck works them out, from the rebate to the
// deduction, which v already holds floored.
void recordMonthTax(Working &w, const MonthlyCheckValues &v, double rebate, const AnnualTaxes &taxes, double withBonus,
    double withoutBonus, double bonusTax, double monthTax, double periodTax, double daysWorked, double daysInMonth)
{
    recordRebate(w, v.EmployeeAge, rebate);
    // Pairs each step's name with the before-rebate step it uses, the tax from taxes and its
    // floored after-rebate value, so one loop records both.
    const struct
    {
        const char *name;
        const char *taxName;
        double before;
        double after;
    } lessRebate[] = {{"TaxWithBonus", "TaxBeforeRebateWithBonus", taxes.withBonus, withBonus},
        {"TaxWithoutBonus", "TaxBeforeRebateWithoutBonus", taxes.withoutBonus, withoutBonus}};
    for (const auto &tax : lessRebate) {
        StepBuilder(tax.name, tax.after)
            .op(Operation::Difference)
            .says(("The tax less the rebate, not below 0."), ("Die belasting min die korting, nie onder 0 nie."))
            .uses(earlier(tax.taxName, tax.before))
            .uses(earlier("Rebate", rebate))
            .notBelowZero()
            .into(w);
    }
    // Folded when the bonus changes nothing, as with no bonus or when both taxes floor to 0.
    StepBuilder("BonusTax", bonusTax)
        .op(Operation::Difference)
        .says(("The bonus's tax: the tax with the bonus less the tax without it."),
            ("Die bonus se belasting: die belasting met die bonus min die belasting daarsonder."))
        .uses(earlier("TaxWithBonus", withBonus))
        .uses(earlier("TaxWithoutBonus", withoutBonus))
        .foldedIf(bonusTax == 0)
        .into(w);
    StepBuilder("MonthTax", monthTax)
        .op(Operation::Quotient)
        .says(("A month's share of the year's tax without the bonus."),
            ("'n Maand se deel van die jaar se belasting sonder die bonus."))
        .uses(earlier("TaxWithoutBonus", withoutBonus))
        .uses(constant("months", 12))
        .into(w);
    // Folded when the days worked are the whole month, since the product and quotient then give
    // the month's tax back.
    StepBuilder("PeriodTax", periodTax)
        .op(Operation::ProductQuotient)
        .says(("The month's tax for the days worked."), ("Die maand se belasting vir die dae gewerk."))
        .uses(earlier("MonthTax", monthTax))
        .uses(earlier("DaysWorked", daysWorked, 0))
        .uses(earlier("DaysInMonth", daysInMonth, 0))
        .foldedIf(periodTax == monthTax)
        .into(w);
    StepBuilder("TaxDeduction", v.TaxDeduction)
        .op(Operation::Sum)
        .says(("The tax deduction: the bonus's tax and the period's tax, not below 0."),
            ("Die belastingaftrekking: die bonus se belasting en die tydperk se belasting, nie onder "
             "0 nie."))
        .uses(earlier("BonusTax", bonusTax))
        .uses(earlier("PeriodTax", periodTax))
        .notBelowZero()
        .into(w);
}

} // namespace

// Picks the days from the month alone, so February always has 29; a date in April gives 30.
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
    // Within one month, a start day after the end day leaves no days to count.
    if (start.day() > end.day())
        return MonthlyRefusal::StartAfterEnd;

    v.TaxDeduction = 0;
    const double DaysInMonth = daysInMonthOf(v.StartDate);
    // Both ends are counted: the 1st to the 10th is 10 - 1 + 1 = 10 days.
    const double DaysWorked = v.EndDate - v.StartDate + 1;
    const double PeriodIncome = periodIncomeOf(v, working);
    if (working)
        recordMonthStart(*working, v, DaysInMonth, DaysWorked);
    // The bonus is not scaled up with the days worked.
    const double monthFraction = DaysInMonth / DaysWorked;
    // Say April, 10 days worked and 5000 income: 30 / 10 = 3, so the annual equivalent is 12 * 3 *
    // 5000 = 180000.
    const double AnnualEquivalent = 12 * monthFraction * PeriodIncome;
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    if (working) {
        StepBuilder("MonthFraction", monthFraction)
            .op(Operation::Quotient)
            .says(
                ("The days of the month over the days worked."), ("Die dae van die maand gedeel deur die dae gewerk."))
            .uses(earlier("DaysInMonth", DaysInMonth, 0))
            .uses(earlier("DaysWorked", DaysWorked, 0))
            .decimals(4)
            .foldedIf(monthFraction == 1)
            .into(*working);
        StepBuilder("AnnualEquivalent", AnnualEquivalent)
            .op(Operation::Product)
            .says(("The period's income as a whole month, times 12 months."),
                ("Die tydperk se inkomste as 'n hele maand, maal 12 maande."))
            .uses(constant("months", 12))
            .uses(earlier("MonthFraction", monthFraction, 4))
            .uses(earlier("PeriodIncome", PeriodIncome))
            .into(*working);
    }
    const AnnualTaxes taxes = annualTaxesWithAndWithoutBonus(module, AnnualEquivalent, v.BonusAmount, working);
    // Unlike the weekly and daily checks, both after-rebate amounts are
    // floored before they are combined.
    const double AnnualTaxWithBonus = atLeastZero(taxes.withBonus - Rebate);
    const double AnnualTaxWithoutBonus = atLeastZero(taxes.withoutBonus - Rebate);
    // The floors change the bonus's tax: taxes of 20000 and 15000 less a 17000 rebate give 3000
    // and 0, so the bonus's tax is 3000, not 5000.
    const double bonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
    const double monthTax = AnnualTaxWithoutBonus / 12;
    // Prorated back to the days worked: a month's tax of 1000 over 10 of 30 days gives about
    // 333.33.
    const double periodTax = monthTax * DaysWorked / DaysInMonth;
    v.TaxDeduction = bonusTax + periodTax;
    v.TaxDeduction = atLeastZero(v.TaxDeduction);
    if (working)
        recordMonthTax(*working, v, Rebate, taxes, AnnualTaxWithBonus, AnnualTaxWithoutBonus, bonusTax, monthTax,
            periodTax, DaysWorked, DaysInMonth);

    // The month's pay as entered, not scaled by the days worked.
    applyUifLevy(v, settings, CheckPeriod::Month, working);
    // Reached only after both date checks pass; the deduction and the UIF and levy values have
    // then been written into v.
    return MonthlyRefusal::None;
}

double wholeRandTaxableTravel(double taxableTravelAllowance)
{
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return std::nearbyint(taxableTravelAllowance);
}
