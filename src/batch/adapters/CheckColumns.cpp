#include "CheckColumns.h"

#include <cstring>

namespace checkcolumns {

FieldRule wholeRand(double minimum, double maximum)
{
    return {FieldRule::Number, 0, minimum, maximum};
}

FieldRule twoDecimals(double minimum, double maximum)
{
    return {FieldRule::Number, 2, minimum, maximum};
}

FieldRule date()
{
    return {FieldRule::Date, 0, 0, 0};
}

InputColumn age()
{
    return {"EmployeeAge", {"Age"}, wholeRand(0, 999)};
}

InputColumn amount(const char *valueName, const FieldRule &rule)
{
    struct Caption
    {
        const char *valueName;
        const char *caption;
    };
    static const Caption kCaptions[] = {
        {"Salary", "Salary/Remuneration"},
        {"FeesCommission", "Dir. fees, commission etc"},
        {"BonusAmount", "Bonus"},
        {"TravelAllowance", "Travel allowance received"},
        {"MedicalAid", "Medical aid contributions"},
        {"PensionContributions", "Allowable pension contributions"},
        {"RAContributions", "Allowable R/A contributions"},
    };
    for (const Caption &c : kCaptions) {
        if (std::strcmp(c.valueName, valueName) == 0)
            return {valueName, {c.caption}, rule};
    }
    return {valueName, {}, rule};
}

std::vector<InputColumn> settings()
{
    const FieldRule percent {FieldRule::Number, 3, 0, 100};
    return {
        {"EmployeeUIFPercent", {"Employee UIF portion"}, percent, 0, &SettingsValues::EmployeeUIFPercent},
        {"EmployerUIFPercent", {"Employer UIF portion"}, percent, 0, &SettingsValues::EmployerUIFPercent},
        {"UIFMonthlyLimit", {"UIF monthly limit"}, wholeRand(0, 999999), 0, &SettingsValues::UIFMonthlyLimit},
        {"SkillsLevyPercent", {"Skills levy"}, percent, 0, &SettingsValues::SkillsLevyPercent},
    };
}

std::vector<OutputColumn> uifLevyOutputs()
{
    return {{"EmployeeUIF", 2}, {"EmployerUIF", 2}, {"SkillsLevy", 2}};
}

} // namespace checkcolumns
