#include "PackageCalculation.h"

namespace salarypackage {

void takeDeductions(const PackageValues &v, PackageResultFields &f)
{
    f.numPenDeduct = v.PensionDeduction;
    f.numCCPenDeduct = v.EmployerPension;
    f.numProvFund = v.ProvidentDeduction;
    f.numCCProvFund = v.EmployerProvident;
    f.numUIFCont = v.UIFContribution;
    f.numCCUIFCont = v.EmployerUIFContribution;
    f.numCCSkillLev = v.SkillsLevy;
    f.numTaxDeduct = v.TaxDeduction;
}

void takeOnceOffCost(const PackageValues &v, PackageResultFields &f)
{
    // A car the employer bought outright, with no monthly cost: its value
    // is shown as a once-off cost.
    if (v.CompanyCarValue > 0 && v.CompanyCarCost == 0) {
        f.OnceOffShown = true;
        f.numOnceOff = v.CompanyCarValue;
    }
}

} // namespace salarypackage
