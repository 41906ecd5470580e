#include "AnnualCheckCalculation.h"

#include "IncomeTaxScale.h"
#include "Module1.h"
#include "TaxSteps.h"
#include "WorkingSteps.h"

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

double taxBeforeRebate(Module1 &module, double annualIncome)
{
    module.AnnualTaxableIncome = annualIncome;
    module.CalcIncomeTax();
    return module.AnnualTax;
}

// The steps of the working, in the words of the check. Each takes the very
// amounts Calculate worked out.
using namespace working;

void recordMedicalAid(Working &w, qint16 age, double entered, double counted)
{
    const bool below65 = age < taxrules::SecondaryRebateAge;
    StepBuilder("MedicalAidCounted", counted)
        .says(below65 ? QStringLiteral("Medical aid counts only from age 65, so it is taken as 0.")
                      : QStringLiteral("From age 65 the medical aid counts as entered."),
            below65 ? QStringLiteral("Mediese fonds tel eers vanaf ouderdom 65 en word dus as 0 geneem.")
                    : QStringLiteral("Vanaf ouderdom 65 tel die mediese fonds soos ingevoer."))
        .uses(input(QStringLiteral("EmployeeAge"), age, 0))
        .uses(input(QStringLiteral("MedicalAid"), entered))
        .foldedIf(entered == counted)
        .into(w);
}

void recordSalaryLessDeductions(Working &w, const AnnualCheckValues &v, double result)
{
    StepBuilder("SalaryLessDeductions", result)
        .op(Operation::Difference)
        .says(QStringLiteral("The salary less medical aid, pension and RA contributions."),
            QStringLiteral("Die salaris min mediese fonds, pensioen- en UBF-bydraes."))
        .uses(input(QStringLiteral("Salary"), v.Salary))
        .uses(earlier("MedicalAidCounted", v.MedicalAid))
        .uses(input(QStringLiteral("PensionContributions"), v.PensionContributions))
        .uses(input(QStringLiteral("RAContributions"), v.RAContributions))
        .foldedIf(result == v.Salary)
        .into(w);
}

void recordAnnualised(Working &w, const char *name, const char *fromName, double from, Period period, double result)
{
    StepBuilder step(name, result);
    if (period.days < taxrules::DaysInTaxYear) {
        step.op(Operation::ProductQuotient)
            .says(QStringLiteral("Scaled up from the period's days to the 366 days of the tax year."),
                QStringLiteral("Opgeskaal van die tydperk se dae na die 366 dae van die belastingjaar."))
            .uses(earlier(fromName, from))
            .uses(rule(QStringLiteral("days in the tax year"), taxrules::DaysInTaxYear,
                QStringLiteral("the tax year 1 March 2003 – 29 February 2004"), 0))
            .uses(earlier("DaysInPeriod", period.days, 0));
    } else {
        step.says(QStringLiteral("A whole tax year needs no scaling."),
                QStringLiteral("'n Hele belastingjaar hoef nie opgeskaal te word nie."))
            .uses(earlier(fromName, from))
            .foldedIf(true);
    }
    step.into(w);
}

void recordBonusAdded(Working &w, const char *fromName, double from, double bonus, double result)
{
    StepBuilder("AnnualTaxableIncome", result)
        .op(Operation::Sum)
        .says(QStringLiteral("The year's income with the bonus, which is not scaled."),
            QStringLiteral("Die jaar se inkomste met die bonus, wat nie opgeskaal word nie."))
        .uses(earlier(fromName, from))
        .uses(input(QStringLiteral("BonusAmount"), bonus))
        .foldedIf(bonus == 0)
        .into(w);
}

void recordBonusTakenOff(Working &w, double withBonus, double bonus, double result)
{
    StepBuilder("IncomeWithoutBonus", result)
        .op(Operation::Difference)
        .says(QStringLiteral("The year's income without the bonus."),
            QStringLiteral("Die jaar se inkomste sonder die bonus."))
        .uses(earlier("AnnualTaxableIncome", withBonus))
        .uses(input(QStringLiteral("BonusAmount"), bonus))
        .foldedIf(bonus == 0)
        .into(w);
}

