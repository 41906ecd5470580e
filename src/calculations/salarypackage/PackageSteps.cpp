/*
 * Turns the values of one salary package calculation into a working, one named step at a time, for
 * each direction. The caller's own calculations supply each step's result; these functions only
 * record how that result was reached. Steps refer to earlier ones by name through earlier(...), so
 * the call order matters. First comes recordPackageStart, then recordGrossToNet, or
 * recordOtherExpenses followed by the net-to-gross pass, then the results, and for net-to-gross
 * the proof at the end. Rate steps are folded when their rate is 0.
 */
#include "PackageSteps.h"

#include "IncomeTaxScale.h"
#include "PackageCalculation.h"
#include "PackageRules.h"
#include "ShownFigure.h"
#include "TaxSteps.h"
#include "WorkingSteps.h"

namespace salarypackage {

using namespace working;

namespace {

// The period only changes how a step is phrased and which constant it uses. It never changes the
// amounts, which come in already worked out.
bool isMonthly(const PackageValues &v)
{
    return v.Period == PackagePeriod::Monthly;
}

// This is the divisor shared by every step that turns a percentage into an amount.
Figure perCent()
{
    return constant("per cent", 100);
}

// This is the factor shared by every step that moves between a month and a year.
Figure twelve()
{
    return constant("months", 12);
}

// "PensionDeduction" and the like: a rate of the basic salary.
void recordRateOfSalary(Working &w, const char *name, double amount, double basicSalary, SettingId rate, double percent,
    const char *sentence)
{
    // The step is recorded as salary times rate over 100, citing the BasicSalary step, the rate's
    // setting and 100. It is folded when the rate is 0, where the amount is 0 as well.
    StepBuilder(name, amount)
        .op(Operation::ProductQuotient)
        .says(sentence)
        .uses(earlier("BasicSalary", basicSalary))
        .uses(setting(rate, percent))
        .uses(perCent())
        .foldedIf(percent == 0)
        .into(w);
}

// Records limits A, B and C and then their maximum, in that order, so the RALimit step can refer
// to the three earlier steps by name. The caller must already have recorded PensionDeduction and
// NonRetirementIncome, because these steps cite both.
void recordRaLimits(Working &w, const PackageValues &v, double pension, double limitA, double limitB,
    double nonRetirement, double limitC, double limit)
{
    StepBuilder a("RALimitA", limitA);
    if (isMonthly(v)) {
        // Monthly limit A cites 3 500, the pension and 12. For a pension of 100 a month this is
        // (3500 - 1200) / 12 = 191.67.
        a.op(Operation::MonthShareOfYearLess)
            .says("Limit A: R 3 500 a year less the year's pension contributions (12 months of the month's), as a "
                  "month's share.")
            .uses(rule(("limit A a year"), 3500, ("R/A limit A: R 3 500 a year"), 0))
            .uses(earlier("PensionDeduction", pension))
            .uses(twelve());
    } else {
        a.op(Operation::Difference)
            .says(("Limit A: R 3 500 less the pension contributions."))
            .uses(rule(("limit A a year"), 3500, ("R/A limit A: R 3 500 a year"), 0))
            .uses(earlier("PensionDeduction", pension));
    }
    a.into(w);
    StepBuilder b("RALimitB", limitB);
    // The yearly 1 750 is added before the branch, so both periods cite it. Only the monthly step
    // divides it by 12, giving 145.83.
    b.uses(rule(("limit B a year"), 1750, ("RA limit B R 1 750 a year"), 0));
    if (isMonthly(v))
        b.op(Operation::Quotient).says(("Limit B: R 1 750 a year, for a month.")).uses(twelve());
    else
        b.says(("Limit B: R 1 750 a year."));
    b.into(w);
    // This figure is built once and used once. It cites the NonRetirementIncome step that the
    // caller recorded just before.
    const Figure nri = earlier("NonRetirementIncome", nonRetirement);
    StepBuilder("RALimitC", limitC)
        .op(Operation::Product)
        .says(("Limit C: 15 % of the income that is not retirement-funding income."))
        .uses(nri)
        .uses(rule(("limit C rate"), 0.15, ("RA limit C 15 % of the non-retirement income")))
        .into(w);
    // The maximum is recorded even when two limits tie, because it is the figure the RA deduction
    // cites.
    StepBuilder("RALimit", limit)
        .op(Operation::Maximum)
        .says(("The RA limit: the largest of limits A, B and C."))
        .uses(earlier("RALimitA", limitA))
        .uses(earlier("RALimitB", limitB))
        .uses(earlier("RALimitC", limitC))
        .into(w);
}

// This mirrors allowedRADeduction. With a lowercase 'y' the step cites only the amount entered.
// Otherwise it records the smaller of the entry and the RALimit step, so RALimit must be recorded
// first.
void recordRaDeduction(Working &w, const PackageValues &v, double limit, double deduction)
{
    StepBuilder step("RADeduct", deduction);
    if (v.RADirectiveFlag == QLatin1Char('y')) {
        step.says(("With a directive the whole RA contribution entered is deducted."))
            .uses(input(("RADeduction"), v.RAEntered));
    } else {
        step.op(Operation::Minimum)
            .says(("The RA contribution entered, at most the RA limit."))
            .uses(input(("RADeduction"), v.RAEntered))
            .uses(earlier("RALimit", limit));
    }
    step.into(w);
}

// Records the annual taxable income and then the scale's tax, which cites "AnnualTaxableIncome" by
// name.
void recordAnnualTax(Working &w, const PackageValues &v, double taxable, double annual, double annualTax)
{
    StepBuilder step("AnnualTaxableIncome", annual);
    if (isMonthly(v)) {
        // A monthly income is multiplied by 12. The clamp to 0 is shown by notBelowZero, applied
        // after the branch.
        step.op(Operation::Product)
            .says(("The month's taxable income for a year, not below 0."))
            .uses(earlier("TaxableIncome", taxable))
            .uses(twelve());
    } else {
        // For a year the step is a one-figure sum. It is folded unless the clamp changed the
        // value: a taxable income of -500 gives 0 and stays unfolded.
        step.op(Operation::Sum)
            .says(("The year's taxable income, not below 0."))
            .uses(earlier("TaxableIncome", taxable))
            .foldedIf(annual == taxable);
    }
    step.notBelowZero().into(w);
    recordScaleTax(
        w, "AnnualTax", "AnnualTaxableIncome", annual, annualTax, ("The scale's tax on the year's taxable income."));
}

// Records the UIF ceiling, the base under it and both contributions on that base, in the same
// order as the pass works them.
void recordUif(Working &w, const PackageValues &v, double remuneration, double ceiling, double base, double employee,
    double employer)
{
    StepBuilder limit("UIFLimit", ceiling);
    limit.uses(setting(SettingId::UIFMonthlyLimit, v.UIFMonthlyLimit));
    // A month's ceiling is the setting itself, so its step is always folded. A year's ceiling is
    // the setting times 12.
    if (isMonthly(v))
        limit.says(("The UIF limit for a month.")).foldedIf(true);
    else
        limit.op(Operation::Product).says(("The UIF limit for a year: 12 months.")).uses(twelve());
    limit.into(w);
    // The base is folded when the remuneration is under the ceiling and so was taken whole.
    StepBuilder("UIFBase", base)
        .op(Operation::Minimum)
        .says(("The UIF remuneration, at most the limit."))
        .uses(earlier("UIFRemuneration", remuneration))
        .uses(earlier("UIFLimit", ceiling))
        .foldedIf(base == remuneration)
        .into(w);
    StepBuilder("UIFContribution", employee)
        .op(Operation::ProductQuotient)
        .says(("The employee's UIF: the employee's rate of the UIF base."))
        .uses(earlier("UIFBase", base))
        .uses(setting(SettingId::EmployeeUIFPercent, v.EmployeeUIFPercent))
        .uses(perCent())
        .into(w);
    StepBuilder("EmployerUIFContribution", employer)
        .op(Operation::ProductQuotient)
        .says(("The employer's UIF: the employer's rate of the UIF base."))
        .uses(earlier("UIFBase", base))
        .uses(setting(SettingId::EmployerUIFPercent, v.EmployerUIFPercent))
        .uses(perCent())
        .into(w);
}

} // namespace

// Records the car benefit, the medical deduction after the age rule, the rebate and the medical
// aid benefit. v must already hold the values after the age rule. medicalDeductionEntered is the
// amount before that rule, which lets the step show what the rule changed.
void recordPackageStart(Working &w, const PackageValues &v, double medicalDeductionEntered, double medicalTwoThirds)
{
    StepBuilder car("CarBenefit", v.CarBenefit);
    // The car step is a product of the value and 1.8 %, folded when there is no car. A yearly
    // period also cites 12 after the branch.
    car.op(Operation::Product)
        .uses(input(("CompanyCarValue"), v.CompanyCarValue))
        .uses(rule(("monthly rate"), 0.018, ("1.8 % of the car's value a month"), 3))
        .foldedIf(v.CompanyCarValue == 0);
    if (isMonthly(v))
        car.says(("The company car's benefit: 1.8 % of its value a month."));
    else
        car.says(("The company car's benefit: 1.8 % of its value a month, for 12 months.")).uses(twelve());
    car.into(w);
    const bool below65 = v.EmployeeAge < taxrules::SecondaryRebateAge;
    // The age rule appears as a share of 0 or 1. The step is folded when it changed nothing: from
    // 65, or below 65 with nothing entered.
    StepBuilder("MedDeduct", v.MedicalDeduction)
        .op(Operation::Product)
        .says(below65 ? ("Medical deductions count only from age 65, so they are taken as 0 and the field is set "
                         "to 0.")
                      : ("From age 65 the medical deductions count as entered."))
        .because(input(("EmployeeAge"), v.EmployeeAge, 0))
        .uses(input(("MedicalDeduction"), medicalDeductionEntered))
        .uses(below65 ? rule("share counted", 0, "medical deductions count only from age 65", 0)
                      : rule("share counted", 1, "from age 65 medical deductions count in full", 0))
        .foldedIf(medicalDeductionEntered == v.MedicalDeduction)
        .into(w);
    recordRebate(w, v.EmployeeAge, v.Rebate);
    const bool noEmployerAid = v.EmployerMedicalAid == 0;
    // The two-thirds step is folded when the employer pays no medical aid.
    StepBuilder("MedicalAidTwoThirds", medicalTwoThirds)
        .op(Operation::SumProductQuotient)
        .says(("Two thirds of both medical aid contributions together."))
        .uses(input(("MedicalAidContribution"), v.MedicalAidContribution))
        .uses(input(("EmployerMedicalAid"), v.EmployerMedicalAid))
        .uses(constant("thirds counted", 2))
        .uses(constant("thirds", 3))
        .foldedIf(noEmployerAid)
        .into(w);
    // notBelowZero matches medicalBenefitFor, which returns 0 when the employer's part is within
    // the two thirds. The step is folded whenever the benefit is 0.
    StepBuilder("MedicalBenefit", v.MedicalBenefit)
        .op(Operation::Difference)
        .says(("The employer's medical aid above two thirds of both contributions is a benefit."))
        .uses(input(("EmployerMedicalAid"), v.EmployerMedicalAid))
        .uses(earlier("MedicalAidTwoThirds", medicalTwoThirds))
        .notBelowZero()
        .foldedIf(v.MedicalBenefit == 0)
        .into(w);
}

// Records the gross-to-net pass from the values in v and the intermediate parts in p. The order
// follows the calculation, so each step's earlier(...) names are already in the working.
void recordGrossToNet(Working &w, const PackageValues &v, const GrossToNetParts &p)
{
    // The basic salary is the package less the parts the funds do not count. It is recorded first
    // because every rate step cites it.
    StepBuilder("BasicSalary", v.BasicSalary)
        .op(Operation::Difference)
        .says(("The salary the funds work on: the package less the travel allowance, the other "
               "taxable benefits and the employer's medical aid."))
        .uses(input(("PackageAmount"), v.PackageAmount()))
        .uses(input(("TravelAllowance"), v.TravelAllowance))
        .uses(input(("OtherTaxableBenefits"), v.OtherTaxableBenefits))
        .uses(input(("EmployerMedicalAid"), v.EmployerMedicalAid))
        .into(w);
    recordRateOfSalary(w, "PensionDeduction", v.PensionDeduction, v.BasicSalary, SettingId::EmployeePensionPercent,
        v.EmployeePensionPercent, ("The employee's pension: the employee's rate of the basic salary."));
    recordRateOfSalary(w, "EmployerPension", v.EmployerPension, v.BasicSalary, SettingId::EmployerPensionPercent,
        v.EmployerPensionPercent, ("The employer's pension: the employer's rate of the basic salary."));
    recordRateOfSalary(w, "ProvidentDeduction", v.ProvidentDeduction, v.BasicSalary,
        SettingId::EmployeeProvidentPercent, v.EmployeeProvidentPercent,
        ("The employee's provident fund: the employee's rate of the basic salary."));
    // Only the employer's provident fund goes through a separate four-decimal rate step before the
    // product. Both steps are folded when that rate is 0.
    StepBuilder("EmployerProvidentRate", p.employerProvidentRate)
        .op(Operation::Quotient)
        .says(("The employer's provident fund rate as a fraction."))
        .uses(setting(SettingId::EmployerProvidentPercent, v.EmployerProvidentPercent))
        .uses(perCent())
        .decimals(4)
        .foldedIf(p.employerProvidentRate == 0)
        .into(w);
    StepBuilder("EmployerProvident", v.EmployerProvident)
        .op(Operation::Product)
        .says(("The employer's provident fund: that rate of the basic salary."))
        .uses(earlier("BasicSalary", v.BasicSalary))
        .uses(earlier("EmployerProvidentRate", p.employerProvidentRate, 4))
        .foldedIf(p.employerProvidentRate == 0)
        .into(w);
    StepBuilder nri("NonRetirementIncome", v.NonRetirementIncome);
    // A non-member's whole package is non-retirement income, so this step cites just the package
    // with no operation. A member's step sums the four benefit figures.
    if (!belongsToFund(v)) {
        nri.says(("Not a member of a fund: the whole package is non-retirement income."))
            .uses(input(("PackageAmount"), v.PackageAmount()));
    } else {
        nri.op(Operation::Sum)
            .says(("A member of a fund: the car benefit, the travel allowance, the other taxable "
                   "benefits and the medical aid benefit."))
            .uses(earlier("CarBenefit", v.CarBenefit))
            .uses(input(("TravelAllowance"), v.TravelAllowance))
            .uses(input(("OtherTaxableBenefits"), v.OtherTaxableBenefits))
            .uses(earlier("MedicalBenefit", v.MedicalBenefit));
    }
    nri.into(w);
    recordRaLimits(w, v, v.PensionDeduction, v.RALimitA, v.RALimitB, v.NonRetirementIncome, v.RALimitC, v.RALimit);
    recordRaDeduction(w, v, v.RALimit, v.RADeduction);
    // PayForTax is cited twice: by TaxableIncome and by UIFRemuneration. That is why it is a step
    // of its own.
    StepBuilder("PayForTax", p.payForTax)
        .op(Operation::Sum)
        .says(("The package less the travel allowance and the employer's medical aid, with the medical "
               "aid benefit and half the travel allowance."))
        .uses(input(("PackageAmount"), v.PackageAmount()))
        .uses(less(input(("TravelAllowance"), v.TravelAllowance)))
        .uses(less(input(("EmployerMedicalAid"), v.EmployerMedicalAid)))
        .uses(earlier("MedicalBenefit", v.MedicalBenefit))
        .uses(halfOf("TravelAllowance", v.TravelAllowance, p.halfTravel))
        .into(w);
    StepBuilder("TaxableIncome", p.taxableIncome)
        .op(Operation::Sum)
        .says(("The car benefit and that pay, less pension, RA and medical deductions."))
        .uses(earlier("CarBenefit", v.CarBenefit))
        .uses(earlier("PayForTax", p.payForTax))
        .uses(less(earlier("PensionDeduction", v.PensionDeduction)))
        .uses(less(earlier("RADeduct", v.RADeduction)))
        .uses(less(earlier("MedDeduct", v.MedicalDeduction)))
        .into(w);
    recordAnnualTax(w, v, p.taxableIncome, p.annualTaxableIncome, p.annualTax);
    // A monthly tax is recorded in two steps, the clamped yearly tax and then its twelfth. A year
    // needs only the clamped difference.
    if (isMonthly(v)) {
        StepBuilder("YearTax", p.yearTax)
            .op(Operation::Difference)
            .says(("The year's tax less the rebate, not below 0."))
            .uses(earlier("AnnualTax", p.annualTax))
            .uses(earlier("Rebate", v.Rebate))
            .notBelowZero()
            .into(w);
        StepBuilder("TaxDeduction", v.TaxDeduction)
            .op(Operation::Quotient)
            .says(("The tax deduction: a month's share of the year's tax."))
            .uses(earlier("YearTax", p.yearTax))
            .uses(twelve())
            .into(w);
    } else {
        StepBuilder("TaxDeduction", v.TaxDeduction)
            .op(Operation::Difference)
            .says(("The tax deduction: the year's tax less the rebate, not below 0."))
            .uses(earlier("AnnualTax", p.annualTax))
            .uses(earlier("Rebate", v.Rebate))
            .notBelowZero()
            .into(w);
    }
    StepBuilder("UIFRemuneration", v.UIFRemuneration)
        .op(Operation::Sum)
        .says(("The pay UIF counts: the car benefit and the pay the tax counts."))
        .uses(earlier("CarBenefit", v.CarBenefit))
        .uses(earlier("PayForTax", p.payForTax))
        .into(w);
    recordUif(w, v, v.UIFRemuneration, p.uifCeiling, v.UIFBase, v.UIFContribution, v.EmployerUIFContribution);
    // When pension and RA are both 0, this step and LevyRemuneration are folded, since the levy's
    // pay is then the UIF remuneration unchanged.
    StepBuilder("PensionAndRA", p.pensionAndRA)
        .op(Operation::Sum)
        .says(("Pension and RA deductions together."))
        .uses(earlier("PensionDeduction", v.PensionDeduction))
        .uses(earlier("RADeduct", v.RADeduction))
        .foldedIf(p.pensionAndRA == 0)
        .into(w);
    StepBuilder("LevyRemuneration", p.levyRemuneration)
        .op(Operation::Difference)
        .says(("The levy's pay: the UIF remuneration less pension and RA, with no limit."))
        .uses(earlier("UIFRemuneration", v.UIFRemuneration))
        .uses(earlier("PensionAndRA", p.pensionAndRA))
        .foldedIf(p.pensionAndRA == 0)
        .into(w);
    StepBuilder("SkillsLevy", v.SkillsLevy)
        .op(Operation::ProductQuotient)
        .says(("The skills levy: its rate of the levy's pay."))
        .uses(setting(SettingId::SkillsLevyPercent, v.SkillsLevyPercent))
        .uses(earlier("LevyRemuneration", p.levyRemuneration))
        .uses(perCent())
        .into(w);
}

// Records the total of the Other Expenses lines, naming each input by its line index.
void recordOtherExpenses(Working &w, const PackageValues &v)
{
    static constexpr const char *lines[OtherExpenseLines]
        = {"OtherExpenseAmount(0)", "OtherExpenseAmount(1)", "OtherExpenseAmount(2)", "OtherExpenseAmount(3)"};
    StepBuilder step("OtherExpensesTotal", v.OtherExpensesTotal);
    // With no amount on any line, the step carries only a sentence and is folded. Otherwise it
    // sums all the lines, zero lines included.
    if (v.OtherExpensesTotal == 0) {
        step.says("No line of Other Expenses holds an amount.");
    } else {
        step.op(Operation::Sum).says("The lines of Other Expenses added.");
        for (std::size_t i = 0; i < OtherExpenseLines; ++i)
            step.uses(input(lines[i], v.OtherExpenseAmount[i]));
    }
    step.foldedIf(v.OtherExpensesTotal == 0).into(w);
}

// Records the pass of the salary found, from its result p and the terms t it ran on. The steps
// mirror netToGrossPass expression for expression. Other expenses come first because the income
// steps cite them.
void recordNetToGrossPass(Working &w, const PackageValues &v, const NetToGrossTerms &t, const NetToGrossPassResult &p)
{
    const double basic = p.BasicSalary;
    recordOtherExpenses(w, v);
    StepBuilder("BasicSalary", basic)
        .says(("The salary found: the first whole rand, counting up from R 1, whose net pay is above the "
               "net salary required (the proof is at the end)."))
        .uses(input(("NetSalaryRequired"), v.NetSalaryRequired))
        .into(w);
    const struct
    {
        const char *name;
        double amount;
        SettingId rate;
        double percent;
        bool employer;
        const char *sentence;
    } funds[] = {{"PensionDeduction", p.PensionDeduction, SettingId::EmployeePensionPercent, t.EmployeePensionPercent,
                     false, "The employee's pension: the employee's rate of the basic salary."},
        {"EmployerPension", p.EmployerPension, SettingId::EmployerPensionPercent, t.EmployerPensionPercent, true,
            "The employer's pension: the employer's rate of the basic salary."},
        {"ProvidentDeduction", p.ProvidentDeduction, SettingId::EmployeeProvidentPercent, t.EmployeeProvidentPercent,
            false, "The employee's provident fund: the employee's rate of the basic salary."},
        {"EmployerProvident", p.EmployerProvident, SettingId::EmployerProvidentPercent, t.EmployerProvidentPercent,
            true, "The employer's provident fund: the employer's rate of the basic salary."}};
    // An employee fund with a rate above 0 goes through recordRateOfSalary. Employer funds, and
    // employee funds at rate 0, take the branch below, which records the same figures and is
    // folded at rate 0.
    for (const auto &fund : funds) {
        if (!fund.employer && fund.percent > 0) {
            recordRateOfSalary(w, fund.name, fund.amount, basic, fund.rate, fund.percent, fund.sentence);
        } else {
            // The employer's share is worked as the rate over 100, times the salary.
            StepBuilder(fund.name, fund.amount)
                .op(Operation::ProductQuotient)
                .says(fund.sentence)
                .uses(earlier("BasicSalary", basic))
                .uses(setting(fund.rate, fund.percent))
                .uses(perCent())
                .foldedIf(fund.percent == 0)
                .into(w);
        }
    }
    StepBuilder nri("NonRetirementIncome", p.NonRetirementIncome);
    // The five salary-free parts are always summed. Only a non-member adds the basic salary,
    // matching how the pass builds NonRetirementIncome.
    nri.op(Operation::Sum)
        .uses(earlier("CarBenefit", t.CarBenefit))
        .uses(input(("TravelAllowance"), t.TravelAllowance))
        .uses(input(("OtherTaxableBenefits"), t.OtherTaxableBenefits))
        .uses(earlier("MedicalBenefit", t.MedicalBenefit))
        .uses(earlier("OtherExpensesTotal", t.OtherExpensesTotal));
    if (t.BelongsToFund) {
        nri.says(("A member of a fund: the car benefit, the travel allowance, the other taxable "
                  "benefits, the medical aid benefit and the other expenses."));
    } else {
        nri.says(("Not a member of a fund: the car benefit, the travel allowance, the other taxable "
                  "benefits, the medical aid benefit, the other expenses and the basic salary."))
            .uses(earlier("BasicSalary", basic));
    }
    nri.into(w);
    recordRaLimits(w, v, p.PensionDeduction, p.RALimitA, p.RALimitB, p.NonRetirementIncome, p.RALimitC, p.RALimit);
    recordRaDeduction(w, v, p.RALimit, p.RADeduction);
    // One half-travel figure is built once and shared by the taxable income and the UIF
    // remuneration.
    const Figure halfTravel = halfOf("TravelAllowance", t.TravelAllowance, t.TravelAllowance / 2);
    StepBuilder("TaxableIncome", p.TaxableIncome)
        .op(Operation::Sum)
        .says(("The car benefit, the basic salary, half the travel allowance, the other benefits and "
               "expenses, less pension, RA and medical deductions, with the medical aid benefit."))
        .uses(earlier("CarBenefit", t.CarBenefit))
        .uses(earlier("BasicSalary", basic))
        .uses(halfTravel)
        .uses(input(("OtherTaxableBenefits"), t.OtherTaxableBenefits))
        .uses(earlier("OtherExpensesTotal", t.OtherExpensesTotal))
        .uses(less(earlier("PensionDeduction", p.PensionDeduction)))
        .uses(less(earlier("RADeduct", p.RADeduction)))
        .uses(less(earlier("MedDeduct", t.MedicalDeduction)))
        .uses(earlier("MedicalBenefit", t.MedicalBenefit))
        .into(w);
    recordAnnualTax(w, v, p.TaxableIncome, p.AnnualTaxableIncome, p.AnnualTax);
    // The pass clamps the tax and divides it by 12 in one go. So, unlike gross-to-net, the monthly
    // step is a single clamped difference-quotient.
    StepBuilder tax("TaxDeduction", p.TaxDeduction);
    tax.uses(earlier("AnnualTax", p.AnnualTax)).uses(earlier("Rebate", t.Rebate));
    if (isMonthly(v)) {
        tax.op(Operation::DifferenceQuotient)
            .says("The tax deduction: the year's tax less the rebate, not below 0, for a month.")
            .uses(twelve())
            .notBelowZero();
    } else {
        tax.op(Operation::Difference)
            .says(("The tax deduction: the year's tax less the rebate, not below 0."))
            .notBelowZero();
    }
    tax.into(w);
    StepBuilder("UIFRemuneration", p.UIFRemuneration)
        .op(Operation::Sum)
        .says(("The pay UIF counts: the car benefit, the basic salary, half the travel allowance, the "
               "other benefits and expenses and the medical aid benefit."))
        .uses(earlier("CarBenefit", t.CarBenefit))
        .uses(earlier("BasicSalary", basic))
        .uses(halfTravel)
        .uses(input(("OtherTaxableBenefits"), t.OtherTaxableBenefits))
        .uses(earlier("OtherExpensesTotal", t.OtherExpensesTotal))
        .uses(earlier("MedicalBenefit", t.MedicalBenefit))
        .into(w);
    // The ceiling is worked as the pass works it, so the UIFLimit step shows the same number the
    // pass compared against.
    const double ceiling = isMonthly(v) ? t.UIFMonthlyLimit : t.UIFMonthlyLimit * 12;
    recordUif(w, v, p.UIFRemuneration, ceiling, p.UIFBase, p.UIFContribution, p.EmployerUIFContribution);
    // The levy is one step, UIF remuneration less pension and RA, times the rate over 100, as in
    // the pass.
    StepBuilder("SkillsLevy", p.SkillsLevy)
        .op(Operation::SumProductQuotient)
        .says(("The skills levy: its rate of the UIF remuneration less pension and RA, with no limit."))
        .uses(earlier("UIFRemuneration", p.UIFRemuneration))
        .uses(less(earlier("PensionDeduction", p.PensionDeduction)))
        .uses(less(earlier("RADeduct", p.RADeduction)))
        .uses(setting(SettingId::SkillsLevyPercent, t.SkillsLevyPercent))
        .uses(perCent())
        .into(w);
    // The net pay cites exactly the figures the pass subtracts, in the same order, so the
    // working's sum reproduces ComputedNet.
    StepBuilder("ComputedNet", p.ComputedNet)
        .op(Operation::Sum)
        .says(("The net pay: the basic salary and the travel allowance, less pension, medical "
               "deductions, tax, UIF and provident fund."))
        .uses(earlier("BasicSalary", basic))
        .uses(input(("TravelAllowance"), t.TravelAllowance))
        .uses(less(earlier("PensionDeduction", p.PensionDeduction)))
        .uses(less(earlier("MedDeduct", t.MedicalDeduction)))
        .uses(less(earlier("TaxDeduction", p.TaxDeduction)))
        .uses(less(earlier("UIFContribution", p.UIFContribution)))
        .uses(less(earlier("ProvidentDeduction", p.ProvidentDeduction)))
        .into(w);
}

namespace {

// This does nothing unless takeOnceOffCost has shown the line, which happens for a car with a
// value above 0 and a monthly cost of 0.
void recordOnceOff(Working &w, const PackageValues &v, const PackageResultFields &f)
{
    if (!f.OnceOffShown)
        return;
    StepBuilder("OnceOffCost", f.numOnceOff)
        .says(("A company car the employer bought outright: its value is a once-off cost."))
        .uses(input(("CompanyCarValue"), v.CompanyCarValue))
        .uses(input(("CompanyCarCost"), v.CompanyCarCost))
        .into(w);
}

} // namespace

// Records the gross salary and the total cost from the result fields, each summed as its field
// shows it, and then the once-off line if any.
void recordNetToGrossResults(Working &w, const PackageValues &v, const PackageResultFields &f)
{
    // The gross salary is worked back from the net required, the funds on
    // the basic salary found: the two differ, and the reader is told why.
    const bool grossIsNotBasic = figures::shownValue(f.numGrossSal, {2}) != figures::shownValue(v.BasicSalary, {2});
    // The longer sentence appears only when the two values differ at two decimals. For example, a
    // gross of 10 000.40 against a basic of 10 000.00 gets the explanation.
    StepBuilder("GrossSalary", f.numGrossSal)
        .op(Operation::SumOfShown)
        .says(grossIsNotBasic
                ? "The gross salary: the net required plus the employee's deductions and the other expenses, each "
                  "as its field shows it. It is not the basic salary the funds are worked on: the gross holds "
                  "the travel allowance and the other expenses as well, less the part of a rand by which the net pay "
                  "at the basic salary passes the net required."
                : "The gross salary: the net required plus the employee's deductions and the other expenses, each "
                  "as its field shows it.")
        .because(earlier("BasicSalary", v.BasicSalary))
        .uses(input(("NetSalaryRequired"), v.NetSalaryRequired))
        .uses(earlier("PensionDeduction", f.numPenDeduct))
        .uses(earlier("MedDeduct", v.MedicalDeduction))
        .uses(earlier("UIFContribution", f.numUIFCont))
        .uses(earlier("TaxDeduction", f.numTaxDeduct))
        .uses(earlier("OtherExpensesTotal", v.OtherExpensesTotal))
        .uses(earlier("ProvidentDeduction", f.numProvFund))
        .into(w);
    StepBuilder("TotalCostToCompany", f.numTotCostComp)
        .op(Operation::SumOfShown)
        .says(("The total cost to company: the gross salary and the employer's contributions and costs, "
               "each as its field shows it."))
        .uses(earlier("GrossSalary", f.numGrossSal))
        .uses(input(("EmployerMedicalAid"), v.EmployerMedicalAid))
        .uses(earlier("EmployerPension", f.numCCPenDeduct))
        .uses(earlier("EmployerUIFContribution", f.numCCUIFCont))
        .uses(earlier("SkillsLevy", f.numCCSkillLev))
        .uses(input(("CompanyCarCost"), v.CompanyCarCost))
        .uses(earlier("EmployerProvident", f.numCCProvFund))
        .into(w);
    recordOnceOff(w, v, f);
}

// For gross-to-net the take-home pay goes into numGrossSal. The total cost starts from the
// package, which already holds the employer's medical aid.
void recordGrossToNetResults(Working &w, const PackageValues &v, const PackageResultFields &f)
{
    StepBuilder("TakeHomePay", f.numGrossSal)
        .op(Operation::SumOfShown)
        .says(("Take-home pay: the package less both medical aid contributions, the other taxable "
               "benefits and the employee's deductions, each as its field shows it."))
        .uses(input(("PackageAmount"), v.PackageAmount()))
        .uses(less(input(("MedicalAidContribution"), v.MedicalAidContribution)))
        .uses(less(input(("OtherTaxableBenefits"), v.OtherTaxableBenefits)))
        .uses(less(earlier("PensionDeduction", f.numPenDeduct)))
        .uses(less(earlier("ProvidentDeduction", f.numProvFund)))
        .uses(less(earlier("MedDeduct", v.MedicalDeduction)))
        .uses(less(earlier("UIFContribution", f.numUIFCont)))
        .uses(less(earlier("TaxDeduction", f.numTaxDeduct)))
        .uses(less(input(("EmployerMedicalAid"), v.EmployerMedicalAid)))
        .into(w);
    StepBuilder("TotalCostToCompany", f.numTotCostComp)
        .op(Operation::SumOfShown)
        .says(("The total cost to company: the package, which holds the employer's medical aid, and the "
               "employer's contributions and costs, each as its field shows it."))
        .uses(input(("PackageAmount"), v.PackageAmount()))
        .uses(earlier("EmployerPension", f.numCCPenDeduct))
        .uses(earlier("EmployerProvident", f.numCCProvFund))
        .uses(earlier("EmployerUIFContribution", f.numCCUIFCont))
        .uses(earlier("SkillsLevy", f.numCCSkillLev))
        .uses(input(("CompanyCarCost"), v.CompanyCarCost))
        .into(w);
    recordOnceOff(w, v, f);
}

// A null oneRandLess means the salary found is R 1, so no pass lies below it. Otherwise both
// passes are recorded, the lower one first.
void recordNetToGrossProof(Working &w, const PackageValues &v, const NetToGrossPassResult *oneRandLess)
{
    const Figure required = input(("NetSalaryRequired"), v.NetSalaryRequired);
    if (oneRandLess) {
        // The salary found is cited as the lower pass's salary plus 1. For example, a pass at 12
        // 344 cites 12 345.
        StepBuilder("NetAtOneRandLess", oneRandLess->ComputedNet)
            .says(("Proof: a second pass at one rand less salary gives a net pay that is not above the "
                   "net required."))
            .because(earlier("BasicSalary", oneRandLess->BasicSalary + 1))
            .because(constant("one rand", 1))
            .because(required)
            .into(w);
    }
    StepBuilder("NetAtSalaryFound", v.ComputedNet)
        .says(oneRandLess ? ("Proof: at the salary found the net pay is above the net required, so it is "
                             "the first whole rand that gives it.")
                          : ("Proof: at R 1, where the count starts, the net pay is already above the "
                             "net required."))
        .because(earlier("BasicSalary", v.BasicSalary))
        .because(required)
        .into(w);
}

} // namespace salarypackage
