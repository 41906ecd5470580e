#include "CalculatorAdapter.h"
#include "CheckAdapters.h"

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
