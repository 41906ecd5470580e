/*
 * Builds the reference cases the rate and chart tests check against. Each RateCase pairs the
 * PayModel that rates::payModelOf derives from a window's values with a closure. The closure
 * reruns that window's calculator at a chosen amount and reduces the result to Figures. Periodic
 * checks go through periodFigures, packages through packageFigures, and annual checks through a
 * closure written inside rateCases. Each closure holds its own copy of the values and settings, so
 * later edits to the builder's locals do not reach cases already added.
 */
#pragma once

#include "AnnualCheckCalculation.h"
#include "DailyCheckCalculation.h"
#include "Module1.h"
#include "MonthlyCheckCalculation.h"
#include "PackageCalculation.h"
#include "PayModel.h"
#include "WeeklyCheckCalculation.h"

#include <functional>
#include <string>
#include <vector>

// Cases of the eight windows that have rates, each with the window's own
// calculation at any salary, net or package, worked here straight through
// the calculator's function: what the rates and the chart must agree with.
struct Figures
{
    // Stays false when a package calculation does not reach Calculated; every figure is then left
    // at zero.
    bool worked = false;
    double tax = 0;
    double uif = 0;
    double levy = 0;
    double takeHome = 0;
    // What the employer pays. For periodic checks this is pay plus employer UIF and levy. For
    // packages it is the total cost to company, and for an annual check it is the pay alone.
    double cost = 0;
};

struct RateCase
{
    std::string name;
    rates::PayModel model;
    std::function<Figures(double amount)> direct;
};

// Settings shared by the periodic cases: 1 % each for employee UIF, employer UIF and levy, with a
// monthly UIF ceiling of 8099.
inline SettingsValues usualSettings()
{
    SettingsValues s;
    s.EmployeeUIFPercent = 1;
    s.EmployerUIFPercent = 1;
    s.SkillsLevyPercent = 1;
    s.UIFMonthlyLimit = 8099;
    return s;
}

// Takes the values by value, so each call works on its own copy with only Salary replaced by the
// amount. Pay counts salary, fees, bonus and travel allowance. Take-home subtracts tax and
// employee UIF; cost adds employer UIF and levy.
template <typename Values, typename Calculate> Figures periodFigures(Values v, double amount, Calculate calculate)
{
    v.Salary = amount;
    Module1 module;
    calculate(v, module);
    const double pay = v.Salary + v.FeesCommission + v.BonusAmount + v.TravelAllowance;
    return {true, v.TaxDeduction, v.UifLevy.EmployeeUIF, v.UifLevy.SkillsLevy,
        pay - v.TaxDeduction - v.UifLevy.EmployeeUIF, pay + v.UifLevy.EmployerUIF + v.UifLevy.SkillsLevy};
}

// A periodic check's case: its pay model, and its calculation straight
// through calculate(values, settings, module) at any salary.
template <typename Values, typename Calculate>
void addPeriodCase(
    std::vector<RateCase> &cases, std::string name, const Values &v, const SettingsValues &s, Calculate calculate)
{
    // Capturing v, s and calculate by copy keeps this case's inputs fixed. rateCases changes m
    // after adding the first monthly case, and that case must still run with no fees, pension or
    // bonus. The inner lambda adapts the three-argument calculator to the two-argument form that
    // periodFigures calls.
    cases.push_back({std::move(name), rates::payModelOf(v, s), [v, s, calculate](double amount) {
                         return periodFigures(
                             v, amount, [&](Values &values, Module1 &module) { calculate(values, s, module); });
                     }});
}

inline salarypackage::PackageValues usualPackage(salarypackage::PackagePeriod period, double amount)
{
    salarypackage::PackageValues v;
    v.Period = period;
    v.EmployeeAge = 40;
    v.NetSalaryRequired = amount;
    // Each package case starts from age 40, 7.5 % pension on each side and the usual UIF and levy
    // settings. NetSalaryRequired carries the amount in both directions.
    v.EmployeePensionPercent = 7.5;
    v.EmployerPensionPercent = 7.5;
    v.EmployeeUIFPercent = 1;
    v.EmployerUIFPercent = 1;
    v.UIFMonthlyLimit = 8099;
    v.SkillsLevyPercent = 1;
    return v;
}

