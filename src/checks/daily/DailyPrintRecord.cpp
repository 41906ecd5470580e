/*
 * Builds the Daily check's print record from the shared head, bonus, deductions and results parts,
 * plus a travel pair whose place against the bonus depends on the language.
 */
#include "DailyPrintRecord.h"

#include "PeriodPrintRecord.h"

namespace dailyprint {

namespace {

// The travel label is paired with the value field RecBefNum.
void addTravel(PrintRecord &r, const DailyCheckValues &v)
{
    r.label(QStringLiteral("TravAll"), QStringLiteral("Travel allowance "), QStringLiteral("Reistoelae "))
        .value(QStringLiteral("RecBefNum"), v.TravelAllowance);
}

} // namespace

PrintRecord record(const DailyCheckValues &values, const QString &employeeName, qint16 language)
{
    PrintRecord r(Table, language);
    periodprint::addHead(r, values, employeeName, QStringLiteral("Daily Check"), QStringLiteral("Daaglikse Inkomste"));
    // The Afrikaans record has always set the bonus before the travel fields.
    if (language == AfrikaansPrint) {
        periodprint::addBonus(r, values);
        addTravel(r, values);
    } else {
        addTravel(r, values);
        periodprint::addBonus(r, values);
    }
    periodprint::addDeductions(r, values);
    periodprint::addResults(r, values, QStringLiteral("Tax deduction"), QStringLiteral("Total"));
    return r;
}

} // namespace dailyprint
