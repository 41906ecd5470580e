#pragma once

#include "CalculatorAdapter.h"

#include <memory>

// --rates: a calculator with its result columns followed by the marginal
// rates (tax, UIF, skills levy, take-home pay, cost to company) and the
// average rate at the row, in per cent, worked by the core as the windows
// work them (the row's calculation and the same one R 100 above it). A rate
// the window does not work out (the Annual check's UIF and levy), or one the
// step above gives no answer for, is left empty.
std::unique_ptr<CalculatorAdapter> withRateColumns(std::unique_ptr<CalculatorAdapter> calculator);