void recordLessRebate(
    Working &w, const char *name, const char *taxName, double tax, double rebate, double result, bool wholeRand)
{
    StepBuilder step(name, result);
    step.op(Operation::Difference)
        .says(wholeRand ? QStringLiteral("The tax less the rebate, cut down to whole rand, not below 0.")
                        : QStringLiteral("The tax less the rebate, not below 0."),
            wholeRand
                ? QStringLiteral("Die belasting min die korting, afgerond na heel rande na onder, nie onder 0 nie.")
                : QStringLiteral("Die belasting min die korting, nie onder 0 nie."))
        .uses(earlier(taxName, tax))
        .uses(earlier("Rebate", rebate))
        .notBelowZero();
    if (wholeRand)
        step.wholeRandDown();
    step.into(w);
}

void recordBonusTax(Working &w, double withBonus, double withoutBonus, double bonusTax)
{
    StepBuilder("BonusTax", bonusTax)
        .op(Operation::Difference)
        .says(QStringLiteral("The bonus's tax: the tax with the bonus less the tax without it."),
            QStringLiteral("Die bonus se belasting: die belasting met die bonus min die belasting daarsonder."))
        .uses(earlier("TaxWithBonus", withBonus))
        .uses(earlier("TaxWithoutBonus", withoutBonus))
        .foldedIf(bonusTax == 0)
        .into(w);
}

void recordYearPaye(Working &w, double taxWithoutBonus, double site, double paye)
{
    StepBuilder("YearPaye", paye)
        .op(Operation::Difference)
        .says(QStringLiteral("PAYE for the year: the tax without the bonus less SITE."),
            QStringLiteral("LBS vir die jaar: die belasting sonder die bonus min SITE."))
        .uses(earlier("TaxWithoutBonus", taxWithoutBonus))
        .uses(earlier("YearSite", site))
        .into(w);
}

void recordPartYear(Working &w, double days, double yearTax, double yearSite, double yearPaye, double periodTax,
    double periodSite, double periodPaye)
{
    const Figure daysInYear = rule(QStringLiteral("days in the tax year"), taxrules::DaysInTaxYear,
        QStringLiteral("the tax year 1 March 2003 – 29 February 2004"), 0);
    const struct
    {
        const char *name;
        const char *yearName;
        double year;
        double period;
    } parts[] = {{"PeriodTax", "TaxWithoutBonus", yearTax, periodTax}, {"PeriodSite", "YearSite", yearSite, periodSite},
        {"PeriodPaye", "YearPaye", yearPaye, periodPaye}};
    for (const auto &part : parts) {
        StepBuilder(part.name, part.period)
            .op(Operation::ProductQuotient)
            .says(QStringLiteral("The year's amount for the period's days only."),
                QStringLiteral("Die jaar se bedrag vir net die tydperk se dae."))
            .uses(earlier("DaysInPeriod", days, 0))
            .uses(earlier(part.yearName, part.year))
            .uses(daysInYear)
            .into(w);
    }
}

void recordResults(Working &w, const AnnualCheckValues &v, double bonusTax, bool partYear, double taxBefore,
    double siteBefore, double payeBefore)
{
    const char *taxName = partYear ? "PeriodTax" : "TaxWithoutBonus";
    const char *siteName = partYear ? "PeriodSite" : "YearSite";
    const char *payeName = partYear ? "PeriodPaye" : "YearPaye";
    StepBuilder("SiteAmount", v.SiteAmount)
        .says(QStringLiteral("SITE, with the bonus's tax while the tax stays within R 5 400; never more than the "
                             "total tax."),
            QStringLiteral("SITE, met die bonus se belasting solank die belasting binne R 5 400 bly; nooit meer as "
                           "die totale belasting nie."))
        .uses(earlier(siteName, siteBefore))
        .uses(earlier("BonusTax", bonusTax))
        .into(w);
    StepBuilder("PayeAmount", v.PayeAmount)
        .says(QStringLiteral("PAYE, with the bonus's tax once the tax is past R 5 400; 0 when SITE takes the whole "
                             "total."),
            QStringLiteral("LBS, met die bonus se belasting sodra die belasting verby R 5 400 is; 0 as SITE die hele "
                           "totaal neem."))
        .uses(earlier(payeName, payeBefore))
        .uses(earlier("BonusTax", bonusTax))
        .into(w);
    StepBuilder("TotalTax", v.TotalTax)
        .op(Operation::Sum)
        .says(QStringLiteral("The total tax: the tax without the bonus and the bonus's tax, not below 0."),
            QStringLiteral("Die totale belasting: die belasting sonder die bonus en die bonus se belasting, nie onder "
                           "0 nie."))
        .uses(earlier(taxName, taxBefore))
        .uses(earlier("BonusTax", bonusTax))
        .notBelowZero()
        .into(w);
}

} // namespace

