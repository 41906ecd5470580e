#pragma once

#include <QString>

namespace salarypackage {
struct PackageValues;
}

// The two computed lines of the R/A explanation, in annual figures.
namespace raexplanation {

// An amount in the pattern "### ### ##0.00": two decimals, the last nine
// whole digits in groups of three with a blank between them, no blanks for
// empty leading groups, any digits beyond nine in front of the first group.
QString patternAmount(double value);

// The four annual figures the explanation shows, from a package window's
// values after Calculate.
struct RAExplanationFigures
{
    double annualPension = 0;
    double annualLimitA = 0;
    double annualNonRetirementIncome = 0;
    double annualLimitC = 0;
};
RAExplanationFigures annualFigures(const salarypackage::PackageValues &values, bool monthly);

// "ie: R 3 500 - R" P, then " = R" or " = - R" by the sign of 3 500 - P, then |A|.
QString limitALine(double annualPension, double annualLimitA);

// "ie: R " N " X 15% = R" C.
QString limitCLine(double annualNonRetirementIncome, double annualLimitC);

} // namespace raexplanation
