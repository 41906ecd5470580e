/*
 * Works out one day's tax deduction. The day's income is annualised over 261 work days and taxed
 * with and without the bonus. The deduction is a 261st of the tax without the bonus less the
 * rebate, plus the whole difference the bonus makes. Steps are added to the working only when one
 * is passed. The UIF and levy step runs last and sees the day's pay as entered.
 */
#include "DailyCheckCalculation.h"

#include "IncomeTaxScale.h"
#include "PeriodTaxSteps.h"
#include "WorkingSteps.h"

using namespace working;

void calculateDailyCheck(
    DailyCheckValues &v, const SettingsValues &settings, Module1 &module, working::Working *working)
{
    const double PeriodIncome = periodIncomeOf(v, working);
    // The bonus is not scaled up with the day.
    const double AnnualEquivalent = PeriodIncome * WorkDaysInYear;
    if (working) {
        StepBuilder("AnnualEquivalent", AnnualEquivalent)
            .op(Operation::Product)
            .says(("The day's income times 261 work days."), ("Die dag se inkomste maal 261 werksdae."))
            .uses(earlier("PeriodIncome", PeriodIncome))
            .uses(rule(("work days"), WorkDaysInYear, "261 work days in a year", 0, "261 werksdae in 'n jaar"))
            .into(*working);
    }
    const AnnualTaxes taxes = annualTaxesWithAndWithoutBonus(module, AnnualEquivalent, v.BonusAmount, working);
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    // As in the weekly check, only the sum is floored.
    const double taxLessRebate = taxes.withoutBonus - Rebate;
    // The share may be negative when the rebate exceeds the tax; say 10000 less a 17000 rebate
    // gives -7000 / 261, about -26.82.
    const double periodTax = taxLessRebate / WorkDaysInYear;
    const double bonusTax = taxes.withBonus - taxes.withoutBonus;
    v.TaxDeduction = periodTax + bonusTax;
    // With a bonus tax of 300 that sum is about 273.18; only a negative sum becomes 0.
    if (v.TaxDeduction < 0)
        v.TaxDeduction = 0;
    if (working) {
        recordRebateShareAndBonus(*working, v.EmployeeAge, Rebate, taxes, taxLessRebate, bonusTax);
        StepBuilder("PeriodTax", periodTax)
            .op(Operation::Quotient)
            .says(("A day's share of the tax."), ("'n Dag se deel van die belasting."))
            .uses(earlier("TaxLessRebate", taxLessRebate))
            .uses(rule(("work days"), WorkDaysInYear, "261 work days in a year", 0, "261 werksdae in 'n jaar"))
            .into(*working);
        recordPeriodTaxDeduction(*working, periodTax, bonusTax, v.TaxDeduction);
    }

    // The day's pay as entered; its UIF ceiling counts 200 days a year.
    applyUifLevy(v, settings, CheckPeriod::Day, working);
}
