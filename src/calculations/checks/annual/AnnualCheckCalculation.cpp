/*
 * Checks a tax year's split between SITE and PAYE for a period, which may include a travel
 * allowance, fees and a bonus. calculateAnnualCheck scales the period's income up to a year and
 * gets the scale tax through taxBeforeRebate, which leaves the income in
 * module.AnnualTaxableIncome. It takes off the age rebate and finds the bonus's tax as the tax
 * with the bonus less the tax without it. It then caps SITE at the ceiling, scales down to the
 * period's days for a part year, places the bonus's tax in SITE or PAYE, and clamps the results.
 * The record helpers only write working steps from amounts already worked out.
 */
#include "AnnualCheckCalculation.h"

#include "IncomeTaxScale.h"
#include "Module1.h"
#include "TaxSteps.h"
#include "WorkingSteps.h"

#include <cmath>

namespace {

// The period's inclusive length in days, held as a double so that the scaling below divides
// without integer truncation.
struct Period
{
    double days;

    // A shorter period is scaled up to the 366-day tax year.
    double annualise(double x) const { return days < taxrules::DaysInTaxYear ? x * taxrules::DaysInTaxYear / days : x; }
    // The reverse of annualise, used only for a period shorter than the tax year. With 183 days of
    // a 366-day year, annualise turns 1 000 into 2 000 and toPeriod turns 2 000 back into 1 000.
    double toPeriod(double y) const { return days * y / taxrules::DaysInTaxYear; }
};

// Used for the tax after the rebate and for the final total, SITE and PAYE.
double atLeastZero(double x)
{
    return x < 0 ? 0 : x;
}

// Works through the module's shared fields. The income stays in module.AnnualTaxableIncome
// afterwards, and the bonus-free income below reads it back from there, so the order of these
// calls matters.
double taxBeforeRebate(Module1 &module, double annualIncome)
{
    module.AnnualTaxableIncome = annualIncome;
    module.CalcIncomeTax();
    return module.AnnualTax;
}

// The steps of the working, in the words of the check. Each takes the very
// amounts Calculate worked out.
using namespace working;

// Refers to MedicalAidCounted, the age-checked figure, rather than the entered one. The step is
// folded when the three deductions together take nothing off the salary.
void recordSalaryLessDeductions(Working &w, const AnnualCheckValues &v, double result)
{
    StepBuilder("SalaryLessDeductions", result)
        .op(Operation::Difference)
        .says(("The salary less medical aid, pension and RA contributions."),
            ("Die salaris min mediese fonds, pensioen- en U/T-bydraes."))
        .uses(input(("Salary"), v.Salary))
        .uses(earlier("MedicalAidCounted", v.MedicalAid))
        .uses(input(("PensionContributions"), v.PensionContributions))
        .uses(input(("RAContributions"), v.RAContributions))
        .foldedIf(result == v.Salary)
        .into(w);
}

// The name and fromName let both methods share this step. A whole year records the unscaled amount
// as a folded step with no operation.
void recordAnnualised(Working &w, const char *name, const char *fromName, double from, Period period, double result)
{
    StepBuilder step(name, result);
    if (period.days < taxrules::DaysInTaxYear) {
        step.op(Operation::ProductQuotient)
            .says(("Scaled up from the period's days to the 366 days of the tax year."),
                ("Opgeskaal van die tydperk se dae na die 366 dae van die belastingjaar."))
            .uses(earlier(fromName, from))
            .uses(
                rule(("days in the tax year"), taxrules::DaysInTaxYear, "the tax year 1 March 2003 – 29 February 2004",
                    0, "die belastingjaar 1 Maart 2003 – 29 Februarie 2004"))
            .uses(earlier("DaysInPeriod", period.days, 0));
    } else {
        step.says(("A whole tax year needs no scaling."), ("'n Hele belastingjaar hoef nie opgeskaal te word nie."))
            .uses(earlier(fromName, from))
            .foldedIf(true);
    }
    step.into(w);
}

// The bonus is added after annualising, so the period's days never scale it.
void recordBonusAdded(Working &w, const char *fromName, double from, double bonus, double result)
{
    StepBuilder("AnnualTaxableIncome", result)
        .op(Operation::Sum)
        .says(("The year's income with the bonus, which is not scaled."),
            ("Die jaar se inkomste met die bonus, wat nie opgeskaal word nie."))
        .uses(earlier(fromName, from))
        .uses(input(("BonusAmount"), bonus))
        .foldedIf(bonus == 0)
        .into(w);
}

void recordBonusTakenOff(Working &w, double withBonus, double bonus, double result)
{
    StepBuilder("IncomeWithoutBonus", result)
        .op(Operation::Difference)
        .says(("The year's income without the bonus."), ("Die jaar se inkomste sonder die bonus."))
        .uses(earlier("AnnualTaxableIncome", withBonus))
        .uses(input(("BonusAmount"), bonus))
        .foldedIf(bonus == 0)
        .into(w);
}

// wholeRand changes only the wording and the step's whole-rand marker. The caller has already
// worked out the result, floored in the travel-allowance method and not floored in the other.
void recordLessRebate(
    Working &w, const char *name, const char *taxName, double tax, double rebate, double result, bool wholeRand)
{
    StepBuilder step(name, result);
    step.op(Operation::Difference)
        .says(wholeRand ? ("The tax less the rebate, cut down to whole rand, not below 0.")
                        : ("The tax less the rebate, not below 0."),
            wholeRand ? ("Die belasting min die korting, afgerond na heel rande na onder, nie onder 0 nie.")
                      : ("Die belasting min die korting, nie onder 0 nie."))
        .uses(earlier(taxName, tax))
        .uses(earlier("Rebate", rebate))
        .notBelowZero();
    if (wholeRand)
        step.wholeRandDown();
    step.into(w);
}

// Positive when the bonus raises the tax. The step is folded when the bonus adds no tax, for
// example when both taxes are clamped to 0.
void recordBonusTax(Working &w, double withBonus, double withoutBonus, double bonusTax)
{
    StepBuilder("BonusTax", bonusTax)
        .op(Operation::Difference)
        .says(("The bonus's tax: the tax with the bonus less the tax without it."),
            ("Die bonus se belasting: die belasting met die bonus min die belasting daarsonder."))
        .uses(earlier("TaxWithBonus", withBonus))
        .uses(earlier("TaxWithoutBonus", withoutBonus))
        .foldedIf(bonusTax == 0)
        .into(w);
}

// SITE for the year: the ceiling when the tax and the bonus's tax reach it.
void recordYearSite(Working &w, const char *taxName, double tax, double bonusTax, double site)
{
    // The test must match the one that set site. In the travel-allowance method, tax here is
    // SiteBase, the salary-only figure, not the whole tax.
    StepBuilder step("YearSite", site);
    const Figure ceiling = rule("SITE ceiling", SiteCeiling, "SITE ceiling R 5 400", 2, "SIBW-plafon R 5 400");
    // At or past the ceiling, the tax and the bonus's tax are only reasons, and the ceiling is the
    // value. Below it, the tax itself is the value.
    if (tax + bonusTax >= SiteCeiling) {
        step.says("The tax and the bonus's tax together reach R 5 400, so SITE for the year is R 5 400.",
                "Die belasting en die bonus se belasting saam bereik R 5 400, dus is SIBW vir die jaar R 5 400.")
            .because(earlier(taxName, tax))
            .because(earlier("BonusTax", bonusTax))
            .uses(ceiling);
    } else {
        step.op(Operation::Sum)
            .says("The tax and the bonus's tax together stay below R 5 400, so SITE for the year is the tax.",
                "Die belasting en die bonus se belasting saam bly onder R 5 400, dus is SIBW vir die jaar die "
                "belasting.")
            .uses(earlier(taxName, tax))
            .because(earlier("BonusTax", bonusTax))
            .because(ceiling);
    }
    step.into(w);
}

// Can be negative at this point. With a 5 400 ceiling, a bonus-free tax of 5 000 with SITE at 5
// 400 gives -400, which the bonus's tax later placed in PAYE raises.
void recordYearPaye(Working &w, double taxWithoutBonus, double site, double paye)
{
    StepBuilder("YearPaye", paye)
        .op(Operation::Difference)
        .says(("PAYE for the year: the tax without the bonus less SITE."),
            ("LBS vir die jaar: die belasting sonder die bonus min SIBW."))
        .uses(earlier("TaxWithoutBonus", taxWithoutBonus))
        .uses(earlier("YearSite", site))
        .into(w);
}

// Each of the year's tax, SITE and PAYE is recorded as the days times the year's amount over the
// days in the tax year, matching Period::toPeriod.
void recordPartYear(Working &w, double days, double yearTax, double yearSite, double yearPaye, double periodTax,
    double periodSite, double periodPaye)
{
    const Figure daysInYear = rule(("days in the tax year"), taxrules::DaysInTaxYear,
        "the tax year 1 March 2003 – 29 February 2004", 0, "die belastingjaar 1 Maart 2003 – 29 Februarie 2004");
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
            .says(("The year's amount for the period's days only."), ("Die jaar se bedrag vir net die tydperk se dae."))
            .uses(earlier("DaysInPeriod", days, 0))
            .uses(earlier(part.yearName, part.year))
            .uses(daysInYear)
            .into(w);
    }
}

