/*
 * Keeps one table of the batch's calculators and answers every lookup by command-line name from
 * it: the list of names, each calculator's main input, and a new calculator made by its factory.
 * An unknown name gives null from both mainInputOf and makeCalculator, and another() rebuilds a
 * calculator from its own name, so each thread's copy comes from the same factory.
 */
#include "BenefitAdapters.h"
#include "CalculatorAdapter.h"
#include "CheckAdapters.h"
#include "SalaryPackageAdapters.h"

namespace {

struct Entry
{
    const char *name;
    std::unique_ptr<CalculatorAdapter> (*make)();
    // The amount the calculator works on: a file without it would give
    // every row the default and a meaningless result.
    const char *mainInput;
};

// In the order of the program's menus.
const Entry kCalculators[] = {
    {"annual", makeAnnualCheckAdapter, "Salary"},
    {"monthly", makeMonthlyCheckAdapter, "Salary"},
    {"weekly", makeWeeklyCheckAdapter, "Salary"},
    {"daily", makeDailyCheckAdapter, "Salary"},
    {"net-to-gross-monthly", makeNetToGrossMonthlyAdapter, "NetSalaryRequired"},
    {"net-to-gross-annual", makeNetToGrossAnnualAdapter, "NetSalaryRequired"},
    {"gross-to-net-monthly", makeGrossToNetMonthlyAdapter, "PackageAmount"},
    {"gross-to-net-annual", makeGrossToNetAnnualAdapter, "PackageAmount"},
    {"company-car", makeCompanyCarAdapter, "CompCarValue"},
    {"travel-allowance", makeTravelAllowanceAdapter, "VehicleValue"},
    {"car-comparison", makeCarComparisonAdapter, "ComparisonCarValue"},
    {"company-house", makeCompanyHouseAdapter, "HouseSalary"},
};

} // namespace

std::vector<std::string> calculatorNames()
{
    std::vector<std::string> names;
    for (const Entry &entry : kCalculators)
        names.emplace_back(entry.name);
    return names;
}

// Linear search in which the first exact, case-sensitive match wins; a name not in the table gives
// null.
const char *mainInputOf(const std::string &name)
{
    for (const Entry &entry : kCalculators) {
        if (name == entry.name)
            return entry.mainInput;
    }
    return nullptr;
}

std::unique_ptr<CalculatorAdapter> makeCalculator(const std::string &name)
{
    for (const Entry &entry : kCalculators) {
        if (name == entry.name)
            return entry.make();
    }
    return nullptr;
}

// This gives a copy only for an adapter whose name() is a table entry; for any other name it
// returns null, which the header allows.
std::unique_ptr<CalculatorAdapter> CalculatorAdapter::another() const
{
    return makeCalculator(name());
}
