#pragma once

#include "NetToGrossPass.h"

// Pension and provident take the whole salary and the R/A directive wipes
// out the tax: the net is the travel allowance give or take the roundings of
// each salary's two shares, and only counting finds the first salary whose
// roundings lift it over flatNetRequirement (some 67 million passes, seconds).
inline salarypackage::NetToGrossTerms flatNetDecidedByRoundings()
{
    salarypackage::NetToGrossTerms t;
    t.Period = salarypackage::PackagePeriod::Annual;
    t.Rebate = 5400;
    t.BelongsToFund = true;
    t.TravelAllowance = 2111.04;
    t.RAEntered = 74230146.72;
    t.RADirective = true;
    t.EmployeePensionPercent = 66.396;
    t.EmployeeProvidentPercent = 33.604;
    return t;
}

constexpr double flatNetRequirement = 0x1.07e147ae18001p+11; // 2111.040000006557
