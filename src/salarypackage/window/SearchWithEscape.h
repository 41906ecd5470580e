#pragma once

#include "NetToGrossSearch.h"

// The net-to-gross search as the windows run it. Nearly every search ends
// within a few thousand passes and runs at once. One that goes on (a flat
// net whose roundings alone decide, seconds of counting) moves to a worker
// thread while the program keeps painting under the hourglass; the user's
// keys and clicks are held back meanwhile, except Escape, which stops the
// search (the result then says Stopped).
salarypackage::NetToGrossSearchResult searchWithEscape(
    const salarypackage::NetToGrossTerms &terms, double netSalaryRequired);
