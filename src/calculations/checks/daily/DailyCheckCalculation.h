#pragma once

#include "PeriodCheck.h"

class Module1;

// The Daily check's values: one day's pay. The check has no dates, no day
// counts and nothing to refuse.
struct DailyCheckValues : PeriodCheckValues
{
};

// Days a year's pay is taken to cover for the tax.
constexpr double WorkDaysInYear = 261;

// Calculate: the tax deduction, then the UIF and levy step.
void calculateDailyCheck(
    DailyCheckValues &values, const SettingsValues &settings, Module1 &module, working::Working *working = nullptr);
