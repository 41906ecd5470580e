/*
 * Works out one week's tax deduction from the week's pay and two day counts, a normal work week
 * and this one. The counts are checked first, and a refusal returns before anything is written.
 * The week's income is scaled to a full week by normal over this week's days, times 52, and taxed
 * with and without the bonus. The deduction is a 52nd of the tax without the bonus less the
 * rebate, prorated back to the days worked, plus the bonus's tax, floored only as a sum. Steps go
 * into the working only when one is given, and the UIF and levy step runs last.
 */
#include "WeeklyCheckCalculation.h"

#include "IncomeTaxScale.h"
#include "PeriodTaxSteps.h"
#include "WorkingSteps.h"

using namespace working;

WeeklyRefusal calculateWeeklyCheck(
    WeeklyCheckValues &v, const SettingsValues &settings, Module1 &module, working::Working *working)
{
    // Refusing a longer week keeps the week fraction at 1 or more.
    if (v.ThisWorkWeek > v.NormalWorkWeek)
        return WeeklyRefusal::ThisWeekLonger;
    // Past the first check a normal week of 0 days means this week is 0 too.
    if (v.ThisWorkWeek <= 0)
        return WeeklyRefusal::ThisWeekEmpty;

    // Copied to doubles so the fraction and the proration divide in floating point; the int counts
    // would divide to whole numbers, 5 / 3 giving 1.
    const double NormalWorkWeek = v.NormalWorkWeek;
    const double ThisWorkWeek = v.ThisWorkWeek;
    const double PeriodIncome = periodIncomeOf(v, working);
    // The bonus is not scaled up with the week.
    const double weekFraction = NormalWorkWeek / ThisWorkWeek;
    // With a normal week of 5 days, 3 worked and 3000 income: 5 / 3 is about 1.6667, and 52 * 5 /
    // 3 * 3000 = 260000.
    const double AnnualEquivalent = 52 * weekFraction * PeriodIncome;
    if (working) {
        StepBuilder("WeekFraction", weekFraction)
            .op(Operation::Quotient)
            .says(("The days of a normal work week over the days worked this week."),
                ("Die dae van 'n normale werkweek gedeel deur die dae hierdie week gewerk."))
            .uses(input(("NormalWorkWeek"), NormalWorkWeek, 0))
            .uses(input(("ThisWorkWeek"), ThisWorkWeek, 0))
            .decimals(4)
            .foldedIf(weekFraction == 1)
            .into(*working);
        StepBuilder("AnnualEquivalent", AnnualEquivalent)
            .op(Operation::Product)
            .says(("The week's income as a whole week, times 52 weeks."),
                ("Die week se inkomste as 'n hele week, maal 52 weke."))
            .uses(constant("weeks", 52))
            .uses(earlier("WeekFraction", weekFraction, 4))
            .uses(earlier("PeriodIncome", PeriodIncome))
            .into(*working);
    }
    const AnnualTaxes taxes = annualTaxesWithAndWithoutBonus(module, AnnualEquivalent, v.BonusAmount, working);
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    // The week's share is not floored on its own: below the rebate it eats
    // into the bonus's tax, and only the sum is floored.
    const double taxLessRebate = taxes.withoutBonus - Rebate;
    const double weekTax = taxLessRebate / 52;
    // A week's tax of 500 over 3 of 5 days gives 300.
    const double periodTax = weekTax * ThisWorkWeek / NormalWorkWeek;
    const double bonusTax = taxes.withBonus - taxes.withoutBonus;
    v.TaxDeduction = periodTax + bonusTax;
    if (v.TaxDeduction < 0)
        v.TaxDeduction = 0;
    if (working) {
        recordRebateShareAndBonus(*working, v.EmployeeAge, Rebate, taxes, taxLessRebate, bonusTax);
        StepBuilder("WeekTax", weekTax)
            .op(Operation::Quotient)
            .says(("A week's share of the tax."), ("'n Week se deel van die belasting."))
            .uses(earlier("TaxLessRebate", taxLessRebate))
            .uses(constant("weeks", 52))
            .into(*working);
        // Folded when this week is a normal one, since the period tax then equals the week's tax.
        StepBuilder("PeriodTax", periodTax)
            .op(Operation::ProductQuotient)
            .says(("The week's tax for the days worked."), ("Die week se belasting vir die dae gewerk."))
            .uses(earlier("WeekTax", weekTax))
            .uses(input(("ThisWorkWeek"), ThisWorkWeek, 0))
            .uses(input(("NormalWorkWeek"), NormalWorkWeek, 0))
            .foldedIf(periodTax == weekTax)
            .into(*working);
        recordPeriodTaxDeduction(*working, periodTax, bonusTax, v.TaxDeduction);
    }

    // The week's pay as entered, not scaled by the day counts.
    applyUifLevy(v, settings, CheckPeriod::Week, working);
    return WeeklyRefusal::None;
}
