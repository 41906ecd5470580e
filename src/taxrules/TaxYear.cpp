#include "TaxYear.h"

#include <QRegularExpression>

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
    // Day, month and year with the same separator between them, or the
    // digits alone (ddmmyyyy or ddmmyy); a two-digit year is in this century.
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{2}|[0-9]{4})$"));
    static const QRegularExpression digitsOnly(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{2}|[0-9]{4})$"));
    const QString entry = text.trimmed();
    QString day;
    QString month;
    QString year;
    if (const QRegularExpressionMatch match = separated.match(entry); match.hasMatch()) {
        day = match.captured(1);
        month = match.captured(3);
        year = match.captured(4);
    } else if (const QRegularExpressionMatch digits = digitsOnly.match(entry); digits.hasMatch()) {
        day = digits.captured(1);
        month = digits.captured(2);
        year = digits.captured(3);
    } else {
        return false;
    }
    const int fullYear = year.size() == 2 ? 2000 + year.toInt() : year.toInt();
    const QDate date(fullYear, month.toInt(), day.toInt());
    if (!date.isValid())
        return false;
    *dayNumber = dayNumberFromDate(date);
    return true;
}

} // namespace taxrules
