#include "CompanyCarCalculation.h"

#include "Module1.h"

namespace companycar {

namespace {

constexpr double kFirstCarRate = 0.018;
constexpr double kSecondCarRate = 0.04;
constexpr double kFuelPerMonth = 120;
constexpr double kMaintenancePerMonth = 85;

// One month's value at the given rate, in the order the rule takes the
// deductions off: the fuel first, then the maintenance.
double monthlyValue(const CarInputs &inputs, double rate)
{
    double value = inputs.CarValue * rate;
    if (inputs.FuelPaidBy == 2)
        value = value - kFuelPerMonth;
    if (inputs.MaintPaidBy == 2)
        value = value - kMaintenancePerMonth;
    return value;
}

} // namespace

CarAmounts taxableAmounts(const CarInputs &inputs)
{
    CarAmounts amounts;
    amounts.FirstCar = monthlyValue(inputs, kFirstCarRate) * inputs.Months;
    amounts.SecondCar = monthlyValue(inputs, kSecondCarRate) * inputs.Months;
    return amounts;
}

void FBCCCALC(Module1 &module, working::Working *working)
{
    Q_UNUSED(working);
    const CarAmounts amounts = taxableAmounts(
        {module.CompCarValue, module.CompCarFuelPaidBy, module.CompCarMaintPaidBy, module.CompCarMonths});
    module.CompCarAmount = amounts.FirstCar;
    module.CompCarAmount2 = amounts.SecondCar;
}

} // namespace companycar
