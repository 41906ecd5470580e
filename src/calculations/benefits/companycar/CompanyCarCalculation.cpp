/*
 * Works out the taxable value of a company car's private use twice from one set of inputs: once at
 * the first-car rate and once at the second-car rate. taxableAmounts runs monthlyValue at each
 * rate and multiplies each result by the months of use. When a working is given, each rate leaves
 * two steps from monthlyValue and one from recordAmount, first car before second car. Later steps
 * refer to the earlier ones by name. FBCCCALC copies the shared Module1 fields into CarInputs and
 * writes both amounts back.
 */
#include "CompanyCarCalculation.h"

#include "Module1.h"
#include "WorkingSteps.h"

namespace companycar {

namespace {

constexpr double kFirstCarRate = 0.018;
constexpr double kSecondCarRate = 0.04;
constexpr double kFuelPerMonth = 120;
constexpr double kMaintenancePerMonth = 85;

using namespace working;

// One month's value at the given rate, in the order the rule takes the
// deductions off: the fuel first, then the maintenance. Records the month's
// value at the rate ("FirstCarAtRate") and after the deductions ("FirstCarMonth").
double monthlyValue(const CarInputs &inputs, double rate, Working *working)
{
    // The rate only picks the step names and texts. Only kFirstCarRate itself counts as first; any
    // other rate is worded as a second car.
    const bool first = rate == kFirstCarRate;
    double value = inputs.CarValue * rate;
    if (working) {
        StepBuilder(first ? "FirstCarAtRate" : "SecondCarAtRate", value)
            .op(Operation::Product)
            .says(first ? ("1.8 % of the car's value for a month, as a first car.")
                        : ("4 % of the car's value for a month, as a second car."))
            .uses(input(("CompCarValue"), inputs.CarValue))
            .uses(rule(("monthly rate"), rate,
                first ? ("1.8 % a month for a first car") : ("4 % a month for a second car"), 3))
            .into(*working);
    }
    const double atRate = value;
    // Only a code of exactly 2 takes a deduction off. Example: a car value of 100 000 at 1.8 %
    // gives 1 800, less 120 for fuel gives 1 680, and less 85 for maintenance gives 1 595.
    if (inputs.FuelPaidBy == 2)
        value = value - kFuelPerMonth;
    if (inputs.MaintPaidBy == 2)
        value = value - kMaintenancePerMonth;
    if (working) {
        StepBuilder step(first ? "FirstCarMonth" : "SecondCarMonth", value);
        step.op(Operation::Difference)
            .says(("Less R 120 when the employee pays the fuel and R 85 when the employee pays the "
                   "maintenance."))
            .uses(earlier(first ? "FirstCarAtRate" : "SecondCarAtRate", atRate))
            .foldedIf(value == atRate);
        if (inputs.FuelPaidBy == 2)
            step.uses(rule(
                ("fuel paid by the employee"), kFuelPerMonth, ("R 120 a month off when the employee pays the fuel")));
        if (inputs.MaintPaidBy == 2)
            step.uses(rule(("maintenance paid by the employee"), kMaintenancePerMonth,
                ("R 85 a month off when the employee pays the maintenance")));
        step.into(*working);
    }
    return value;
}

// Records the month's value times the months of use. The figure shows with 0 decimals, but the
// stored amount keeps its fraction.
void recordAmount(Working &w, const char *name, const char *monthName, double month, double months, double amount)
{
    StepBuilder(name, amount)
        .op(Operation::Product)
        .says(("The month's value for the months of use."))
        .uses(earlier(monthName, month))
        .uses(input(("CompCarMonths"), months, 0))
        .decimals(0)
        .into(w);
}

} // namespace

CarAmounts taxableAmounts(const CarInputs &inputs, working::Working *working)
{
    CarAmounts amounts;
    const double firstMonth = monthlyValue(inputs, kFirstCarRate, working);
    // Nothing is rounded or floored. For example, 1 595 a month for 12 months gives 19 140, and a
    // negative month's value stays negative.
    amounts.FirstCar = firstMonth * inputs.Months;
    if (working)
        recordAmount(*working, "CompCarAmount", "FirstCarMonth", firstMonth, inputs.Months, amounts.FirstCar);
    // The second car uses the same inputs and deductions; only the rate changes. At 100 000 that
    // gives 4 000, less both deductions, which is 3 795 a month.
    const double secondMonth = monthlyValue(inputs, kSecondCarRate, working);
    amounts.SecondCar = secondMonth * inputs.Months;
    if (working)
        recordAmount(*working, "CompCarAmount2", "SecondCarMonth", secondMonth, inputs.Months, amounts.SecondCar);
    return amounts;
}

void FBCCCALC(Module1 &module, working::Working *working)
{
    const CarAmounts amounts = taxableAmounts(
        {module.CompCarValue, module.CompCarFuelPaidBy, module.CompCarMaintPaidBy, module.CompCarMonths}, working);
    module.CompCarAmount = amounts.FirstCar;
    module.CompCarAmount2 = amounts.SecondCar;
}

} // namespace companycar