void calculateAnnualCheck(AnnualCheckValues &v, Module1 &module, working::Working *working)
{
    using namespace working;
    v.SiteAmount = 0;
    v.PayeAmount = 0;
    v.TotalTax = 0;
    // Medical aid counts only from 65; the held value stays 0 until the
    // field is edited again.
    const double medicalAidEntered = v.MedicalAid;
    if (v.EmployeeAge < taxrules::SecondaryRebateAge)
        v.MedicalAid = 0;
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    const Period period {static_cast<double>(v.EndDate - v.StartDate + 1)};
    const double salaryLessDeductions = v.Salary - v.MedicalAid - v.PensionContributions - v.RAContributions;
    if (working) {
        recordMedicalAid(*working, v.EmployeeAge, medicalAidEntered, v.MedicalAid);
        recordRebate(*working, v.EmployeeAge, Rebate);
        StepBuilder("DaysInPeriod", period.days)
            .says(QStringLiteral("Days from the start date to the end date, both counted."),
                QStringLiteral("Dae van die begindatum tot die einddatum, albei ingesluit."))
            .uses(input(QStringLiteral("StartDate"), v.StartDate, 0))
            .uses(input(QStringLiteral("EndDate"), v.EndDate, 0))
            .decimals(0)
            .foldedIf(period.days == taxrules::DaysInTaxYear)
            .into(*working);
        recordSalaryLessDeductions(*working, v, salaryLessDeductions);
    }

    double BonusTax = 0;
    double RegularTax = 0;
    if (v.TravelAllowance + v.FeesCommission > 0) {
        // SITE comes from the salary alone; the total also carries half the
        // travel allowance and the fees.
        const double annualSalary = period.annualise(salaryLessDeductions);
        const double salaryTaxBeforeRebate = taxBeforeRebate(module, annualSalary);
        const double salaryTaxLessRebate = salaryTaxBeforeRebate - Rebate;
        const double SalaryTax = atLeastZero(salaryTaxLessRebate);
        const double SiteBase = SalaryTax >= SiteCeiling ? SiteCeiling : SalaryTax;
        const double periodIncome = v.TravelAllowance * 0.5 + v.Salary + v.FeesCommission - v.MedicalAid
            - v.PensionContributions - v.RAContributions;
        const double annualIncome = period.annualise(periodIncome);
        const double withBonusIncome = annualIncome + v.BonusAmount;
        const double taxWithBonusBeforeRebate = taxBeforeRebate(module, withBonusIncome);
        const double AnnualTaxWithBonus = atLeastZero(std::floor(taxWithBonusBeforeRebate - Rebate));
        const double withoutBonusIncome = module.AnnualTaxableIncome - v.BonusAmount;
        const double taxWithoutBonusBeforeRebate = taxBeforeRebate(module, withoutBonusIncome);
        const double AnnualTaxWithoutBonus = atLeastZero(std::floor(taxWithoutBonusBeforeRebate - Rebate));
        BonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
        v.TotalTax = AnnualTaxWithoutBonus;
        RegularTax = AnnualTaxWithoutBonus;
        v.SiteAmount = SiteBase + BonusTax >= SiteCeiling ? SiteCeiling : SiteBase;
        v.PayeAmount = v.TotalTax - v.SiteAmount;
        if (working) {
            recordAnnualised(
                *working, "AnnualSalary", "SalaryLessDeductions", salaryLessDeductions, period, annualSalary);
            recordScaleTax(*working, "SalaryTaxBeforeRebate", "AnnualSalary", annualSalary, salaryTaxBeforeRebate,
                QStringLiteral("The scale's tax on the salary alone, for SITE."),
                QStringLiteral("Die skaal se belasting op die salaris alleen, vir SITE."));
            recordLessRebate(
                *working, "SalaryTax", "SalaryTaxBeforeRebate", salaryTaxBeforeRebate, Rebate, SalaryTax, false);
            StepBuilder("SiteBase", SiteBase)
                .op(Operation::Minimum)
                .says(QStringLiteral("SITE on the salary, at most R 5 400."),
                    QStringLiteral("SITE op die salaris, hoogstens R 5 400."))
                .uses(earlier("SalaryTax", SalaryTax))
                .uses(rule(QStringLiteral("SITE ceiling"), SiteCeiling, QStringLiteral("SITE ceiling R 5 400")))
                .foldedIf(SiteBase == SalaryTax)
                .into(*working);
            StepBuilder("PeriodIncome", periodIncome)
                .says(QStringLiteral("Half the travel allowance, the salary and the fees, less medical aid, pension "
                                     "and RA."),
                    QStringLiteral("Die helfte van die reistoelae, die salaris en die fooie, min mediese fonds, "
                                   "pensioen en UBF."))
                .uses(input(QStringLiteral("TravelAllowance"), v.TravelAllowance))
                .uses(input(QStringLiteral("Salary"), v.Salary))
                .uses(input(QStringLiteral("FeesCommission"), v.FeesCommission))
                .uses(earlier("MedicalAidCounted", v.MedicalAid))
                .uses(input(QStringLiteral("PensionContributions"), v.PensionContributions))
                .uses(input(QStringLiteral("RAContributions"), v.RAContributions))
                .into(*working);
            recordAnnualised(*working, "AnnualIncome", "PeriodIncome", periodIncome, period, annualIncome);
            recordBonusAdded(*working, "AnnualIncome", annualIncome, v.BonusAmount, withBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithBonus", "AnnualTaxableIncome", withBonusIncome,
                taxWithBonusBeforeRebate, QStringLiteral("The scale's tax on the year's income with the bonus."),
                QStringLiteral("Die skaal se belasting op die jaar se inkomste met die bonus."));
            recordLessRebate(*working, "TaxWithBonus", "TaxBeforeRebateWithBonus", taxWithBonusBeforeRebate, Rebate,
                AnnualTaxWithBonus, true);
            recordBonusTakenOff(*working, withBonusIncome, v.BonusAmount, withoutBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithoutBonus", "IncomeWithoutBonus", withoutBonusIncome,
                taxWithoutBonusBeforeRebate, QStringLiteral("The scale's tax on the year's income without the bonus."),
                QStringLiteral("Die skaal se belasting op die jaar se inkomste sonder die bonus."));
            recordLessRebate(*working, "TaxWithoutBonus", "TaxBeforeRebateWithoutBonus", taxWithoutBonusBeforeRebate,
                Rebate, AnnualTaxWithoutBonus, true);
            recordBonusTax(*working, AnnualTaxWithBonus, AnnualTaxWithoutBonus, BonusTax);
            StepBuilder("YearSite", v.SiteAmount)
                .says(QStringLiteral("SITE for the year: R 5 400 when SITE on the salary and the bonus's tax reach it, "
                                     "else SITE on the salary."),
                    QStringLiteral("SITE vir die jaar: R 5 400 as SITE op die salaris en die bonus se belasting dit "
                                   "bereik, anders SITE op die salaris."))
                .uses(earlier("SiteBase", SiteBase))
                .uses(earlier("BonusTax", BonusTax))
                .uses(rule(QStringLiteral("SITE ceiling"), SiteCeiling, QStringLiteral("SITE ceiling R 5 400")))
                .into(*working);
            recordYearPaye(*working, AnnualTaxWithoutBonus, v.SiteAmount, v.PayeAmount);
        }
    } else {
        const double annualSalary = period.annualise(salaryLessDeductions);
        const double withBonusIncome = annualSalary + v.BonusAmount;
        const double taxWithBonusBeforeRebate = taxBeforeRebate(module, withBonusIncome);
        const double AnnualTaxWithBonus = atLeastZero(taxWithBonusBeforeRebate - Rebate);
        const double withoutBonusIncome = module.AnnualTaxableIncome - v.BonusAmount;
        const double taxWithoutBonusBeforeRebate = taxBeforeRebate(module, withoutBonusIncome);
        const double AnnualTaxWithoutBonus = atLeastZero(taxWithoutBonusBeforeRebate - Rebate);
        BonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
        v.TotalTax = AnnualTaxWithoutBonus;
        RegularTax = AnnualTaxWithoutBonus;
        v.SiteAmount = v.TotalTax + BonusTax >= SiteCeiling ? SiteCeiling : v.TotalTax;
        v.PayeAmount = v.TotalTax - v.SiteAmount;
        if (working) {
            recordAnnualised(
                *working, "AnnualSalary", "SalaryLessDeductions", salaryLessDeductions, period, annualSalary);
            recordBonusAdded(*working, "AnnualSalary", annualSalary, v.BonusAmount, withBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithBonus", "AnnualTaxableIncome", withBonusIncome,
                taxWithBonusBeforeRebate, QStringLiteral("The scale's tax on the year's income with the bonus."),
                QStringLiteral("Die skaal se belasting op die jaar se inkomste met die bonus."));
            recordLessRebate(*working, "TaxWithBonus", "TaxBeforeRebateWithBonus", taxWithBonusBeforeRebate, Rebate,
                AnnualTaxWithBonus, false);
            recordBonusTakenOff(*working, withBonusIncome, v.BonusAmount, withoutBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithoutBonus", "IncomeWithoutBonus", withoutBonusIncome,
                taxWithoutBonusBeforeRebate, QStringLiteral("The scale's tax on the year's income without the bonus."),
                QStringLiteral("Die skaal se belasting op die jaar se inkomste sonder die bonus."));
            recordLessRebate(*working, "TaxWithoutBonus", "TaxBeforeRebateWithoutBonus", taxWithoutBonusBeforeRebate,
                Rebate, AnnualTaxWithoutBonus, false);
            recordBonusTax(*working, AnnualTaxWithBonus, AnnualTaxWithoutBonus, BonusTax);
            StepBuilder("YearSite", v.SiteAmount)
                .says(QStringLiteral("SITE for the year: R 5 400 when the tax and the bonus's tax reach it, else the "
                                     "tax without the bonus."),
                    QStringLiteral("SITE vir die jaar: R 5 400 as die belasting en die bonus se belasting dit bereik, "
                                   "anders die belasting sonder die bonus."))
                .uses(earlier("TaxWithoutBonus", AnnualTaxWithoutBonus))
                .uses(earlier("BonusTax", BonusTax))
                .uses(rule(QStringLiteral("SITE ceiling"), SiteCeiling, QStringLiteral("SITE ceiling R 5 400")))
                .into(*working);
            recordYearPaye(*working, AnnualTaxWithoutBonus, v.SiteAmount, v.PayeAmount);
        }
    }

    const double yearSite = v.SiteAmount;
    const double yearPaye = v.PayeAmount;
    const double yearTax = v.TotalTax;
    double taxBeforeBonus = yearTax;
    double siteBeforeBonus = yearSite;
    double payeBeforeBonus = yearPaye;
    if (period.days < taxrules::DaysInTaxYear) {
        // The whole extra tax of the bonus stays in the period.
        const double periodTax = period.toPeriod(v.TotalTax);
        v.TotalTax = periodTax + BonusTax;
        const double periodSite = period.toPeriod(v.SiteAmount);
        const double periodPaye = period.toPeriod(v.PayeAmount);
        const bool bonusToSite = RegularTax + BonusTax <= SiteCeiling;
        if (bonusToSite) {
            v.SiteAmount = periodSite + BonusTax;
            v.PayeAmount = periodPaye;
        } else {
            v.SiteAmount = periodSite;
            v.PayeAmount = periodPaye + BonusTax;
        }
        if (working)
            recordPartYear(*working, period.days, yearTax, yearSite, yearPaye, periodTax, periodSite, periodPaye);
        taxBeforeBonus = periodTax;
        siteBeforeBonus = periodSite;
        payeBeforeBonus = periodPaye;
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
    if (working)
        recordResults(*working, v, BonusTax, period.days < taxrules::DaysInTaxYear, taxBeforeBonus, siteBeforeBonus,
            payeBeforeBonus);
}
