/*
 * Turns the period checks' field values into taxable income, the annual taxes with and without the
 * bonus, and the UIF and levy results. Each function computes first and, only when given a
 * Working, records the same figures as named steps. A step may cite an earlier one by name, so the
 * recording order follows the calculation. annualTaxesWithAndWithoutBonus drives the module
 * through one input and one output field, so each tax is read before the next CalcIncomeTax
 * overwrites it.
 */
#include "PeriodCheck.h"

#include "IncomeTaxScale.h"
#include "Module1.h"
#include "TaxSteps.h"
#include "WorkingSteps.h"

using namespace working;

double periodIncomeOf(PeriodCheckValues &v, Working *working)
{
    // Kept before the clearing below so the working can show both the entered and the counted
    // medical aid.
    const double medicalAidEntered = v.MedicalAid;
    // Under taxrules::SecondaryRebateAge the medical aid is set to 0 in the values themselves, so
    // callers see it cleared too.
    if (v.EmployeeAge < taxrules::SecondaryRebateAge)
        v.MedicalAid = 0;
    v.TaxableTravelAllowance = v.TravelAllowance * 0.5;
    // Example: salary 10000, no fees and a travel allowance of 2000 give 1000 taxable and pay of
    // 11000; at age 40 with medical aid 500, pension 700 and RA 300 the income is 11000 - 0 - 700
    // - 300 = 10000.
    const double periodPay = v.Salary + v.FeesCommission + v.TaxableTravelAllowance;
    const double periodIncome = periodPay - v.MedicalAid - v.PensionContributions - v.RAContributions;
    if (working) {
        recordMedicalAidCounted(*working, v.EmployeeAge, medicalAidEntered, v.MedicalAid);
        // HalfTravelAllowance goes in before PeriodPay, which cites it by that name.
        StepBuilder("HalfTravelAllowance", v.TaxableTravelAllowance)
            .op(Operation::Product)
            .says(("Half the travel allowance is taxed."), ("Die helfte van die reistoelae word belas."))
            .uses(input(("TravelAllowance"), v.TravelAllowance))
            .uses(rule(("taxable part"), 0.5, "half of a travel allowance is taxable", 2,
                "die helfte van 'n reistoelae is belasbaar"))
            .foldedIf(v.TravelAllowance == 0)
            .into(*working);
        StepBuilder("PeriodPay", periodPay)
            .op(Operation::Sum)
            .says(("The salary, the fees and commission and the taxable travel allowance."),
                ("Die salaris, die fooie en kommissie en die belasbare reistoelae."))
            .uses(input(("Salary"), v.Salary))
            .uses(input(("FeesCommission"), v.FeesCommission))
            .uses(earlier("HalfTravelAllowance", v.TaxableTravelAllowance))
            .foldedIf(periodPay == v.Salary)
            .into(*working);
        StepBuilder("PeriodIncome", periodIncome)
            .op(Operation::Difference)
            .says(("The pay less medical aid, pension and RA contributions."),
                ("Die besoldiging min mediese fonds, pensioen- en U/T-bydraes."))
            .uses(earlier("PeriodPay", periodPay))
            .uses(earlier("MedicalAidCounted", v.MedicalAid))
            .uses(input(("PensionContributions"), v.PensionContributions))
            .uses(input(("RAContributions"), v.RAContributions))
            .foldedIf(periodIncome == periodPay)
            .into(*working);
    }
    return periodIncome;
}

AnnualTaxes annualTaxesWithAndWithoutBonus(Module1 &module, double annualEquivalent, double bonus, Working *working)
{
    AnnualTaxes taxes;
    // The bonus is added as given, not scaled like the annual equivalent: 120000 with a 10000
    // bonus sets 130000.
    module.AnnualTaxableIncome = annualEquivalent + bonus;
    module.CalcIncomeTax();
    taxes.withBonus = module.AnnualTax;
    // Saved because the next line overwrites the module's income slot.
    const double withBonusIncome = module.AnnualTaxableIncome;
    // On return the module still holds this income without the bonus, 120000 in the example, and
    // the IncomeWithoutBonus step below reads it from there.
    module.AnnualTaxableIncome = module.AnnualTaxableIncome - bonus;
    module.CalcIncomeTax();
    taxes.withoutBonus = module.AnnualTax;
    if (working) {
        StepBuilder("AnnualTaxableIncome", withBonusIncome)
            .op(Operation::Sum)
            .says(("The year's income with the bonus, which is not scaled."),
                ("Die jaar se inkomste met die bonus, wat nie opgeskaal word nie."))
            .uses(earlier("AnnualEquivalent", annualEquivalent))
            .uses(input(("BonusAmount"), bonus))
            .foldedIf(bonus == 0)
            .into(*working);
        recordScaleTax(*working, "TaxBeforeRebateWithBonus", "AnnualTaxableIncome", withBonusIncome, taxes.withBonus,
            ("The scale's tax on the year's income with the bonus."),
            ("Die skaal se belasting op die jaar se inkomste met die bonus."));
        StepBuilder("IncomeWithoutBonus", module.AnnualTaxableIncome)
            .op(Operation::Difference)
            .says(("The year's income without the bonus."), ("Die jaar se inkomste sonder die bonus."))
            .uses(earlier("AnnualTaxableIncome", withBonusIncome))
            .uses(input(("BonusAmount"), bonus))
            .foldedIf(bonus == 0)
            .into(*working);
        recordScaleTax(*working, "TaxBeforeRebateWithoutBonus", "IncomeWithoutBonus", module.AnnualTaxableIncome,
            taxes.withoutBonus, ("The scale's tax on the year's income without the bonus."),
            ("Die skaal se belasting op die jaar se inkomste sonder die bonus."));
    }
    return taxes;
}

void applyUifLevy(PeriodCheckValues &v, const SettingsValues &settings, CheckPeriod period, Working *working)
{
    // Only salary, bonus, travel allowance and the two contributions are passed; the whole
    // allowance goes in, and calculateUifLevy halves it itself.
    const UifLevyPay pay {v.Salary, v.BonusAmount, v.TravelAllowance, v.PensionContributions, v.RAContributions};
    v.UifLevy = calculateUifLevy(pay, settings, period, working);
}