// Where the bonus's tax went, which the results' steps say.
enum class BonusGoesTo {
    Site, // the tax with it stays within R 5 400
    Paye, // the tax is past R 5 400
    TotalHeld, // SITE with it would pass the total tax: SITE is the total, PAYE 0
};

// SITE or PAYE from what it was: with the bonus's tax added, or as it was,
// the bonus's tax then named only as the reason.
enum class BonusTax { Added, OnlyTheReason };

// The step sums the before figure and, with Added, the bonus's tax. With OnlyTheReason the bonus's
// tax is named only as a reason, so the value is the before figure.
void recordSiteOrPaye(StepBuilder &part, BonusTax bonus, const char *beforeName, double before, double bonusTax,
    const char *english, const char *afrikaans)
{
    part.op(Operation::Sum).notBelowZero().says(english, afrikaans).uses(earlier(beforeName, before));
    if (bonus == BonusTax::Added)
        part.uses(earlier("BonusTax", bonusTax));
    else
        part.because(earlier("BonusTax", bonusTax));
}

// For a part year the before figures are the period amounts, and otherwise the year amounts. The
// step names chosen below follow partYear in the same way so that each refers to the step that
// holds its figure.
void recordResults(Working &w, const AnnualCheckValues &v, double bonusTax, bool partYear, double taxBefore,
    double siteBefore, double payeBefore, BonusGoesTo bonusGoesTo)
{
    const char *taxName = partYear ? "PeriodTax" : "TaxWithoutBonus";
    const char *siteName = partYear ? "PeriodSite" : "YearSite";
    const char *payeName = partYear ? "PeriodPaye" : "YearPaye";
    StepBuilder site("SiteAmount", v.SiteAmount);
    StepBuilder paye("PayeAmount", v.PayeAmount);
    // Each case names where the bonus's tax went. TotalHeld builds SITE from the total tax rather
    // than from SITE's earlier value, because the clamp replaced it.
    switch (bonusGoesTo) {
    case BonusGoesTo::Site:
        recordSiteOrPaye(site, BonusTax::Added, siteName, siteBefore, bonusTax,
            "The bonus's tax goes to SITE because the tax with it stays within R 5 400.",
            "Die bonus se belasting gaan na SIBW omdat die belasting daarmee binne R 5 400 bly.");
        recordSiteOrPaye(paye, BonusTax::OnlyTheReason, payeName, payeBefore, bonusTax,
            "PAYE stays as it was: the bonus's tax went to SITE.",
            "LBS bly soos dit was: die bonus se belasting het na SIBW gegaan.");
        break;
    case BonusGoesTo::Paye:
        recordSiteOrPaye(site, BonusTax::OnlyTheReason, siteName, siteBefore, bonusTax,
            "SITE stays as it was: the bonus's tax goes to PAYE because the tax is past R 5 400.",
            "SIBW bly soos dit was: die bonus se belasting gaan na LBS omdat die belasting verby R 5 400 is.");
        recordSiteOrPaye(paye, BonusTax::Added, payeName, payeBefore, bonusTax,
            "The bonus's tax goes to PAYE because the tax is past R 5 400.",
            "Die bonus se belasting gaan na LBS omdat die belasting verby R 5 400 is.");
        break;
    case BonusGoesTo::TotalHeld:
        recordSiteOrPaye(site, BonusTax::Added, taxName, taxBefore, bonusTax,
            "SITE with the bonus's tax would pass the total tax, so SITE is the total tax: the tax without the "
            "bonus and the bonus's tax.",
            "SIBW met die bonus se belasting sou die totale belasting oorskry, dus is SIBW die totale belasting: "
            "die belasting sonder die bonus en die bonus se belasting.");
        paye.says("SITE takes the whole total, so PAYE is 0.", "SIBW neem die hele totaal, dus is LBS 0.")
            .because(earlier("SiteAmount", v.SiteAmount));
        break;
    }
    site.into(w);
    paye.into(w);
    // SITE and PAYE are each rounded to the cent on their own.
    const bool partsDiffer
        = std::round(v.SiteAmount * 100) + std::round(v.PayeAmount * 100) != std::round(v.TotalTax * 100);
    // Example: SITE 0.006 and PAYE 0.006 round to 1 cent each, 2 cents together, while their total
    // of 0.012 rounds to 1 cent. partsDiffer is then true and the text gains its second sentence.
    StepBuilder("TotalTax", v.TotalTax)
        .op(Operation::Sum)
        .says(partsDiffer ? "The total tax: the tax without the bonus and the bonus's tax, not below 0. SITE and PAYE "
                            "are each rounded to the cent, so together they differ from the total by a cent."
                          : "The total tax: the tax without the bonus and the bonus's tax, not below 0.",
            partsDiffer ? "Die totale belasting: die belasting sonder die bonus en die bonus se belasting, nie onder 0 "
                          "nie. SIBW en LBS word elk tot die sent afgerond en verskil dus saam met 'n sent van die "
                          "totaal."
                        : "Die totale belasting: die belasting sonder die bonus en die bonus se belasting, nie onder "
                          "0 nie.")
        .uses(earlier(taxName, taxBefore))
        .uses(earlier("BonusTax", bonusTax))
        .notBelowZero()
        .into(w);
}

} // namespace

