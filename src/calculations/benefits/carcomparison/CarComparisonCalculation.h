#pragma once

#include "ShownFigure.h"

class Module1;
namespace working {
class Working;
}

// The car comparison's six results, held by the window. The taxes are after
// the primary rebate; the window shows them, and prints them, rounded down.
struct CarComparisonResults
{
    double PresentTax = 0;
    double CarTaxable1 = 0; // the company car's yearly taxable value as a first car
    double CarTaxable2 = 0; // ... and as a second car
    double TaxWithCar1 = 0;
    double TaxWithCar2 = 0;
    double TaxWithAllowance = 0; // with the allowance less the business cost of record 3
};

// Calculate: the tax on the present taxable income alone, with a company car
// (employer pays fuel and maintenance), and with the travel allowance of
// record 3 over a full year. Works through Module1's one-slot routines.
// False, with nothing changed, while the present taxable income is 0.
// How every result is shown, on screen, on paper and in a batch file: in
// whole rand, rounded down.
constexpr figures::FigureFormat CarComparisonFigure {0, figures::Grouping::Plain, figures::Cut::Down};

inline double shownCarComparisonFigure(double value)
{
    return figures::shownValue(value, CarComparisonFigure);
}

bool calculateCarComparison(Module1 &module, CarComparisonResults &results, working::Working *working = nullptr);
