#pragma once

#include "CalculatorAdapter.h"

// Columns the four checks share: the age, the pay fields as the checks name
// them, and the Setup panel's four settings of the Monthly, Weekly and
// Daily checks.
namespace checkcolumns {

InputColumn age();
// The seven pay amounts share their value names and captions; the fields'
// ranges differ from check to check.
InputColumn amount(const char *valueName, const FieldRule &rule);
// The Setup panel's rates (three decimals, 0 to 100) and the UIF monthly
// limit (whole rand, 0 to 999999).
std::vector<InputColumn> settings();

FieldRule wholeRand(double minimum, double maximum);
FieldRule twoDecimals(double minimum, double maximum);
FieldRule date();

// The UIF and levy results that close every periodic check's window.
std::vector<OutputColumn> uifLevyOutputs();

} // namespace checkcolumns
