/*
 * Builds the computed lines of the R/A explanation, in annual figures. annualFigures turns a
 * package window's stored working values into year amounts. The line builders then write those
 * amounts into fixed sentence patterns through patternAmount.
 */
#include "RAExplanationLines.h"

#include "PackageValues.h"
#include "ShownFigure.h"

#include <cmath>

namespace raexplanation {

QString patternAmount(double value)
{
    // Two decimals, with the grouping the header describes; the text is all figureText's.
    return figures::figureText(value, {2, figures::Grouping::LastNineDigitsGrouped});
}

RAExplanationFigures annualFigures(const salarypackage::PackageValues &values, bool monthly)
{
    // The explanation is in annual figures whatever the window's period.
    const double toYear = monthly ? 12 : 1;
    return {values.PensionDeduction * toYear, values.RALimitA * toYear, values.NonRetirementIncome * toYear,
        values.RALimitC * toYear};
}

QString limitALine(double annualPension, double annualLimitA)
{
    // The sign comes from the pension, not from annualLimitA. The amount after it is
    // |annualLimitA|, so a negative limit shows as " = - R" and a positive amount.
    const QString sign = 3500 - annualPension >= 0 ? QStringLiteral(" = R") : QStringLiteral(" = - R");
    return QStringLiteral("ie: R 3 500 - R") + patternAmount(annualPension) + sign
        + patternAmount(std::fabs(annualLimitA));
}

QString limitCLine(double annualNonRetirementIncome, double annualLimitC)
{
    // The 15% is fixed text and is not worked out from anything passed in.
    return QStringLiteral("ie: R ") + patternAmount(annualNonRetirementIncome) + QStringLiteral(" X 15% = R")
        + patternAmount(annualLimitC);
}

} // namespace raexplanation
