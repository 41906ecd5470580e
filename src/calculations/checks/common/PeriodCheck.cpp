#include "PeriodCheck.h"

#include "IncomeTaxScale.h"
#include "Module1.h"
#include "TaxSteps.h"
#include "WorkingSteps.h"

using namespace working;

double periodIncomeOf(PeriodCheckValues &v, Working *working)
{
    const double medicalAidEntered = v.MedicalAid;
    if (v.EmployeeAge < taxrules::SecondaryRebateAge)
        v.MedicalAid = 0;
    v.TaxableTravelAllowance = v.TravelAllowance * 0.5;
    const double periodPay = v.Salary + v.FeesCommission + v.TaxableTravelAllowance;
    const double periodIncome = periodPay - v.MedicalAid - v.PensionContributions - v.RAContributions;
    if (working) {
        const bool below65 = v.EmployeeAge < taxrules::SecondaryRebateAge;
        StepBuilder("MedicalAidCounted", v.MedicalAid)
            .says(below65 ? QStringLiteral("Medical aid counts only from age 65, so it is taken as 0.")
                          : QStringLiteral("From age 65 the medical aid counts as entered."),
                below65 ? QStringLiteral("Mediese fonds tel eers vanaf ouderdom 65 en word dus as 0 geneem.")
                        : QStringLiteral("Vanaf ouderdom 65 tel die mediese fonds soos ingevoer."))
            .uses(input(QStringLiteral("EmployeeAge"), v.EmployeeAge, 0))
            .uses(input(QStringLiteral("MedicalAid"), medicalAidEntered))
            .foldedIf(medicalAidEntered == v.MedicalAid)
            .into(*working);
        StepBuilder("HalfTravelAllowance", v.TaxableTravelAllowance)
            .op(Operation::Product)
            .says(QStringLiteral("Half the travel allowance is taxed."),
                QStringLiteral("Die helfte van die reistoelae word belas."))
            .uses(input(QStringLiteral("TravelAllowance"), v.TravelAllowance))
            .uses(rule(QStringLiteral("taxable part"), 0.5, QStringLiteral("half of a travel allowance is taxable")))
            .foldedIf(v.TravelAllowance == 0)
            .into(*working);
        StepBuilder("PeriodPay", periodPay)
            .op(Operation::Sum)
            .says(QStringLiteral("The salary, the fees and commission and the taxable travel allowance."),
                QStringLiteral("Die salaris, die fooie en kommissie en die belasbare reistoelae."))
            .uses(input(QStringLiteral("Salary"), v.Salary))
            .uses(input(QStringLiteral("FeesCommission"), v.FeesCommission))
            .uses(earlier("HalfTravelAllowance", v.TaxableTravelAllowance))
            .foldedIf(periodPay == v.Salary)
            .into(*working);
        StepBuilder("PeriodIncome", periodIncome)
            .op(Operation::Difference)
            .says(QStringLiteral("The pay less medical aid, pension and RA contributions."),
                QStringLiteral("Die besoldiging min mediese fonds, pensioen- en UBF-bydraes."))
            .uses(earlier("PeriodPay", periodPay))
            .uses(earlier("MedicalAidCounted", v.MedicalAid))
            .uses(input(QStringLiteral("PensionContributions"), v.PensionContributions))
            .uses(input(QStringLiteral("RAContributions"), v.RAContributions))
            .foldedIf(periodIncome == periodPay)
            .into(*working);
    }
    return periodIncome;
}

AnnualTaxes annualTaxesWithAndWithoutBonus(Module1 &module, double annualEquivalent, double bonus, Working *working)
{
    AnnualTaxes taxes;
    module.AnnualTaxableIncome = annualEquivalent + bonus;
    module.CalcIncomeTax();
    taxes.withBonus = module.AnnualTax;
    const double withBonusIncome = module.AnnualTaxableIncome;
    module.AnnualTaxableIncome = module.AnnualTaxableIncome - bonus;
    module.CalcIncomeTax();
    taxes.withoutBonus = module.AnnualTax;
    if (working) {
        StepBuilder("AnnualTaxableIncome", withBonusIncome)
            .op(Operation::Sum)
            .says(QStringLiteral("The year's income with the bonus, which is not scaled."),
                QStringLiteral("Die jaar se inkomste met die bonus, wat nie opgeskaal word nie."))
            .uses(earlier("AnnualEquivalent", annualEquivalent))
            .uses(input(QStringLiteral("BonusAmount"), bonus))
            .foldedIf(bonus == 0)
            .into(*working);
        recordScaleTax(*working, "TaxBeforeRebateWithBonus", "AnnualTaxableIncome", withBonusIncome, taxes.withBonus,
            QStringLiteral("The scale's tax on the year's income with the bonus."),
            QStringLiteral("Die skaal se belasting op die jaar se inkomste met die bonus."));
        StepBuilder("IncomeWithoutBonus", module.AnnualTaxableIncome)
            .op(Operation::Difference)
            .says(QStringLiteral("The year's income without the bonus."),
                QStringLiteral("Die jaar se inkomste sonder die bonus."))
            .uses(earlier("AnnualTaxableIncome", withBonusIncome))
            .uses(input(QStringLiteral("BonusAmount"), bonus))
            .foldedIf(bonus == 0)
            .into(*working);
        recordScaleTax(*working, "TaxBeforeRebateWithoutBonus", "IncomeWithoutBonus", module.AnnualTaxableIncome,
            taxes.withoutBonus, QStringLiteral("The scale's tax on the year's income without the bonus."),
            QStringLiteral("Die skaal se belasting op die jaar se inkomste sonder die bonus."));
    }
    return taxes;
}

void applyUifLevy(PeriodCheckValues &v, const SettingsValues &settings, CheckPeriod period, Working *working)
{
    const UifLevyPay pay {v.Salary, v.BonusAmount, v.TravelAllowance, v.PensionContributions, v.RAContributions};
    v.UifLevy = calculateUifLevy(pay, settings, period, working);
}
