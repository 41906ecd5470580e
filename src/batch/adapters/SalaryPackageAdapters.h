/*
 * Declares the factories for the four salary package adapters, each a net-to-gross or gross-to-net
 * calculation over a monthly or annual period.
 */
#pragma once

#include "CalculatorAdapter.h"

std::unique_ptr<CalculatorAdapter> makeNetToGrossMonthlyAdapter();
std::unique_ptr<CalculatorAdapter> makeNetToGrossAnnualAdapter();
std::unique_ptr<CalculatorAdapter> makeGrossToNetMonthlyAdapter();
std::unique_ptr<CalculatorAdapter> makeGrossToNetAnnualAdapter();
