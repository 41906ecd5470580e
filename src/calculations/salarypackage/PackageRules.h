#pragma once

#include "PackageValues.h"

// The rules that the net-to-gross and the gross-to-net calculations share:
// the period's car benefit, the age rule, the medical aid fringe benefit,
// fund membership and the RA limits that depend on the period.
namespace salarypackage {

// 1.8 % of the car's value a month, twelve times that a year.
double carBenefitFor(PackagePeriod period, double companyCarValue);

// Below 65: no medical deductions and the primary rebate; from 65 the
// deductions stay as entered and the rebate is 8 500.
void applyAgeRule(PackageValues &v);

// The part of the employer's medical aid above two thirds of both
// contributions together.
// With twoThirds, also hands back the two thirds it compared against.
double medicalBenefitFor(double employeeContribution, double employerContribution, double *twoThirds = nullptr);

// A member of a retirement fund: any of the four fund rates above 0.
bool belongsToFund(const PackageValues &v);

// Limit A (3 500 a year less the pension) and limit B (1 750 a year), in the
// window's period.
double raLimitAFor(PackagePeriod period, double pensionDeduction);
double raLimitBFor(PackagePeriod period);

// The deduction allowed: with a directive the whole amount entered, without
// one at most the limit.
double allowedRADeduction(QChar directiveFlag, double raEntered, double raLimit);

// What the window's period hands to the tax scale, and the tax it brings back.
double annualTaxableIncomeFor(PackagePeriod period, double taxableIncome);
double taxDeductionFor(PackagePeriod period, double annualTax, double rebate);
double uifCeilingFor(PackagePeriod period, double uifMonthlyLimit);

} // namespace salarypackage
