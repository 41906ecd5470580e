#pragma once

#include "PeriodCheck.h"

class Module1;

// The Weekly check's values: one week's pay and the days of a normal work
// week and of this one.
struct WeeklyCheckValues : PeriodCheckValues
{
    int NormalWorkWeek = 7;
    int ThisWorkWeek = 7;
};

// Why Calculate stopped before working anything out.
enum class WeeklyRefusal { None, ThisWeekLonger, ThisWeekEmpty };

// Calculate: checks the day counts, then works out the tax deduction and the
// UIF and levy step. A refused calculation changes nothing. A work week of 0
// days is refused too, since the week's income is scaled by the two counts.
WeeklyRefusal calculateWeeklyCheck(
    WeeklyCheckValues &values, const SettingsValues &settings, Module1 &module, working::Working *working = nullptr);
