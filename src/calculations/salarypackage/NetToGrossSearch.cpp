/*
 * Tries each whole rand from 1 up to NetToGrossSalaryBound, one pass each, and stops at the first
 * net strictly above the required net.
 */
#include "NetToGrossSearch.h"

namespace salarypackage {

NetToGrossSearchResult countUpNetToGross(const NetToGrossTerms &terms, double netSalaryRequired)
{
    NetToGrossSearchResult result;
    for (double salary = 1; salary <= NetToGrossSalaryBound; salary = salary + 1) {
        result.Pass = netToGrossPass(terms, salary);
        if (result.Pass.ComputedNet > netSalaryRequired) {
            result.Found = true;
            return result;
        }
    }
    return result;
}

} // namespace salarypackage