inline Figures packageFigures(salarypackage::PackageValues v, double amount, bool netToGross)
{
    using namespace salarypackage;
    v.NetSalaryRequired = amount;
    Module1 module;
    const PackageCalculation c = netToGross ? calculateNetToGross(v, module) : calculateGrossToNet(v, module);
    if (c.Outcome != PackageOutcome::Calculated)
        return {};
    // In net-to-gross the amount asked for is itself the take-home; gross-to-net reports
    // numGrossSal in that place.
    return {true, c.Fields.numTaxDeduct, c.Fields.numUIFCont, c.Fields.numCCSkillLev,
        netToGross ? amount : c.Fields.numGrossSal, c.Fields.numTotCostComp};
}

inline std::vector<RateCase> rateCases()
{
    using namespace salarypackage;
    std::vector<RateCase> cases;
    auto annual = [&](const std::string &name, AnnualCheckValues v) {
        cases.push_back({name, rates::payModelOf(v), [v](double amount) {
                             AnnualCheckValues w = v;
                             w.Salary = amount;
                             Module1 module;
                             calculateAnnualCheck(w, module);
                             const double pay = w.Salary + w.FeesCommission + w.BonusAmount + w.TravelAllowance;
                             // Annual checks carry no UIF or levy, so cost to company equals pay
                             // and take-home is pay less TotalTax.
                             return Figures {true, w.TotalTax, 0, 0, pay - w.TotalTax, pay};
                         }});
    };
    AnnualCheckValues a;
    a.EmployeeAge = 40;
    a.Salary = 185000;
    annual("annual 185 000", a);
    a.EmployeeAge = 70;
    a.Salary = 60000;
    a.BonusAmount = 12000;
    a.TravelAllowance = 24000;
    annual("annual 60 000 at 70 with bonus and travel", a);

    const SettingsValues s = usualSettings();
    MonthlyCheckValues m;
    m.EmployeeAge = 35;
    m.Salary = 15000;
    const auto monthly = [](MonthlyCheckValues &v, const SettingsValues &settings, Module1 &module) {
        calculateMonthlyCheck(v, settings, module);
    };
    addPeriodCase(cases, "monthly 15 000", m, s, monthly);
    m.Salary = 6000;
    m.FeesCommission = 1500;
    m.PensionContributions = 450;
    m.BonusAmount = 5000;
    addPeriodCase(cases, "monthly 6 000 with fees and a bonus", m, s, monthly);
    WeeklyCheckValues w;
    w.EmployeeAge = 50;
    w.Salary = 4000;
    addPeriodCase(cases, "weekly 4 000", w, s, [](WeeklyCheckValues &v, const SettingsValues &settings, Module1 &module) {
        calculateWeeklyCheck(v, settings, module);
    });
    DailyCheckValues d;
    d.EmployeeAge = 28;
    d.Salary = 900;
    addPeriodCase(cases, "daily 900", d, s, [](DailyCheckValues &v, const SettingsValues &settings, Module1 &module) {
        calculateDailyCheck(v, settings, module);
    });

    auto package = [&](const std::string &name, PackageValues v, bool netToGross) {
        cases.push_back({name, rates::payModelOf(v, netToGross),
            [v, netToGross](double amount) { return packageFigures(v, amount, netToGross); }});
    };
    package("net-to-gross monthly 12 000", usualPackage(PackagePeriod::Monthly, 12000), true);
    PackageValues carAndTravel = usualPackage(PackagePeriod::Monthly, 30000);
    carAndTravel.CompanyCarValue = 250000;
    carAndTravel.TravelAllowance = 3000;
    carAndTravel.MedicalAidContribution = 800;
    carAndTravel.EmployerMedicalAid = 1200;
    package("net-to-gross monthly 30 000 with car and travel", carAndTravel, true);
    package("net-to-gross annual 240 000", usualPackage(PackagePeriod::Annual, 240000), true);
    package("gross-to-net monthly 20 000", usualPackage(PackagePeriod::Monthly, 20000), false);
    package(
        "gross-to-net monthly 45 000 with car and travel",
        [&] {
            // Copies carAndTravel inside an immediately called lambda. The gross-to-net case keeps
            // the car, travel and medical figures with the amount raised to 45000, and
            // carAndTravel itself stays as the net-to-gross case used it.
            PackageValues v = carAndTravel;
            v.NetSalaryRequired = 45000;
            return v;
        }(),
        false);
    package("gross-to-net annual 400 000", usualPackage(PackagePeriod::Annual, 400000), false);
    return cases;
}
