/*
 * Works out the taxable value of housing an employer provides in one pass. The rate comes from the
 * rooms, the furnishing and who pays the power. The salary less the exempt R 20 000 is taken at
 * that rate, scaled to the months occupied, and the rent is taken off. taxableAmount returns the
 * amount without clamping it; only the HouseAmount step passes through shownAmount. When a working
 * is given, six steps are recorded in the order of the calculation, each naming the earlier ones
 * it uses. RACCCALC feeds the Module1 fields in and writes the rate and the amount back.
 */
#include "CompanyHouseCalculation.h"

#include "Module1.h"
#include "WorkingSteps.h"

namespace companyhouse {

namespace {

constexpr double kSalaryExempt = 20000;

} // namespace

HouseResult taxableAmount(const HouseInputs &inputs, working::Working *working)
{
    using namespace working;
    HouseResult result;
    result.Rate = 0.15;
    // 17 % needs more than 3 rooms together with either furnishing code 2 or power code 2.
    if (inputs.Rooms > 3 && (inputs.Furnishing == 2 || inputs.PowerPaidBy == 2))
        result.Rate = 0.17;
    // This test runs after the 17 % test and so overrides it. Furnishing code 2 with power code 2
    // gives 18 % whatever the number of rooms.
    if (inputs.Furnishing == 2 && inputs.PowerPaidBy == 2)
        result.Rate = 0.18;
    // Example: salary 120 000, 4 rooms, furnished, power code 1. The rate is 17 %, and 17 % of 100
    // 000 is 17 000. Six months give a share of 0.5, so the value is 8 500. A rent of 3 000 leaves
    // 5 500.
    const double salaryLessExempt = inputs.Salary - kSalaryExempt;
    const double atRate = salaryLessExempt * result.Rate;
    // The months are not limited: more than 12 gives a share above 1, and 0 makes the whole amount
    // just the negative rent.
    const double shareOfYear = inputs.Months / 12;
    const double forMonths = atRate * shareOfYear;
    result.Amount = forMonths - inputs.Rent;
    if (working) {
        Working &w = *working;
        StepBuilder("HouseRate", result.Rate)
            .says(("15 %; 17 % with more than 3 rooms when furnished or with power paid by the employer; "
                   "18 % when furnished and with power paid by the employer."))
            .because(input("HouseRooms", inputs.Rooms, 0))
            .because(choiceInput("HouseFurnishing", inputs.Furnishing))
            .because(choiceInput("HousePowerPaidBy", inputs.PowerPaidBy))
            .into(w);
        StepBuilder("SalaryLessExempt", salaryLessExempt)
            .op(Operation::Difference)
            .says(("The yearly salary less R 20 000."))
            .uses(input(("HouseSalary"), inputs.Salary))
            .uses(rule(("exempt salary"), kSalaryExempt, ("R 20 000 of the salary")))
            .into(w);
        StepBuilder("ValueForYear", atRate)
            .op(Operation::Product)
            .says(("The rate of that salary: the value for a whole year."))
            .uses(earlier("SalaryLessExempt", salaryLessExempt))
            .uses(earlier("HouseRate", result.Rate))
            .into(w);
        StepBuilder("ShareOfYear", shareOfYear)
            .op(Operation::Quotient)
            .says(("The months occupied as a share of the year."))
            .uses(input(("HouseMonths"), inputs.Months, 0))
            .uses(constant("months", 12))
            .decimals(4)
            .foldedIf(shareOfYear == 1)
            .into(w);
        StepBuilder("ValueForMonths", forMonths)
            .op(Operation::Product)
            .says(("The year's value for the months occupied."))
            .uses(earlier("ValueForYear", atRate))
            .uses(earlier("ShareOfYear", shareOfYear, 4))
            .foldedIf(forMonths == atRate)
            .into(w);
        StepBuilder("ValueLessRent", result.Amount)
            .op(Operation::Difference)
            .says(("Less the yearly rent the employee pays."))
            .uses(earlier("ValueForMonths", forMonths))
            .uses(input(("HouseRent"), inputs.Rent))
            .foldedIf(inputs.Rent == 0)
            .into(w);
        // This step shows the value clamped at 0, while result.Amount, which RACCCALC stores,
        // keeps a negative value.
        StepBuilder("HouseAmount", shownAmount(result.Amount))
            .op(Operation::Maximum)
            .says(("The taxable value; a negative amount shows as 0."))
            .uses(earlier("ValueLessRent", result.Amount))
            .uses(constant("no negative value", 0))
            .decimals(0)
            .into(w);
    }
    return result;
}

double shownAmount(double amount)
{
    return amount < 0 ? 0 : amount;
}

void RACCCALC(Module1 &module, working::Working *working)
{
    const HouseResult result = taxableAmount({module.HouseSalary, module.HouseFurnishing, module.HousePowerPaidBy,
                                                 module.HouseRooms, module.HouseRent, module.HouseMonths},
        working);
    module.HouseRate = result.Rate;
    module.HouseAmount = result.Amount;
}

} // namespace companyhouse
