#include "TaxSteps.h"

#include "IncomeTaxScale.h"
#include "WorkingSteps.h"

namespace working {

void recordRebate(Working &working, qint16 age, double rebate)
{
    const QString primary = QStringLiteral("primary rebate ") + taxrules::randText(taxrules::PrimaryRebate);
    StepBuilder step("Rebate", rebate);
    if (age >= taxrules::SecondaryRebateAge) {
        step.op(Operation::Sum)
            .says(QStringLiteral("From age 65 the secondary rebate is added to the primary rebate."),
                QStringLiteral("Vanaf ouderdom 65 word die sekondêre korting by die primêre korting getel."))
            .uses(rule(QStringLiteral("primary rebate"), taxrules::PrimaryRebate, primary))
            .uses(rule(QStringLiteral("secondary rebate"), taxrules::SecondaryRebate,
                QStringLiteral("secondary rebate ") + taxrules::randText(taxrules::SecondaryRebate)
                    + QStringLiteral(" from age 65")));
    } else {
        step.says(QStringLiteral("Below age 65 only the primary rebate applies."),
                QStringLiteral("Onder ouderdom 65 geld net die primêre korting."))
            .uses(input(QStringLiteral("EmployeeAge"), age, 0))
            .uses(rule(QStringLiteral("primary rebate"), taxrules::PrimaryRebate, primary));
    }
    step.into(working);
}

void recordScaleTax(Working &working, const char *valueName, const char *incomeName, double income, double tax,
    const QString &english, const QString &afrikaans)
{
    recordScaleTax(working, valueName, earlier(incomeName, income), tax, english, afrikaans);
}

void recordScaleTax(Working &working, const char *valueName, const Figure &income, double tax, const QString &english,
    const QString &afrikaans)
{
    const taxrules::IncomeTaxBracket bracket = taxrules::incomeTaxBracketFor(income.amount);
    const QString detail = taxrules::describeIncomeTaxBracket(bracket);
    StepBuilder(valueName, tax)
        .op(Operation::Bracket)
        .says(english, afrikaans)
        .uses(income)
        .uses(rule(QStringLiteral("fixed amount"), bracket.fixedAmount, detail))
        .uses(rule(QStringLiteral("lower edge"), bracket.lowerEdge, detail))
        .uses(rule(QStringLiteral("rate %"), bracket.ratePercent, detail, 0))
        .into(working);
}

} // namespace working
