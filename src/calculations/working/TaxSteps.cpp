/*
 * Records the steps that several calculators share, each with an English and an Afrikaans
 * sentence: the age rebate, the medical aid counted by age, and the scale's tax in its bracket.
 * Each function fills a StepBuilder with an operation, its sentences, the figures it uses and any
 * reason, then calls into() to add the step to the working.
 */
#include "TaxSteps.h"

#include "IncomeTaxScale.h"
#include "WorkingSteps.h"

namespace working {

void recordRebate(Working &working, qint16 age, double rebate)
{
    // Built once and used in both branches, so the primary rebate reads the same in either step.
    const Figure primary
        = rule("primary rebate", taxrules::PrimaryRebate, "primary rebate R 5 400", 2, "primêre korting R 5 400");
    StepBuilder step("Rebate", rebate);
    // An age at or above SecondaryRebateAge makes the step a Sum of the two rules.
    if (age >= taxrules::SecondaryRebateAge) {
        step.op(Operation::Sum)
            .says("From age 65 the secondary rebate is added to the primary rebate.",
                "Vanaf ouderdom 65 word die sekondêre korting by die primêre korting getel.")
            .because(input("EmployeeAge", age, 0))
            .uses(primary)
            .uses(rule("secondary rebate", taxrules::SecondaryRebate, "secondary rebate R 3 100 from age 65", 2,
                "sekondêre korting R 3 100 vanaf ouderdom 65"));
    } else {
        // Below that age no operation is set, and the only figure used is the primary rebate.
        step.says("Below age 65 only the primary rebate applies.", "Onder ouderdom 65 geld net die primêre korting.")
            .because(input("EmployeeAge", age, 0))
            .uses(primary);
    }
    step.into(working);
}

Figure medicalShareCounted(bool below65)
{
    // The 0 or 1 is the factor that the Product step multiplies the entered amount by. For
    // example, an entered 1 200 below 65 gives 1 200 × 0 = 0.
    return below65 ? rule("share counted", 0, "medical aid counts only from age 65", 0,
                         "mediese fonds tel eers vanaf ouderdom 65")
                   : rule("share counted", 1, "from age 65 medical aid counts in full", 0,
                         "vanaf ouderdom 65 tel mediese fonds ten volle");
}

void recordMedicalAidCounted(Working &working, qint16 age, double entered, double counted)
{
    // Below 65 the check holds 0 in place of the amount, and keeps holding
    // it until the field is changed, though the field may still show the
    // amount: the one line says so, as the figures alone look odd.
    const bool below65 = age < taxrules::SecondaryRebateAge;
    // foldedIf is true whenever counted equals entered, for example 1 200 entered and 1 200
    // counted.
    StepBuilder("MedicalAidCounted", counted)
        .op(Operation::Product)
        .says(below65 ? "Medical aid counts only from age 65, so 0 is taken; 0 stays held, even where the field "
                        "still shows the amount, until the field is changed again."
                      : "From age 65 the medical aid counts as entered.",
            below65 ? "Mediese fonds tel eers vanaf ouderdom 65, dus word 0 geneem; 0 bly gehou, al wys die veld nog "
                      "die bedrag, totdat die veld weer verander word."
                    : "Vanaf ouderdom 65 tel die mediese fonds soos ingevoer.")
        .because(input("EmployeeAge", age, 0))
        .uses(input("MedicalAid", entered))
        .uses(medicalShareCounted(below65))
        .foldedIf(entered == counted)
        .into(working);
}

void recordScaleTax(Working &working, const char *valueName, const char *incomeName, double income, double tax,
    const char *english, const char *afrikaans)
{
    // Wraps the income as the earlier step named incomeName, then records the step as the other
    // overload does.
    recordScaleTax(working, valueName, earlier(incomeName, income), tax, english, afrikaans);
}

void recordScaleTax(Working &working, const char *valueName, const Figure &income, double tax, const char *english,
    const char *afrikaans)
{
    // The bracket is chosen from the income figure's own amount. Its fixed amount, lower edge and
    // rate are each recorded against that amount, and the rate is shown as a percent with 0
    // decimals.
    const taxrules::IncomeTaxBracket bracket = taxrules::incomeTaxBracketFor(income.amount);
    StepBuilder(valueName, tax)
        .op(Operation::Bracket)
        .says(english, afrikaans)
        .uses(income)
        .uses(bracketRule("fixed amount", bracket.fixedAmount, income.amount))
        .uses(bracketRule("lower edge", bracket.lowerEdge, income.amount))
        .uses(asPercent(bracketRule("rate", bracket.ratePercent, income.amount, 0)))
        .into(working);
}

} // namespace working
