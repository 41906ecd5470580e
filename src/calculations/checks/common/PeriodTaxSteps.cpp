/*
 * Records, for the weekly and daily checks, the steps from the rebate to the tax deduction, using
 * figures the caller has already computed; nothing here calculates. The steps cite
 * TaxBeforeRebateWithBonus, TaxBeforeRebateWithoutBonus and PeriodTax, so those must already be in
 * the Working.
 */
#include "PeriodTaxSteps.h"

#include "TaxSteps.h"
#include "WorkingSteps.h"

using namespace working;

void recordRebateShareAndBonus(
    Working &w, qint16 age, double rebate, const AnnualTaxes &taxes, double taxLessRebate, double bonusTax)
{
    recordRebate(w, age, rebate);
    // No floor here: a tax without the bonus of 300 and a rebate of 500 show as -200.
    StepBuilder("TaxLessRebate", taxLessRebate)
        .op(Operation::Difference)
        .says(("The tax without the bonus less the rebate; it may be below 0 here."),
            ("Die belasting sonder die bonus min die korting; dit mag hier onder 0 wees."))
        .uses(earlier("TaxBeforeRebateWithoutBonus", taxes.withoutBonus))
        .uses(earlier("Rebate", rebate))
        .into(w);
    StepBuilder("BonusTax", bonusTax)
        .op(Operation::Difference)
        .says(("The bonus's tax: the scale's tax with the bonus less the tax without it."),
            ("Die bonus se belasting: die skaal se belasting met die bonus min die belasting "
             "daarsonder."))
        .uses(earlier("TaxBeforeRebateWithBonus", taxes.withBonus))
        .uses(earlier("TaxBeforeRebateWithoutBonus", taxes.withoutBonus))
        .foldedIf(bonusTax == 0)
        .into(w);
}

void recordPeriodTaxDeduction(Working &w, double periodTax, double bonusTax, double taxDeduction)
{
    // Only this sum is floored: a period tax of -50 and a bonus tax of 30 give a deduction of 0.
    StepBuilder("TaxDeduction", taxDeduction)
        .op(Operation::Sum)
        .says(("The tax deduction: the period's tax and the bonus's tax, not below 0."),
            ("Die belastingaftrekking: die tydperk se belasting en die bonus se belasting, nie onder "
             "0 nie."))
        .uses(earlier("PeriodTax", periodTax))
        .uses(earlier("BonusTax", bonusTax))
        .notBelowZero()
        .into(w);
}
