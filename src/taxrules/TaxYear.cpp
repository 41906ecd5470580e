/*
 * Converts between the program's whole-day numbers and QDate by counting days from one fixed day
 * zero, and turns them into dd/MM/yyyy text or back; parsing relies on readDateEntry and accepts
 * only a reading that is one complete date.
 */
#include "TaxYear.h"

#include "DateEntry.h"

namespace taxrules {
namespace {

const QDate &dayZero()
{
    static const QDate zero(1899, 12, 30);
    return zero;
}

} // namespace

QDate dateFromDayNumber(int dayNumber)
{
    return dayZero().addDays(dayNumber);
}

int dayNumberFromDate(const QDate &date)
{
    return static_cast<int>(dayZero().daysTo(date));
}

QString dayNumberText(int dayNumber)
{
    return dateFromDayNumber(dayNumber).toString(QStringLiteral("dd/MM/yyyy"));
}

bool parseDayNumber(const QString &text, int *dayNumber)
{
    return readDateEntry(text.toStdString(), dayNumber) == DateReading::Date;
}

} // namespace taxrules
