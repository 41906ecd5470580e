#pragma once

#include "NetToGrossPass.h"
#include "PackageValues.h"
#include "Working.h"

// The steps of a salary package's working, in the words of the windows.
// Each recorder takes the very amounts the calculation worked out.
namespace salarypackage {

// What both directions fix first: the car benefit, the age rule (medical
// deductions and the rebate) and the medical aid fringe benefit.
void recordPackageStart(
    working::Working &working, const PackageValues &v, double medicalDeductionEntered, double medicalTwoThirds);

// What the gross-to-net calculation worked out besides the values it keeps.
struct GrossToNetParts
{
    double employerProvidentRate = 0;
    double halfTravel = 0;
    double payForTax = 0;
    double taxableIncome = 0;
    double annualTaxableIncome = 0;
    double annualTax = 0;
    double yearTax = 0;
    double uifCeiling = 0;
    double pensionAndRA = 0;
    double levyRemuneration = 0;
};
void recordGrossToNet(working::Working &working, const PackageValues &v, const GrossToNetParts &parts);

// The pass of the salary found, step by step.
void recordNetToGrossPass(
    working::Working &working, const PackageValues &v, const NetToGrossTerms &terms, const NetToGrossPassResult &pass);

// The window's results, in its order: the gross salary (or take-home pay),
// the total cost to company, and the once-off cost when it shows.
struct PackageResultFields;
void recordNetToGrossResults(working::Working &working, const PackageValues &v, const PackageResultFields &fields);
void recordGrossToNetResults(working::Working &working, const PackageValues &v, const PackageResultFields &fields);

// The proof of the salary found: the net at one rand less (a second pass,
// made for the proof) and at the salary found, against the net required.
void recordNetToGrossProof(working::Working &working, const PackageValues &v, const NetToGrossPassResult *oneRandLess);

} // namespace salarypackage
