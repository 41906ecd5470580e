#include "PayModel.h"

#include "AnnualCheckCalculation.h"
#include "DailyCheckCalculation.h"
#include "Module1.h"
#include "MonthlyCheckCalculation.h"
#include "PackageCalculation.h"
#include "PackageRules.h"
#include "WeeklyCheckCalculation.h"

namespace rates {

namespace {

// The pay a check's employee receives before anything is taken off it.
template <typename CheckValues> double checkPay(const CheckValues &v)
{
    return v.Salary + v.FeesCommission + v.BonusAmount + v.TravelAllowance;
}

PayPoint periodCheckPoint(double amount, const PeriodCheckValues &v, const Module1 &module)
{
    PayPoint p;
    p.amount = amount;
    p.worked = true;
    p.tax = v.TaxDeduction;
    p.uif = v.UifLevy.EmployeeUIF;
    p.levy = v.UifLevy.SkillsLevy;
    const double pay = checkPay(v);
    p.takeHome = pay - v.TaxDeduction - v.UifLevy.EmployeeUIF;
    p.costToCompany = pay + v.UifLevy.EmployerUIF + v.UifLevy.SkillsLevy;
    p.income = pay;
    p.taxedIncome = module.AnnualTaxableIncome;
    p.taxedIncomeWithBonus = module.AnnualTaxableIncome + v.BonusAmount;
    p.uifRemuneration = v.UifLevy.UIFRemuneration;
    p.uifCeiling = v.UifLevy.PeriodUIFLimit;
    return p;
}

// A periodic check at one salary; the refusals are about the dates or days,
// which the salary never changes, but a refused point is still no point.
template <typename CheckValues, typename Calculate>
PayModel periodCheckModel(const CheckValues &values, const SettingsValues &settings, Calculate calculate)
{
    PayModel model;
    model.mainAmount = MainAmount::Salary;
    model.caseAmount = values.Salary;
    model.at = [values, settings, calculate](double amount) {
        CheckValues v = values;
        v.Salary = amount;
        Module1 module;
        if (!calculate(v, settings, module)) {
            PayPoint refused;
            refused.amount = amount;
            return refused;
        }
        return periodCheckPoint(amount, v, module);
    };
    return model;
}

salarypackage::NetToGrossSearchResult searchWithinPointLimit(
    const salarypackage::NetToGrossTerms &terms, double netSalaryRequired)
{
    return salarypackage::searchNetToGrossUntil(
        terms, netSalaryRequired, [](double passes) { return passes >= PointSearchPassLimit; });
}

} // namespace

QString PayModel::amountName(bool afrikaans) const
{
    switch (mainAmount) {
    case MainAmount::Salary:
        return afrikaans ? QStringLiteral("salaris") : QStringLiteral("salary");
    case MainAmount::NetSalaryRequired:
        return afrikaans ? QStringLiteral("netto salaris benodig") : QStringLiteral("net salary required");
    case MainAmount::PackageAmount:
        break;
    }
    return afrikaans ? QStringLiteral("pakket") : QStringLiteral("package");
}

QString PayModel::incomeName(bool afrikaans) const
{
    switch (mainAmount) {
    case MainAmount::Salary:
        return afrikaans ? QStringLiteral("besoldiging") : QStringLiteral("pay");
    case MainAmount::NetSalaryRequired:
        return afrikaans ? QStringLiteral("bruto salaris") : QStringLiteral("gross salary");
    case MainAmount::PackageAmount:
        break;
    }
    return afrikaans ? QStringLiteral("pakket") : QStringLiteral("package");
}

PayModel payModelOf(const AnnualCheckValues &values)
{
    PayModel model;
    model.mainAmount = MainAmount::Salary;
    model.caseAmount = values.Salary;
    model.hasUifLevy = false;
    model.at = [values](double amount) {
        AnnualCheckValues v = values;
        v.Salary = amount;
        Module1 module;
        calculateAnnualCheck(v, module);
        PayPoint p;
        p.amount = amount;
        p.worked = true;
        p.tax = v.TotalTax;
        const double pay = checkPay(v);
        p.takeHome = pay - v.TotalTax;
        p.costToCompany = pay;
        p.income = pay;
        // The check leaves the year's income without the bonus in the slot.
        // A full year's total tax is the scale's tax on the income with the
        // bonus; a part year's is its share of the tax without the bonus
        // plus the bonus's tax, so it bends at both incomes' edges.
        p.taxedIncomeWithBonus = module.AnnualTaxableIncome + v.BonusAmount;
        const bool fullYear = v.EndDate - v.StartDate + 1 >= taxrules::DaysInTaxYear;
        p.taxedIncome = fullYear ? p.taxedIncomeWithBonus : module.AnnualTaxableIncome;
        return p;
    };
    return model;
}

PayModel payModelOf(const MonthlyCheckValues &values, const SettingsValues &settings)
{
    return periodCheckModel(values, settings, [](MonthlyCheckValues &v, const SettingsValues &s, Module1 &m) {
        return calculateMonthlyCheck(v, s, m) == MonthlyRefusal::None;
    });
}

PayModel payModelOf(const WeeklyCheckValues &values, const SettingsValues &settings)
{
    return periodCheckModel(values, settings, [](WeeklyCheckValues &v, const SettingsValues &s, Module1 &m) {
        return calculateWeeklyCheck(v, s, m) == WeeklyRefusal::None;
    });
}

PayModel payModelOf(const DailyCheckValues &values, const SettingsValues &settings)
{
    return periodCheckModel(values, settings, [](DailyCheckValues &v, const SettingsValues &s, Module1 &m) {
        calculateDailyCheck(v, s, m);
        return true;
    });
}

PayModel payModelOf(const salarypackage::PackageValues &values, bool netToGross)
{
    using namespace salarypackage;
    PayModel model;
    model.mainAmount = netToGross ? MainAmount::NetSalaryRequired : MainAmount::PackageAmount;
    model.caseAmount = values.NetSalaryRequired;
    model.isPackage = true;
    model.at = [values, netToGross](double amount) {
        PackageValues v = values;
        // Both directions hold their main amount in the salary row.
        v.NetSalaryRequired = amount;
        Module1 module;
        const PackageCalculation c
            = netToGross ? calculateNetToGross(v, module, searchWithinPointLimit) : calculateGrossToNet(v, module);
        PayPoint p;
        p.amount = amount;
        if (c.Outcome != PackageOutcome::Calculated)
            return p;
        p.worked = true;
        p.tax = c.Fields.numTaxDeduct;
        p.uif = c.Fields.numUIFCont;
        p.levy = c.Fields.numCCSkillLev;
        // The net-to-gross windows pay the net required and show the gross
        // salary it takes; the gross-to-net windows show the take-home pay.
        p.takeHome = netToGross ? amount : c.Fields.numGrossSal;
        p.income = netToGross ? c.Fields.numGrossSal : amount;
        p.costToCompany = c.Fields.numTotCostComp;
        p.taxedIncome = module.AnnualTaxableIncome;
        p.taxedIncomeWithBonus = p.taxedIncome;
        p.uifRemuneration = v.UIFRemuneration;
        p.uifCeiling = uifCeilingFor(v.Period, v.UIFMonthlyLimit);
        return p;
    };
    return model;
}

} // namespace rates
