/*
 * Formats the two computed lines of the R/A explanation from annual figures, using patternAmount
 * to group the whole digits.
 */
#include "RAExplanationLines.h"

#include "NumberFormat.h"

#include <cmath>

namespace raexplanation {

// Example: 1234567.5 formats as "1234567.50" with the point at 7. The blanks go in at 4 and then
// at 1, giving "1 234 567.50". They are inserted right to left, so the saved point index stays
// valid. For -123.00 the point is at 4, and at = 1 does not pass the sign, so no blank is added.
// An empty formatted string is returned unchanged.
QString patternAmount(double value)
{
    QString text = formatFixed(value, 2);
    if (text.isEmpty())
        return text;
    const int signLength = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int point = text.indexOf(QLatin1Char('.'));
    // The pattern has two group blanks; they go in only where digits stand
    // on both sides of them.
    for (int groups = 1; groups <= 2; ++groups) {
        const int at = point - 3 * groups;
        if (at <= signLength)
            break;
        text.insert(at, QLatin1Char(' '));
    }
    return text;
}

QString limitALine(double annualPension, double annualLimitA)
{
    // The sign is chosen from 3 500 - P, and limit A is printed as its absolute value. A pension
    // of 5000 with limit A at -1500 gives " = - R" and then "1 500.00".
    const QString sign = 3500 - annualPension >= 0 ? QStringLiteral(" = R") : QStringLiteral(" = - R");
    return QStringLiteral("ie: R 3 500 - R") + patternAmount(annualPension) + sign
        + patternAmount(std::fabs(annualLimitA));
}

QString limitCLine(double annualNonRetirementIncome, double annualLimitC)
{
    return QStringLiteral("ie: R ") + patternAmount(annualNonRetirementIncome) + QStringLiteral(" X 15% = R")
        + patternAmount(annualLimitC);
}

} // namespace raexplanation
