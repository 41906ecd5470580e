#pragma once

#include <QString>

// The two computed lines of the R/A explanation, in annual figures.
namespace raexplanation {

// An amount in the pattern "### ### ##0.00": two decimals, the last nine
// whole digits in groups of three with a blank between them, no blanks for
// empty leading groups, any digits beyond nine in front of the first group.
QString patternAmount(double value);

// "ie: R 3 500 - R" P, then " = R" or " = - R" by the sign of 3 500 - P, then |A|.
QString limitALine(double annualPension, double annualLimitA);

// "ie: R " N " X 15% = R" C.
QString limitCLine(double annualNonRetirementIncome, double annualLimitC);

} // namespace raexplanation
