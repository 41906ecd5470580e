#pragma once

#include "NetToGrossPass.h"

#include <functional>

// The search of net-to-gross: the first whole rand of salary, counting up
// from 1, whose pass gives a net pay strictly above the net required.

namespace salarypackage {

// No salary above this is tried; a net that needs more is reported as unreachable.
constexpr double NetToGrossSalaryBound = 1000000000;

struct NetToGrossSearchResult
{
    bool Found = false; // false: no salary up to the bound gives the net
    bool Stopped = false; // the stop check ended the search before it had an answer
    NetToGrossPassResult Pass; // the pass of the salary found (when Found)
};

// Asked every few thousand passes of a long search with the number of
// passes made so far; answering true stops the search.
using NetToGrossStopCheck = std::function<bool(double passes)>;

// The reference: one pass per rand, exactly as the rules describe the search.
NetToGrossSearchResult countUpNetToGross(const NetToGrossTerms &terms, double netSalaryRequired);

// The search the windows run. Always gives the count-up's answer.
NetToGrossSearchResult searchNetToGross(const NetToGrossTerms &terms, double netSalaryRequired);

// The same search, which gives up (Stopped, not Found) when stop says so.
// Where only the roundings of each salary decide, it counts up salary by
// salary over a flat stretch of the net, which can take seconds.
NetToGrossSearchResult searchNetToGrossUntil(
    const NetToGrossTerms &terms, double netSalaryRequired, const NetToGrossStopCheck &stop);

} // namespace salarypackage
