#pragma once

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

// 5400, or 8500 from age 65.
double rebateForAge(qint16 age);

} // namespace taxrules
