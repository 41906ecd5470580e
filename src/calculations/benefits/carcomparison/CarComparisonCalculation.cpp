/*
 * Works out the car comparison's taxes by pushing each income in turn through Module1's single
 * income slot and tax routine, and record 3's travel claim through TravelIndex and the claim
 * routines, reading each result from the module before the next call overwrites it. Four taxes are
 * worked out: on the present income alone, with the company car as a first car, with it as a
 * second car, and with the travel allowance less its business cost. When a Working is given, each
 * figure is also recorded as a step named for it, and later steps refer back to those names, so
 * the steps are recorded in calculation order.
 */
#include "CarComparisonCalculation.h"

#include "IncomeTaxScale.h"
#include "Module1.h"
#include "TaxSteps.h"
#include "TravelClaimSteps.h"
#include "WorkingSteps.h"

namespace {

using namespace working;

// Module1's TravelInput slot for the car comparison, separate from the travel allowance window's.
constexpr int kRecord = 3;

// The tax after the primary rebate on an income, through the module's
// one-slot routine. With a Working, records the scale's tax (taxName) and the
// tax after the rebate (name).
double taxAfterRebate(
    Module1 &module, double annualIncome, const Figure &income, const char *taxName, const char *name, Working *working)
{
    module.AnnualTaxableIncome = annualIncome;
    module.CalcTaxAfterRebate();
    if (working) {
        recordScaleTax(*working, taxName, income, module.AnnualTax, ("The scale's tax on that income."));
        StepBuilder(name, module.NetAnnualTax)
            .op(Operation::Difference)
            .says(("The tax less the primary rebate, not below 0."))
            .uses(earlier(taxName, module.AnnualTax))
            .uses(rule("primary rebate", taxrules::PrimaryRebate, "primary rebate R 5 400"))
            .notBelowZero()
            .decimals(0)
            .shownCutDown()
            .into(*working);
    }
    return module.NetAnnualTax;
}

// Records a with-car income as the present income plus a car's taxable value recorded earlier
// under carName.
void recordWithCar(Working &w, const char *name, double income, double carTaxable, const char *carName, double sum)
{
    StepBuilder(name, sum)
        .op(Operation::Sum)
        .says(("The present taxable income with the car's taxable value."))
        .uses(input(("PresentTaxableIncome"), income))
        .uses(earlier(carName, carTaxable))
        .into(w);
}

} // namespace

bool calculateCarComparison(Module1 &module, CarComparisonResults &r, working::Working *working)
{
    const double income = module.PresentTaxableIncome;
    // Returns before any module field is written, so a zero income leaves the module and the
    // results untouched.
    if (income == 0)
        return false;
    const Figure presentIncome = input(("PresentTaxableIncome"), income);
    r.PresentTax = taxAfterRebate(module, income, presentIncome, "PresentTaxBeforeRebate", "PresentTax", working);
    // Example: a car worth R 200 000 gives 0.018 × 12 × 200 000 = R 43 200 as a first car and 0.04
    // × 12 × 200 000 = R 96 000 as a second.
    r.CarTaxable1 = 0.018 * 12 * module.ComparisonCarValue;
    r.CarTaxable2 = 0.04 * 12 * module.ComparisonCarValue;
    if (working) {
        const struct
        {
            const char *name;
            double rate;
            double amount;
            const char *words;
        } cars[] = {{"CarTaxable1", 0.018, r.CarTaxable1, "1.8 % a month for a first car"},
            {"CarTaxable2", 0.04, r.CarTaxable2, "4 % a month for a second car"}};
        for (const auto &car : cars) {
            StepBuilder(car.name, car.amount)
                .op(Operation::Product)
                .says(("The company car's taxable value for a year: the monthly rate, 12 months, the "
                       "car's value."))
                .uses(rule(("monthly rate"), car.rate, car.words, 3))
                .uses(constant("months", 12))
                .uses(input(("ComparisonCarValue"), module.ComparisonCarValue))
                .decimals(0)
                .shownCutDown()
                .into(*working);
        }
    }
    const double withCar1 = income + r.CarTaxable1;
    if (working)
        recordWithCar(*working, "IncomeWithCar1", income, r.CarTaxable1, "CarTaxable1", withCar1);
    r.TaxWithCar1 = taxAfterRebate(
        module, withCar1, earlier("IncomeWithCar1", withCar1), "TaxBeforeRebateWithCar1", "TaxWithCar1", working);
    const double withCar2 = income + r.CarTaxable2;
    if (working)
        recordWithCar(*working, "IncomeWithCar2", income, r.CarTaxable2, "CarTaxable2", withCar2);
    r.TaxWithCar2 = taxAfterRebate(
        module, withCar2, earlier("IncomeWithCar2", withCar2), "TaxBeforeRebateWithCar2", "TaxWithCar2", working);

    // A reference into the module, so the write to VehicleValue below changes the stored record 3
    // itself.
    taxrules::TravelRecord &record = module.TravelInput[kRecord];
    if (record.Method == 0) {
        // The claim routines read the record that TravelIndex names, so it is set before each
        // call.
        module.TravelIndex = kRecord;
        module.CalcDeemedCostClaim();
        if (working)
            travelsteps::recordDeemedCost(*working, module.TravelWork, module.TravelResult,
                rule("days in a full year", module.TravelWork.Days, "the comparison is over a full year", 0),
                module.IncludeFuel != 0, module.IncludeMaintenance != 0);
    } else if (record.Method == 1) {
        module.TravelIndex = kRecord;
        // The actual costs do not use the vehicle's value.
        record.VehicleValue = 0;
        module.CalcActualCostClaim();
        if (working)
            travelsteps::recordActualCost(*working, module.TravelWork, module.TravelResult);
    }
    // Example: income R 300 000, allowance R 60 000 and deduction R 40 000 give R 320 000 taxed
    // below.
    const double withAllowance = income + module.TravelWork.Allowance;
    const double lessDeduction = withAllowance - module.TravelResult.TravelDeduction;
    if (working) {
        StepBuilder("IncomeWithAllowance", lessDeduction)
            .op(Operation::Sum)
            .says(("The present taxable income with the travel allowance, less its business cost, "
                   "over a full year."))
            .uses(input(("PresentTaxableIncome"), income))
            .uses(input(("Allowance"), module.TravelWork.Allowance))
            .uses(less(earlier("TravelDeduction", module.TravelResult.TravelDeduction)))
            .into(*working);
    }
    r.TaxWithAllowance = taxAfterRebate(module, lessDeduction, earlier("IncomeWithAllowance", lessDeduction),
        "TaxBeforeRebateWithAllowance", "TaxWithAllowance", working);
    return true;
}
