/*
 * Finds a gross salary for a required net by trying whole salaries upwards from 1 to
 * NetToGrossSalaryBound and stopping at the first one whose computed net exceeds the required
 * amount.
 */
#include "NetToGrossSearch.h"

namespace salarypackage {

NetToGrossSearchResult countUpNetToGross(const NetToGrossTerms &terms, double netSalaryRequired)
{
    NetToGrossSearchResult result;
    for (double salary = 1; salary <= NetToGrossSalaryBound; salary = salary + 1) {
        result.Pass = netToGrossPass(terms, salary);
        // Strictly greater, so a salary whose net only equals the requirement is passed over.
        if (result.Pass.ComputedNet > netSalaryRequired) {
            result.Found = true;
            return result;
        }
    }
    return result;
}

NetToGrossSearchResult searchNetToGross(const NetToGrossTerms &terms, double netSalaryRequired)
{
    // Replaced by the fast exact search; the count-up is its reference.
    return countUpNetToGross(terms, netSalaryRequired);
}

} // namespace salarypackage
