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
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
    if (!date.isValid())
        return false;
    *dayNumber = dayNumberFromDate(date);
    return true;
}

} // namespace taxrules
