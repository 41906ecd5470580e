#pragma once

class Module1;
namespace working {
class Working;
}

// The taxable value of housing an employer provides: the yearly salary less
// R 20 000, at 15 %, 17 % (more than 3 rooms, and furnished or power paid by
// the employer) or 18 % (furnished and power paid by the employer), for the
// months occupied, less the full yearly rent the employee pays. Nothing is
// rounded; a negative amount is kept and only shown (and printed) as 0.
namespace companyhouse {

struct HouseInputs
{
    double Salary = 0;
    double Furnishing = 1; // 1 unfurnished, 2 furnished
    double PowerPaidBy = 1; // 1 the employee himself, 2 the employer
    double Rooms = 0;
    double Rent = 0;
    double Months = 0;
};

struct HouseResult
{
    double Rate = 0;
    double Amount = 0;
};

HouseResult taxableAmount(const HouseInputs &inputs, working::Working *working = nullptr);

// The amount as the window shows and prints it: 0 in place of a negative one.
double shownAmount(double amount);

// RACCCALC over the shared values: reads the six House inputs, sets
// HouseRate and HouseAmount.
void RACCCALC(Module1 &module, working::Working *working = nullptr);

} // namespace companyhouse