void calculateAnnualCheck(AnnualCheckValues &v, Module1 &module, working::Working *working)
{
    using namespace working;
    // The outputs start at 0, and both methods below set them afresh.
    v.SiteAmount = 0;
    v.PayeAmount = 0;
    v.TotalTax = 0;
    // Medical aid counts only from 65; the held value stays 0 until the
    // field is edited again.
    const double medicalAidEntered = v.MedicalAid;
    // Below SecondaryRebateAge the counted medical aid is 0. medicalAidEntered keeps the typed
    // value for the working.
    if (v.EmployeeAge < taxrules::SecondaryRebateAge)
        v.MedicalAid = 0;
    const double Rebate = taxrules::rebateForAge(v.EmployeeAge);
    // Both dates are counted. A period of the full tax year takes the whole-year path further
    // down.
    const Period period {static_cast<double>(v.EndDate - v.StartDate + 1)};
    // Uses the age-checked medical aid, so below SecondaryRebateAge only pension and RA
    // contributions come off.
    const double salaryLessDeductions = v.Salary - v.MedicalAid - v.PensionContributions - v.RAContributions;
    if (working) {
        recordMedicalAidCounted(*working, v.EmployeeAge, medicalAidEntered, v.MedicalAid);
        recordRebate(*working, v.EmployeeAge, Rebate);
        StepBuilder("DaysInPeriod", period.days)
            .op(Operation::DaysInclusive)
            .says(("Days from the start date to the end date, both counted."),
                ("Dae van die begindatum tot die einddatum, albei ingesluit."))
            .uses(dateInput(("StartDate"), v.StartDate))
            .uses(dateInput(("EndDate"), v.EndDate))
            .decimals(0)
            .foldedIf(period.days == taxrules::DaysInTaxYear)
            .into(*working);
        recordSalaryLessDeductions(*working, v, salaryLessDeductions);
    }

    double BonusTax = 0;
    double RegularTax = 0;
    // A travel allowance or fees selects the split method: SITE comes from the salary alone and
    // the taxes are floored to whole rand. Without either, SITE comes from the whole bonus-free
    // tax and cents are kept.
    if (v.TravelAllowance + v.FeesCommission > 0) {
        // SITE comes from the salary alone; the total also carries half the
        // travel allowance and the fees.
        const double annualSalary = period.annualise(salaryLessDeductions);
        const double salaryTaxBeforeRebate = taxBeforeRebate(module, annualSalary);
        const double salaryTaxLessRebate = salaryTaxBeforeRebate - Rebate;
        const double SalaryTax = atLeastZero(salaryTaxLessRebate);
        // Caps the salary-only SITE at the ceiling. The later cap on SiteBase plus the bonus's tax
        // builds on this figure.
        const double SiteBase = SalaryTax >= SiteCeiling ? SiteCeiling : SalaryTax;
        const double periodIncome = v.TravelAllowance * 0.5 + v.Salary + v.FeesCommission - v.MedicalAid
            - v.PensionContributions - v.RAContributions;
        const double annualIncome = period.annualise(periodIncome);
        // The bonus is added after scaling, so a part year never enlarges it.
        const double withBonusIncome = annualIncome + v.BonusAmount;
        const double taxWithBonusBeforeRebate = taxBeforeRebate(module, withBonusIncome);
        // Floored to whole rand before the clamp at 0. Only this method floors.
        const double AnnualTaxWithBonus = atLeastZero(std::floor(taxWithBonusBeforeRebate - Rebate));
        // module.AnnualTaxableIncome still holds withBonusIncome from the call just above, so this
        // gives annualIncome again. Adding another taxBeforeRebate call in between would change
        // it.
        const double withoutBonusIncome = module.AnnualTaxableIncome - v.BonusAmount;
        const double taxWithoutBonusBeforeRebate = taxBeforeRebate(module, withoutBonusIncome);
        const double AnnualTaxWithoutBonus = atLeastZero(std::floor(taxWithoutBonusBeforeRebate - Rebate));
        BonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
        // TotalTax and RegularTax both start as the tax without the bonus. RegularTax keeps that
        // value, because v.TotalTax is rewritten when the part year and the bonus are applied.
        v.TotalTax = AnnualTaxWithoutBonus;
        RegularTax = AnnualTaxWithoutBonus;
        // With a 5 400 ceiling, a SiteBase of 5 000 and a bonus tax of 600 reach the ceiling, so
        // SITE is 5 400. With a bonus tax of 300, SITE stays at 5 000. PAYE is the rest of the
        // bonus-free total and can be negative until the bonus's tax is placed.
        v.SiteAmount = SiteBase + BonusTax >= SiteCeiling ? SiteCeiling : SiteBase;
        v.PayeAmount = v.TotalTax - v.SiteAmount;
        if (working) {
            recordAnnualised(
                *working, "AnnualSalary", "SalaryLessDeductions", salaryLessDeductions, period, annualSalary);
            recordScaleTax(*working, "SalaryTaxBeforeRebate", "AnnualSalary", annualSalary, salaryTaxBeforeRebate,
                ("The scale's tax on the salary alone, for SITE."),
                ("Die skaal se belasting op die salaris alleen, vir SIBW."));
            recordLessRebate(
                *working, "SalaryTax", "SalaryTaxBeforeRebate", salaryTaxBeforeRebate, Rebate, SalaryTax, false);
            // Folded when the salary tax stays below the ceiling, because SiteBase is then the
            // salary tax itself.
            StepBuilder("SiteBase", SiteBase)
                .op(Operation::Minimum)
                .says(("SITE on the salary, at most R 5 400."), ("SIBW op die salaris, hoogstens R 5 400."))
                .uses(earlier("SalaryTax", SalaryTax))
                .uses(rule(("SITE ceiling"), SiteCeiling, "SITE ceiling R 5 400", 2, "SIBW-plafon R 5 400"))
                .foldedIf(SiteBase == SalaryTax)
                .into(*working);
            // Recomputes the same half that periodIncome used, so the working shows the figure
            // that went into the sum.
            StepBuilder("HalfTravelAllowance", v.TravelAllowance * 0.5)
                .op(Operation::Product)
                .says("Half the travel allowance is taxed.", "Die helfte van die reistoelae word belas.")
                .uses(input("TravelAllowance", v.TravelAllowance))
                .uses(rule("taxable part", 0.5, "half of a travel allowance is taxable", 1,
                    "die helfte van 'n reistoelae is belasbaar"))
                .foldedIf(v.TravelAllowance == 0)
                .into(*working);
            StepBuilder("PeriodIncome", periodIncome)
                .op(Operation::Sum)
                .says(("Half the travel allowance, the salary and the fees, less medical aid, pension "
                       "and R/A."),
                    ("Die helfte van die reistoelae, die besoldiging en die kommissie, min mediese onkoste, "
                     "pensioen en U/T."))
                .uses(earlier("HalfTravelAllowance", v.TravelAllowance * 0.5))
                .uses(input(("Salary"), v.Salary))
                .uses(input(("FeesCommission"), v.FeesCommission))
                .uses(less(earlier("MedicalAidCounted", v.MedicalAid)))
                .uses(less(input(("PensionContributions"), v.PensionContributions)))
                .uses(less(input(("RAContributions"), v.RAContributions)))
                .into(*working);
            recordAnnualised(*working, "AnnualIncome", "PeriodIncome", periodIncome, period, annualIncome);
            recordBonusAdded(*working, "AnnualIncome", annualIncome, v.BonusAmount, withBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithBonus", "AnnualTaxableIncome", withBonusIncome,
                taxWithBonusBeforeRebate, ("The scale's tax on the year's income with the bonus."),
                ("Die skaal se belasting op die jaar se inkomste met die bonus."));
            recordLessRebate(*working, "TaxWithBonus", "TaxBeforeRebateWithBonus", taxWithBonusBeforeRebate, Rebate,
                AnnualTaxWithBonus, true);
            recordBonusTakenOff(*working, withBonusIncome, v.BonusAmount, withoutBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithoutBonus", "IncomeWithoutBonus", withoutBonusIncome,
                taxWithoutBonusBeforeRebate, ("The scale's tax on the year's income without the bonus."),
                ("Die skaal se belasting op die jaar se inkomste sonder die bonus."));
            recordLessRebate(*working, "TaxWithoutBonus", "TaxBeforeRebateWithoutBonus", taxWithoutBonusBeforeRebate,
                Rebate, AnnualTaxWithoutBonus, true);
            recordBonusTax(*working, AnnualTaxWithBonus, AnnualTaxWithoutBonus, BonusTax);
            // SiteBase is what the ceiling test above used, not the whole tax.
            recordYearSite(*working, "SiteBase", SiteBase, BonusTax, v.SiteAmount);
            recordYearPaye(*working, AnnualTaxWithoutBonus, v.SiteAmount, v.PayeAmount);
        }
    } else {
        const double annualSalary = period.annualise(salaryLessDeductions);
        const double withBonusIncome = annualSalary + v.BonusAmount;
        const double taxWithBonusBeforeRebate = taxBeforeRebate(module, withBonusIncome);
        const double AnnualTaxWithBonus = atLeastZero(taxWithBonusBeforeRebate - Rebate);
        // This reads back withBonusIncome from the module, as in the other method.
        const double withoutBonusIncome = module.AnnualTaxableIncome - v.BonusAmount;
        const double taxWithoutBonusBeforeRebate = taxBeforeRebate(module, withoutBonusIncome);
        const double AnnualTaxWithoutBonus = atLeastZero(taxWithoutBonusBeforeRebate - Rebate);
        BonusTax = AnnualTaxWithBonus - AnnualTaxWithoutBonus;
        v.TotalTax = AnnualTaxWithoutBonus;
        RegularTax = AnnualTaxWithoutBonus;
        // The same ceiling test as in the other method, but applied to the whole bonus-free tax.
        v.SiteAmount = v.TotalTax + BonusTax >= SiteCeiling ? SiteCeiling : v.TotalTax;
        v.PayeAmount = v.TotalTax - v.SiteAmount;
        if (working) {
            recordAnnualised(
                *working, "AnnualSalary", "SalaryLessDeductions", salaryLessDeductions, period, annualSalary);
            recordBonusAdded(*working, "AnnualSalary", annualSalary, v.BonusAmount, withBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithBonus", "AnnualTaxableIncome", withBonusIncome,
                taxWithBonusBeforeRebate, ("The scale's tax on the year's income with the bonus."),
                ("Die skaal se belasting op die jaar se inkomste met die bonus."));
            recordLessRebate(*working, "TaxWithBonus", "TaxBeforeRebateWithBonus", taxWithBonusBeforeRebate, Rebate,
                AnnualTaxWithBonus, false);
            recordBonusTakenOff(*working, withBonusIncome, v.BonusAmount, withoutBonusIncome);
            recordScaleTax(*working, "TaxBeforeRebateWithoutBonus", "IncomeWithoutBonus", withoutBonusIncome,
                taxWithoutBonusBeforeRebate, ("The scale's tax on the year's income without the bonus."),
                ("Die skaal se belasting op die jaar se inkomste sonder die bonus."));
            recordLessRebate(*working, "TaxWithoutBonus", "TaxBeforeRebateWithoutBonus", taxWithoutBonusBeforeRebate,
                Rebate, AnnualTaxWithoutBonus, false);
            recordBonusTax(*working, AnnualTaxWithBonus, AnnualTaxWithoutBonus, BonusTax);
            recordYearSite(*working, "TaxWithoutBonus", AnnualTaxWithoutBonus, BonusTax, v.SiteAmount);
            recordYearPaye(*working, AnnualTaxWithoutBonus, v.SiteAmount, v.PayeAmount);
        }
    }

    // The year's figures are kept for the part-year steps before v is scaled to the period.
    const double yearSite = v.SiteAmount;
    const double yearPaye = v.PayeAmount;
    const double yearTax = v.TotalTax;
    double taxBeforeBonus = yearTax;
    double siteBeforeBonus = yearSite;
    double payeBeforeBonus = yearPaye;
    BonusGoesTo bonusGoesTo = BonusGoesTo::Site;
    if (period.days < taxrules::DaysInTaxYear) {
        // The whole extra tax of the bonus stays in the period.
        const double periodTax = period.toPeriod(v.TotalTax);
        // Example: 183 days of a 366-day year halve a year's tax of 4 000 to 2 000, and the full
        // bonus tax of 600 is then added, giving 2 600.
        v.TotalTax = periodTax + BonusTax;
        const double periodSite = period.toPeriod(v.SiteAmount);
        const double periodPaye = period.toPeriod(v.PayeAmount);
        // The test uses the year's bonus-free tax with <=, so a sum exactly at the ceiling goes to
        // SITE here. The whole-year branch sends the same case to PAYE.
        const bool bonusToSite = RegularTax + BonusTax <= SiteCeiling;
        bonusGoesTo = bonusToSite ? BonusGoesTo::Site : BonusGoesTo::Paye;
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
        // Whole year: the choice tests the total with the bonus. With a 5 400 ceiling, 5 000 plus
        // 600 is past it, so PAYE moves from -400 to 200, with SITE at 5 400 and the total at 5
        // 600.
        v.TotalTax = v.TotalTax + BonusTax;
        bonusGoesTo = v.TotalTax >= SiteCeiling ? BonusGoesTo::Paye : BonusGoesTo::Site;
        if (bonusGoesTo == BonusGoesTo::Paye)
            v.PayeAmount = v.PayeAmount + BonusTax;
        else
            v.SiteAmount = v.SiteAmount + BonusTax;
    }

    // Clamps each figure to at least 0 before the check below.
    v.TotalTax = atLeastZero(v.TotalTax);
    v.SiteAmount = atLeastZero(v.SiteAmount);
    v.PayeAmount = atLeastZero(v.PayeAmount);

    // SITE + PAYE must make up the total. A bonus whose tax lands exactly on
    // the ceiling in a part year, or the whole-rand cut in the method with a
    // travel allowance, can otherwise leave SITE above the total.
    if (v.SiteAmount > v.TotalTax) {
        v.SiteAmount = v.TotalTax;
        v.PayeAmount = 0;
        // TotalHeld makes recordResults build SITE from the total tax and show PAYE as 0.
        bonusGoesTo = BonusGoesTo::TotalHeld;
    }
    // Passes the amounts from before the bonus was placed, so the result steps can show the
    // bonus's tax being added.
    if (working)
        recordResults(*working, v, BonusTax, period.days < taxrules::DaysInTaxYear, taxBeforeBonus, siteBeforeBonus,
            payeBeforeBonus, bonusGoesTo);
}
