/*
 * Builds the input and output columns that the check adapters share, and checks a year period. A
 * field rule fixes a column's kind, decimals and range. amount looks up the window's caption for a
 * pay value name, and each setting column is bound to the SettingsValues member it sets.
 */
#include "CheckColumns.h"

#include "DateMessages.h"
#include "TaxYear.h"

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
    // A date rule carries no decimals or range; acceptYearPeriod checks the dates that need one.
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
        // A linear search over seven names; a name outside the table gets a column with no
        // caption.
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

void appendSettings(std::vector<InputColumn> &columns)
{
    for (const InputColumn &setting : settings())
        columns.push_back(setting);
}

std::vector<InputColumn> weeklyDailyPay()
{
    const FieldRule pay = twoDecimals(0, 9999999.99);
    // Built in PayInput order so readPay's indices fit: the age, then salary through RA.
    std::vector<InputColumn> c {age()};
    for (const char *name : {"Salary", "FeesCommission", "BonusAmount", "TravelAllowance"})
        c.push_back(amount(name, pay));
    // The four pay amounts take cents, while the three deductions keep whole-rand rules with their
    // own limits.
    c.push_back(amount("MedicalAid", wholeRand(0, 999999)));
    c.push_back(amount("PensionContributions", wholeRand(0, 99999999)));
    c.push_back(amount("RAContributions", wholeRand(0, 99999999)));
    return c;
}

std::vector<OutputColumn> withUifLevyOutputs(std::vector<OutputColumn> leading)
{
    // The three are appended in the order writeUifLevy fills them.
    for (const OutputColumn &column : {OutputColumn {"EmployeeUIF", 2}, {"EmployerUIF", 2}, {"SkillsLevy", 2}})
        leading.push_back(column);
    return leading;
}

void writeUifLevy(const UifLevyResult &uifLevy, double *out)
{
    // Fills out[0] to out[2], so a caller with leading results passes out moved past them.
    out[0] = uifLevy.EmployeeUIF;
    out[1] = uifLevy.EmployerUIF;
    out[2] = uifLevy.SkillsLevy;
}

bool acceptYearPeriod(int startDate, int endDate, std::string *refusal, bool *endRefused)
{
    *endRefused = false;
    if (startDate < taxrules::TaxYearStart || startDate > taxrules::TaxYearEnd) {
        *refusal = datemessages::startDateOutOfRange().toStdString();
        return false;
    }
    // The end may equal the start but may not come before it or after the year's end, and the
    // message names the start date.
    if (endDate < startDate || endDate > taxrules::TaxYearEnd) {
        *refusal = datemessages::endDateOutOfRange(taxrules::dayNumberText(startDate)).toStdString();
        *endRefused = true;
        return false;
    }
    return true;
}

} // namespace checkcolumns
