#pragma once

#include "SettingsValues.h"

namespace working {
class Working;
}

// The period a check works on; it decides the UIF ceiling.
enum class CheckPeriod { Month, Week, Day };

// The UIF ceiling for the check's period from the monthly limit. A day is
// one two-hundredth of a year here, while the tax annualises by 261 days.
double periodUIFLimit(CheckPeriod period, double UIFMonthlyLimit);

// The period's pay as the UIF and levy see it.
struct UifLevyPay
{
    double Salary = 0;
    double BonusAmount = 0;
    double TravelAllowance = 0;
    double PensionContributions = 0;
    double RAContributions = 0;
};

struct UifLevyResult
{
    double UIFRemuneration = 0;
    double PeriodUIFLimit = 0;
    double UIFBase = 0;
    double EmployeeUIF = 0; // shown in numMAns1
    double EmployerUIF = 0; // shown in numMAns2
    double SkillsLevy = 0; // shown in numMAns3
};

// The employee's and employer's UIF contributions and the skills levy for the
// period. The levy is neither capped by the UIF ceiling nor floored at zero.
UifLevyResult calculateUifLevy(
    const UifLevyPay &pay, const SettingsValues &settings, CheckPeriod period, working::Working *working = nullptr);
