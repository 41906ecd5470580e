#include "WeeklyPrintRecord.h"

#include "PeriodPrintRecord.h"

namespace weeklyprint {

namespace {

void addTravel(PrintRecord &r, const WeeklyCheckValues &v)
{
    r.label(QStringLiteral("TravAll"), QStringLiteral("Travel allowance "), QStringLiteral("Reistoelae ontvang"))
        .value(QStringLiteral("RecBefNum"), v.TravelAllowance);
}

// A day count as the record has always held it: its digits after one blank.
QString blankAndDigits(int days)
{
    return QLatin1Char(' ') + QString::number(days);
}

} // namespace

PrintRecord record(const WeeklyCheckValues &values, const QString &employeeName, qint16 language)
{
    PrintRecord r(Table, language);
    periodprint::addHead(r, values, employeeName, QStringLiteral("Weekly Check"), QStringLiteral("Weeklikse Inkomste"));
    // The Afrikaans record has always set the bonus before the travel fields.
    if (language == AfrikaansPrint) {
        periodprint::addBonus(r, values);
        addTravel(r, values);
    } else {
        addTravel(r, values);
        periodprint::addBonus(r, values);
    }
    periodprint::addDeductions(r, values);
    r.label(QStringLiteral("SDate"), QStringLiteral("Normal work week"), QStringLiteral("Normale werk week"))
        .value(QStringLiteral("SDateNum"), blankAndDigits(values.NormalWorkWeek))
        .label(QStringLiteral("EDate"), QStringLiteral("This work week"), QStringLiteral("Hierdie werk week"));
    // The Afrikaans print has always written this one as a plain number.
    if (language == AfrikaansPrint)
        r.value(QStringLiteral("EDateNum"), values.ThisWorkWeek);
    else
        r.value(QStringLiteral("EDateNum"), blankAndDigits(values.ThisWorkWeek));
    periodprint::addResults(r, values, QStringLiteral("Total"), QStringLiteral("Total"));
    return r;
}

} // namespace weeklyprint
