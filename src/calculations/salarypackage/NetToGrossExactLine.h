#pragma once

#include "NetToGrossPass.h"

// Over a run of salaries where the net is flat, or nearly so, its rounding
// noise alone decides whether it beats the requirement, and no bound on
// that noise can tell. Often, though, every rounding of the pass falls the
// same way for every salary of the run (a salary plus a constant stays in
// one binade, 100 % of the salary is the salary): the computed net is then
// exactly a straight line, and the first salary above the requirement
// follows from that line alone.

namespace salarypackage {

struct ExactNetLine
{
    // True: for every whole salary s from first to last, the pass's
    // ComputedNet is exactly NetAtFirst + Slope * (s - first), worked in
    // exact arithmetic.
    bool Holds = false;
    double Slope = 0;
    double NetAtFirst = 0;
    // When it does not hold because a value of the pass changes binade
    // within the run: a salary of the run after which it does (so
    // splitting the run there is worth trying); else 0.
    double SplitHint = 0;
};

ExactNetLine exactNetLine(const NetToGrossTerms &terms, double first, double last);

} // namespace salarypackage
