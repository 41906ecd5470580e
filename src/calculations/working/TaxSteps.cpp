#include "TaxSteps.h"

#include "IncomeTaxScale.h"
#include "WorkingSteps.h"

namespace working {

void recordRebate(Working &working, qint16 age, double rebate)
{
    const Figure primary
        = rule("primary rebate", taxrules::PrimaryRebate, "primary rebate R 5 400", 2, "primêre korting R 5 400");
    StepBuilder step("Rebate", rebate);
    if (age >= taxrules::SecondaryRebateAge) {
        step.op(Operation::Sum)
            .says("From age 65 the secondary rebate is added to the primary rebate.",
                "Vanaf ouderdom 65 word die sekondêre korting by die primêre korting getel.")
            .because(input("EmployeeAge", age, 0))
            .uses(primary)
            .uses(rule("secondary rebate", taxrules::SecondaryRebate, "secondary rebate R 3 100 from age 65", 2,
                "sekondêre korting R 3 100 vanaf ouderdom 65"));
    } else {
        step.says("Below age 65 only the primary rebate applies.", "Onder ouderdom 65 geld net die primêre korting.")
            .because(input("EmployeeAge", age, 0))
            .uses(primary);
    }
    step.into(working);
}

void recordScaleTax(Working &working, const char *valueName, const char *incomeName, double income, double tax,
    const char *english, const char *afrikaans)
{
    recordScaleTax(working, valueName, earlier(incomeName, income), tax, english, afrikaans);
}

void recordScaleTax(Working &working, const char *valueName, const Figure &income, double tax, const char *english,
    const char *afrikaans)
{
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
