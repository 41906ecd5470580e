#pragma once

#include "AppServices.h"

#include <QString>

#include <functional>
#include <vector>

class CalculatorWindow;

// The calculator windows the main window can show: their names, whether
// showing one rearranges the children in cascade, and how to make one.
struct CalculatorEntry
{
    QString windowName;
    bool cascadesOnShow = false;
    std::function<CalculatorWindow *(const AppServices &)> create; // empty: not built yet
};

std::vector<CalculatorEntry> calculatorEntries();

// The order in which "Initialise All" closes the calculators.
const std::vector<QString> &initialiseAllCloseOrder();
