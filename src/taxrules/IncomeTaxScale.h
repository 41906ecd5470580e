#pragma once

#include <QString>
#include <QtGlobal>

// The 2003/04 income-tax scale and the age rebates. Pure functions: every
// caller (the checks, the salary packages, the car comparison) reaches the
// scale through Module1::CalcIncomeTax, which in turn calls these.
namespace taxrules {

constexpr double PrimaryRebate = 5400;
constexpr double SecondaryRebate = 3100;
constexpr qint16 SecondaryRebateAge = 65;

// Tax on a year's taxable income before any rebate. Negative incomes give a
// negative tax; nothing is rounded.
double incomeTaxBeforeRebates(double annualTaxableIncome);

// The bracket of the scale an income falls in, as incomeTaxBeforeRebates
// picks it, and its description for a reader: "bracket R 70 000 – R 110 000:
// R 12 600 + 25 % of the excess".
struct IncomeTaxBracket
{
    double lowerEdge = 0;
    double upperEdge = 0; // 0 for the top bracket, which has none
    double fixedAmount = 0;
    double ratePercent = 0;
};
IncomeTaxBracket incomeTaxBracketFor(double annualTaxableIncome);
QString describeIncomeTaxBracket(const IncomeTaxBracket &bracket);

// Whole rand as the rules write them: "R 70 000".
QString randText(double wholeRand);

// 5400, or 8500 from age 65.
double rebateForAge(qint16 age);

} // namespace taxrules
