#pragma once

#include "NetToGrossPass.h"

#include <vector>

// Where the net pay of the pass, worked in exact arithmetic, may bend as a
// function of the salary. It is a straight line everywhere else: the R/A
// deduction switches between the lines it follows (directive "n" only), the
// annualised taxable income reaches 0, the rebate's level, or a bracket
// edge, and the UIF remuneration reaches the ceiling.

namespace salarypackage {

// A run of whole-rand salaries, first to last inclusive.
struct SalaryRange
{
    double First = 0;
    double Last = 0;
};

// Sorted, disjoint runs within 1..maxSalary that hold every salary next to a
// bend (each bend widened by the doubt in where it lies), plus 1 and
// maxSalary themselves. Between two runs the exact net is a straight line.
std::vector<SalaryRange> netToGrossKinkRanges(const NetToGrossTerms &terms, double maxSalary);

} // namespace salarypackage
