#pragma once

#include "PeriodCheck.h"
#include "TaxYear.h"

class Module1;

// The Monthly check's values: a month's pay, or the pay for part of one
// calendar month of the tax year.
struct MonthlyCheckValues : PeriodCheckValues
{
    int StartDate = taxrules::TaxYearStart;
    int EndDate = taxrules::FirstMonthEnd;
};

// Why Calculate stopped before working anything out.
enum class MonthlyRefusal { None, DifferentMonths, StartAfterEnd };

// The days of the month a date falls in; the tax year's February is 2004's.
int daysInMonthOf(int dayNumber);

// Calculate: checks the dates, then works out the tax deduction and the UIF
// and levy step. A refused calculation changes nothing.
MonthlyRefusal calculateMonthlyCheck(
    MonthlyCheckValues &values, const SettingsValues &settings, Module1 &module, working::Working *working = nullptr);

// What numMTAAns shows: the taxable travel allowance to the nearest rand,
// halves to the even neighbour (500.5 shows 500, 501.5 shows 502).
double wholeRandTaxableTravel(double taxableTravelAllowance);
