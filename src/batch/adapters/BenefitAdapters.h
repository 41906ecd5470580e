/*
 * Declares the factories for the batch adapters of four benefit calculators, each handing its
 * caller a new adapter.
 */
#pragma once

#include "CalculatorAdapter.h"

std::unique_ptr<CalculatorAdapter> makeCompanyCarAdapter();
std::unique_ptr<CalculatorAdapter> makeTravelAllowanceAdapter();
std::unique_ptr<CalculatorAdapter> makeCarComparisonAdapter();
std::unique_ptr<CalculatorAdapter> makeCompanyHouseAdapter();
