#pragma once

#include "NetToGrossPass.h"

// How far the pass's net pay, worked in doubles, can stray from the same
// formula worked in exact arithmetic (with the pass's salary-independent
// constants taken as the doubles the pass computes). Between two kinks the
// exact net is a straight line in the salary; this bound is what lets a
// search trust a straight line through two computed nets.

namespace salarypackage {

// A bound, valid for every salary from 1 up to maxSalary, on
// |computed ComputedNet - exact ComputedNet|.
double netToGrossNoiseBound(const NetToGrossTerms &terms, double maxSalary);

} // namespace salarypackage
