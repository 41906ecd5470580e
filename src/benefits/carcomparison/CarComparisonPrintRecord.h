#pragma once

#include "CarComparisonCalculation.h"
#include "PrintRecord.h"

#include <QString>

class Module1;

// The car comparison's print-out: table "CarComparison", report CarComp.rpt,
// always in English.
namespace carcomparisonprint {

const QString Table = QStringLiteral("CarComparison");
const QString ReportFile = QStringLiteral("CarComp.rpt");
const QString PreviewTitle
    = QStringLiteral("Car Comparison - To export printout click on the suitcase button or goto Orvelle Help");

// The inputs of record 3 and the results of the last calculation, the tax
// amounts rounded down as the window shows them.
PrintRecord record(const Module1 &module, const CarComparisonResults &results, const QString &employeeName);

} // namespace carcomparisonprint
