#pragma once

#include "BatchRun.h"
#include "FileColumnTies.h"

#include <QString>

// Where a run takes the Setup panel's values from, as the batch does: the
// file's settings columns where it has them, the settings store (the one the
// Setup panels save to) for the rest and for empty cells.
struct RunSettings
{
    StoredSettings stored;
    QString note; // what the window says about them
    QString refusal; // why the file cannot run with them, or empty
};

RunSettings runSettings(const CalculatorAdapter &calculator, const FileColumnTies &ties, const std::string &storePath);
