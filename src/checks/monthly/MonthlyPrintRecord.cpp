/*
 * Builds the Monthly check's print record: the shared head from periodprint, the bonus and travel
 * fields in an order set by the language, the shared deductions, the start and end dates, then the
 * shared totals. Only the travel pair and the two dates are written here; every other part comes
 * from the period helpers.
 */
#include "MonthlyPrintRecord.h"

#include "PeriodPrintRecord.h"
#include "TaxYear.h"

namespace monthlyprint {

namespace {

// Writes the travel caption and two values: the allowance as entered and its taxable part.
void addTravel(PrintRecord &r, const MonthlyCheckValues &v)
{
    r.label(QStringLiteral("TravAll"), QStringLiteral("Travel allowance "), QStringLiteral("Reistoelae "))
        .value(QStringLiteral("TravOne"), v.TravelAllowance)
        .value(QStringLiteral("TravTwo"), v.TaxableTravelAllowance); // unrounded, unlike numMTAAns
}

} // namespace

PrintRecord record(const MonthlyCheckValues &values, const QString &employeeName, qint16 language)
{
    PrintRecord r(Table, language);
    periodprint::addHead(
        r, values, employeeName, QStringLiteral("Monthly Check"), QStringLiteral("Maandelikse Inkomste"));
    // The Afrikaans record has always set the bonus before the travel fields.
    if (language == AfrikaansPrint) {
        periodprint::addBonus(r, values);
        addTravel(r, values);
    } else {
        addTravel(r, values);
        periodprint::addBonus(r, values);
    }
    periodprint::addDeductions(r, values);
    r.label(QStringLiteral("SDate"), QStringLiteral("Start date"), QStringLiteral("Begin datum"))
        .value(QStringLiteral("SDateNum"), taxrules::dayNumberText(values.StartDate))
        .label(QStringLiteral("EDate"), QStringLiteral("End date"), QStringLiteral("Eind datum"))
        .value(QStringLiteral("EDateNum"), taxrules::dayNumberText(values.EndDate));
    periodprint::addResults(r, values, QStringLiteral("Total"), QStringLiteral("Total"));
    return r;
}

} // namespace monthlyprint
