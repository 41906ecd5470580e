#pragma once

#include "CalculatorAdapter.h"
#include "RunFacts.h"
#include "RunRecord.h"

#include <QString>

// The record of a window's run, as kr2004-batch --provenance writes it, but
// for its output. False, with *problem, when the payroll file has changed
// since the run or cannot be read: a record must name what was run.
bool makeRunRecord(const RunFacts &facts, const CalculatorAdapter &calculator, RunRecord *record, QString *problem);
