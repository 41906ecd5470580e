#include "CompanyHouseCalculation.h"

#include "Module1.h"

namespace companyhouse {

namespace {

constexpr double kSalaryExempt = 20000;

} // namespace

HouseResult taxableAmount(const HouseInputs &inputs)
{
    HouseResult result;
    result.Rate = 0.15;
    if (inputs.Rooms > 3 && (inputs.Furnishing == 2 || inputs.PowerPaidBy == 2))
        result.Rate = 0.17;
    if (inputs.Furnishing == 2 && inputs.PowerPaidBy == 2)
        result.Rate = 0.18;
    result.Amount = (inputs.Salary - kSalaryExempt) * result.Rate * (inputs.Months / 12) - inputs.Rent;
    return result;
}

double shownAmount(double amount)
{
    return amount < 0 ? 0 : amount;
}

void RACCCALC(Module1 &module, working::Working *working)
{
    Q_UNUSED(working);
    const HouseResult result = taxableAmount({module.HouseSalary, module.HouseFurnishing, module.HousePowerPaidBy,
        module.HouseRooms, module.HouseRent, module.HouseMonths});
    module.HouseRate = result.Rate;
    module.HouseAmount = result.Amount;
}

} // namespace companyhouse
