#pragma once

#include "SettingsValues.h"
#include "UifLevy.h"

#include <QtGlobal>

class Module1;
namespace working {
class Working;
}

// What the Monthly, Weekly and Daily checks have in common: the inputs as
// their fields hold them, the tax deduction and the UIF and levy results.
struct PeriodCheckValues
{
    qint16 EmployeeAge = 0;
    double Salary = 0;
    double FeesCommission = 0;
    double BonusAmount = 0;
    double TravelAllowance = 0;
    double MedicalAid = 0;
    double PensionContributions = 0;
    double RAContributions = 0;

    double TaxableTravelAllowance = 0;
    double TaxDeduction = 0;
    UifLevyResult UifLevy;
};

// The period's taxable income. Clears the held medical aid below 65 (it
// counts only from then) and sets TaxableTravelAllowance to half the allowance.
// With a Working, records the medical aid, the taxable half of the travel
// allowance, the period's pay and its income.
double periodIncomeOf(PeriodCheckValues &values, working::Working *working = nullptr);

struct AnnualTaxes
{
    double withBonus = 0;
    double withoutBonus = 0;
};

// The annual tax before rebates on the annual equivalent with the bonus, then
// on that income less the bonus, through the module's one-slot interface.
// With a Working, records both incomes and both taxes; AnnualEquivalent
// must be an earlier step.
AnnualTaxes annualTaxesWithAndWithoutBonus(
    Module1 &module, double annualEquivalent, double bonus, working::Working *working = nullptr);

// The last step of every check's Calculate.
void applyUifLevy(
    PeriodCheckValues &values, const SettingsValues &settings, CheckPeriod period, working::Working *working);
