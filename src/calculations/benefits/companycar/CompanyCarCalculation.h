#pragma once

class Module1;
namespace working {
class Working;
}

// The taxable value of the private use of a company car: 1.8 % (first car)
// or 4 % (second car) of the car's value for each month of use, less R 120 a
// month when the employee pays the fuel and R 85 a month when the employee
// pays the maintenance. Nothing is rounded and there is no floor at 0.
namespace companycar {

struct CarInputs
{
    double CarValue = 0;
    double FuelPaidBy = 1; // 2: the employee; anything else: the employer
    double MaintPaidBy = 1; // 2: the employee; anything else: the employer
    double Months = 0;
};

struct CarAmounts
{
    double FirstCar = 0;
    double SecondCar = 0;
};

CarAmounts taxableAmounts(const CarInputs &inputs, working::Working *working = nullptr);

// FBCCCALC over the shared values: reads CompCarValue, CompCarFuelPaidBy,
// CompCarMaintPaidBy and CompCarMonths, sets CompCarAmount and CompCarAmount2.
void FBCCCALC(Module1 &module, working::Working *working = nullptr);

} // namespace companycar
