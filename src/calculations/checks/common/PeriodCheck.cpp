#include "PeriodCheck.h"

#include "IncomeTaxScale.h"
#include "Module1.h"

double periodIncomeOf(PeriodCheckValues &v)
{
    if (v.EmployeeAge < taxrules::SecondaryRebateAge)
        v.MedicalAid = 0;
    v.TaxableTravelAllowance = v.TravelAllowance * 0.5;
    return v.Salary + v.FeesCommission + v.TaxableTravelAllowance - v.MedicalAid - v.PensionContributions
        - v.RAContributions;
}

AnnualTaxes annualTaxesWithAndWithoutBonus(Module1 &module, double annualEquivalent, double bonus)
{
    AnnualTaxes taxes;
    module.AnnualTaxableIncome = annualEquivalent + bonus;
    module.CalcIncomeTax();
    taxes.withBonus = module.AnnualTax;
    module.AnnualTaxableIncome = module.AnnualTaxableIncome - bonus;
    module.CalcIncomeTax();
    taxes.withoutBonus = module.AnnualTax;
    return taxes;
}

void applyUifLevy(PeriodCheckValues &v, const SettingsValues &settings, CheckPeriod period, working::Working *working)
{
    const UifLevyPay pay {v.Salary, v.BonusAmount, v.TravelAllowance, v.PensionContributions, v.RAContributions};
    v.UifLevy = calculateUifLevy(pay, settings, period, working);
}
