#pragma once

#include "NetToGrossPass.h"

// The search of net-to-gross: the first whole rand of salary, counting up
// from 1, whose pass gives a net pay strictly above the net required.

namespace salarypackage {

// No salary above this is tried; a net that needs more is reported as unreachable.
constexpr double NetToGrossSalaryBound = 1000000000;

struct NetToGrossSearchResult
{
    bool Found = false; // false: no salary up to the bound gives the net
    NetToGrossPassResult Pass; // the pass of the salary found (when Found)
};

// The reference: one pass per rand, exactly as the rules describe the search.
NetToGrossSearchResult countUpNetToGross(const NetToGrossTerms &terms, double netSalaryRequired);

// The search the windows run. Always gives the count-up's answer.
NetToGrossSearchResult searchNetToGross(const NetToGrossTerms &terms, double netSalaryRequired);

} // namespace salarypackage
