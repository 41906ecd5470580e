#include "AnnualCheckCalculation.h"

#include "IncomeTaxScale.h"
#include "Module1.h"

#include <cmath>

namespace {

struct Period
{
    double days;

    // A shorter period is scaled up to the 366-day tax year.
    double annualise(double x) const { return days < taxrules::DaysInTaxYear ? x * taxrules::DaysInTaxYear / days : x; }
    double toPeriod(double y) const { return days * y / taxrules::DaysInTaxYear; }
};

double atLeastZero(double x)
{
    return x < 0 ? 0 : x;
}

double taxAfterRebate(Module1 &module, double annualIncome, double rebate)
{
    module.AnnualTaxableIncome = annualIncome;
    module.CalcIncomeTax();
    return module.AnnualTax - rebate;
}

} // namespace

void calculateAnnualCheck(AnnualCheckValues &v, Module1 &module, working::Working *working)
{
    Q_UNUSED(working);
    v.SiteAmount = 0;
    v.PayeAmount = 0;
    v.TotalTax = 0;
    // Medical aid counts only from 65; the held value stays 0 until the
    // field is edited again.
    if (v.EmployeeAge < taxrules::SecondaryRebateAge)
        v.MedicalAid = 0;
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    const Period period {static_cast<double>(v.EndDate - v.StartDate + 1)};
    const double salaryLessDeductions = v.Salary - v.MedicalAid - v.PensionContributions - v.RAContributions;

    double BonusTax = 0;
    double RegularTax = 0;
    if (v.TravelAllowance + v.FeesCommission > 0) {
        // SITE comes from the salary alone; the total also carries half the
        // travel allowance and the fees.
        const double SalaryTax = atLeastZero(taxAfterRebate(module, period.annualise(salaryLessDeductions), Rebate));
        const double SiteBase = SalaryTax >= SiteCeiling ? SiteCeiling : SalaryTax;
        const double withBonusIncome = period.annualise(v.TravelAllowance * 0.5 + v.Salary + v.FeesCommission
                                           - v.MedicalAid - v.PensionContributions - v.RAContributions)
            + v.BonusAmount;
        const double AnnualTaxWithBonus = atLeastZero(std::floor(taxAfterRebate(module, withBonusIncome, Rebate)));
        const double AnnualTaxWithoutBonus
            = atLeastZero(std::floor(taxAfterRebate(module, module.AnnualTaxableIncome - v.BonusAmount, Rebate)));
        BonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
        v.TotalTax = AnnualTaxWithoutBonus;
        RegularTax = AnnualTaxWithoutBonus;
        v.SiteAmount = SiteBase + BonusTax >= SiteCeiling ? SiteCeiling : SiteBase;
        v.PayeAmount = v.TotalTax - v.SiteAmount;
    } else {
        const double AnnualTaxWithBonus
            = atLeastZero(taxAfterRebate(module, period.annualise(salaryLessDeductions) + v.BonusAmount, Rebate));
        const double AnnualTaxWithoutBonus
            = atLeastZero(taxAfterRebate(module, module.AnnualTaxableIncome - v.BonusAmount, Rebate));
        BonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
        v.TotalTax = AnnualTaxWithoutBonus;
        RegularTax = AnnualTaxWithoutBonus;
        v.SiteAmount = v.TotalTax + BonusTax >= SiteCeiling ? SiteCeiling : v.TotalTax;
        v.PayeAmount = v.TotalTax - v.SiteAmount;
    }

    if (period.days < taxrules::DaysInTaxYear) {
        // The whole extra tax of the bonus stays in the period.
        v.TotalTax = period.toPeriod(v.TotalTax) + BonusTax;
        if (RegularTax + BonusTax <= SiteCeiling) {
            v.SiteAmount = period.toPeriod(v.SiteAmount) + BonusTax;
            v.PayeAmount = period.toPeriod(v.PayeAmount);
        } else {
            v.SiteAmount = period.toPeriod(v.SiteAmount);
            v.PayeAmount = period.toPeriod(v.PayeAmount) + BonusTax;
        }
    } else {
        v.TotalTax = v.TotalTax + BonusTax;
        if (v.TotalTax >= SiteCeiling)
            v.PayeAmount = v.PayeAmount + BonusTax;
        else
            v.SiteAmount = v.SiteAmount + BonusTax;
    }

    v.TotalTax = atLeastZero(v.TotalTax);
    v.SiteAmount = atLeastZero(v.SiteAmount);
    v.PayeAmount = atLeastZero(v.PayeAmount);

    // SITE + PAYE must make up the total. A bonus whose tax lands exactly on
    // the ceiling in a part year, or the whole-rand cut in the method with a
    // travel allowance, can otherwise leave SITE above the total.
    if (v.SiteAmount > v.TotalTax) {
        v.SiteAmount = v.TotalTax;
        v.PayeAmount = 0;
    }
}
