/*
 * Declares the factories for the four checks' batch adapters, one per check, each handing its
 * caller a new adapter.
 */
#pragma once

#include "CalculatorAdapter.h"

std::unique_ptr<CalculatorAdapter> makeAnnualCheckAdapter();
std::unique_ptr<CalculatorAdapter> makeMonthlyCheckAdapter();
std::unique_ptr<CalculatorAdapter> makeWeeklyCheckAdapter();
std::unique_ptr<CalculatorAdapter> makeDailyCheckAdapter();
