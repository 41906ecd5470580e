#include "BenefitAdapters.h"
#include "CalculatorAdapter.h"
#include "CheckAdapters.h"
#include "SalaryPackageAdapters.h"

namespace {

struct Entry
{
    const char *name;
    std::unique_ptr<CalculatorAdapter> (*make)();
};

// In the order of the program's menus.
const Entry kCalculators[] = {
    {"annual", makeAnnualCheckAdapter},
    {"monthly", makeMonthlyCheckAdapter},
    {"weekly", makeWeeklyCheckAdapter},
    {"daily", makeDailyCheckAdapter},
    {"net-to-gross-monthly", makeNetToGrossMonthlyAdapter},
    {"net-to-gross-annual", makeNetToGrossAnnualAdapter},
    {"gross-to-net-monthly", makeGrossToNetMonthlyAdapter},
    {"gross-to-net-annual", makeGrossToNetAnnualAdapter},
    {"company-car", makeCompanyCarAdapter},
    {"travel-allowance", makeTravelAllowanceAdapter},
    {"car-comparison", makeCarComparisonAdapter},
    {"company-house", makeCompanyHouseAdapter},
};

} // namespace

std::vector<std::string> calculatorNames()
{
    std::vector<std::string> names;
    for (const Entry &entry : kCalculators)
        names.emplace_back(entry.name);
    return names;
}

std::unique_ptr<CalculatorAdapter> makeCalculator(const std::string &name)
{
    for (const Entry &entry : kCalculators) {
        if (name == entry.name)
            return entry.make();
    }
    return nullptr;
}
