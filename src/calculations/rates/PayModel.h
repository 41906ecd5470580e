#pragma once

#include "PackageValues.h"
#include "SettingsValues.h"

#include <QString>

#include <functional>

struct AnnualCheckValues;
struct MonthlyCheckValues;
struct WeeklyCheckValues;
struct DailyCheckValues;

// How a window's pay responds to its main amount: the window's own exact
// calculation, run again with only that amount changed. The rates and the
// chart of "How pay responds" read every figure from here, so what they show
// is what the window would show for that amount.
namespace rates {

// The amount a window's chart runs along and its rates step.
enum class MainAmount {
    Salary, // the four checks
    NetSalaryRequired, // net-to-gross
    PackageAmount, // gross-to-net
};

// One calculation of the window at one main amount, in the window's period.
struct PayPoint
{
    double amount = 0;
    // False where the window would refuse the amount or its search gave up;
    // every figure below is then 0.
    bool worked = false;
    double tax = 0; // the tax deduction (the Annual check's total tax)
    double uif = 0; // the employee's UIF contribution
    double levy = 0; // the skills development levy
    double takeHome = 0; // what the employee is paid after tax and UIF
    double costToCompany = 0; // what the employer pays out for the employee
    double income = 0; // what the average rate is a share of
    // Where the bends come from: the year's taxable income the scale was
    // applied to, and the pay the UIF is worked on with its ceiling (a
    // ceiling of 0: the window works out no UIF).
    double taxedIncome = 0;
    // The periodic checks tax a bonus as the difference of the scale's tax
    // with it and without it, so their tax also bends where the year's
    // income with the bonus meets an edge; elsewhere this is taxedIncome.
    double taxedIncomeWithBonus = 0;
    double uifRemuneration = 0;
    double uifCeiling = 0;
};

struct PayModel
{
    MainAmount mainAmount = MainAmount::Salary;
    double caseAmount = 0; // the main amount of the window's last Calculate
    bool hasUifLevy = true; // the Annual check works out neither
    bool isPackage = false; // the chart draws the cost to company for packages
    std::function<PayPoint(double amount)> at;

    // "salary", "net salary required", "package".
    QString amountName(bool afrikaans = false) const;
    // What income means in the average rate: "pay", "gross salary", "package".
    QString incomeName(bool afrikaans = false) const;
};

// A window's model from its values as they were when Calculate ran (inputs
// and settings; results are ignored).
PayModel payModelOf(const AnnualCheckValues &values);
PayModel payModelOf(const MonthlyCheckValues &values, const SettingsValues &settings);
PayModel payModelOf(const WeeklyCheckValues &values, const SettingsValues &settings);
PayModel payModelOf(const DailyCheckValues &values, const SettingsValues &settings);
// The package windows keep their settings in their values. netToGross: the
// window searches for the salary (the Kovrane windows), else it works the
// package down to take-home pay.
PayModel payModelOf(const salarypackage::PackageValues &values, bool netToGross);

// A net-to-gross point whose search has not ended after this many trial
// salaries is left out rather than held up: a chart never waits on the flat
// corner of the search.
constexpr double PointSearchPassLimit = 200000;

} // namespace rates
