#pragma once

#include "NetToGrossPass.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The values a salary package window holds while it is open: the inputs that
// follow its fields, the eight settings read from the settings store, and the
// working values and results the last calculation left behind (which the R/A
// explanation and the print-out read). Amounts are per month in the monthly
// windows and per year in the annual ones; CompanyCarValue is the car's value
// in both. Rates are percentages (1 means 1 %).
namespace salarypackage {

constexpr int OtherExpenseLines = 4;

struct PackageValues
{
    PackagePeriod Period = PackagePeriod::Monthly;

    // Inputs, employee column.
    qint16 EmployeeAge = 0;
    // The salary row: the net salary required (net-to-gross) or the total
    // package amount (gross-to-net); both windows keep it in numNetMonSalReq.
    double NetSalaryRequired = 0;
    double PackageAmount() const { return NetSalaryRequired; }
    double CompanyCarValue = 0;
    double TravelAllowance = 0;
    double MedicalAidContribution = 0;
    double OtherTaxableBenefits = 0;
    QChar RADirectiveFlag = QLatin1Char('n'); // 'y': the employee holds a directive
    double RADeduction = 0; // the amount entered; a calculation leaves the amount allowed
    double MedicalDeduction = 0;
    std::array<QString, OtherExpenseLines> OtherExpenseText;
    std::array<double, OtherExpenseLines> OtherExpenseAmount {};
    double OtherExpensesTotal = 0;

    // Inputs, cost-to-company column.
    double CompanyCarCost = 0;
    double EmployerMedicalAid = 0;
    std::array<double, OtherExpenseLines> OtherExpenseCost {}; // printed only

    // Settings.
    double EmployeePensionPercent = 0;
    double EmployerPensionPercent = 0;
    double EmployeeUIFPercent = 0;
    double EmployerUIFPercent = 0;
    double UIFMonthlyLimit = 0;
    double SkillsLevyPercent = 0;
    double EmployeeProvidentPercent = 0;
    double EmployerProvidentPercent = 0;

    // Results.
    double PensionDeduction = 0;
    double EmployerPension = 0;
    double ProvidentDeduction = 0;
    double EmployerProvident = 0;
    double UIFContribution = 0;
    double EmployerUIFContribution = 0;
    double SkillsLevy = 0;
    double TaxDeduction = 0;

    // Working values, kept until the next calculation.
    double BasicSalary = 0;
    double CarBenefit = 0;
    double MedicalBenefit = 0;
    double Rebate = 0;
    double RAEntered = 0;
    double RALimitA = 0;
    double RALimitB = 0;
    double RALimitC = 0;
    double RALimit = 0;
    double NonRetirementIncome = 0;
    double UIFRemuneration = 0;
    double UIFBase = 0;
    double ComputedNet = 0; // net-to-gross only
    bool CalcFailed = false;

    // Sums OtherExpenseAmount again, as every change of a line's amount does.
    void sumOtherExpenses();
};

} // namespace salarypackage
