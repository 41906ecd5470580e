#pragma once

#include "PrintRecord.h"

#include <QString>

class Module1;

// The travel allowance's print-out: table "traveldeduction", one report for
// each method, always in English.
namespace travelallowanceprint {

const QString Table = QStringLiteral("traveldeduction");
const QString ActualCostReport = QStringLiteral("caeprk.rpt");
const QString DeemedCostReport = QStringLiteral("caepnrk.rpt");
const QString PreviewTitle
    = QStringLiteral("Car Allowance - To export printout click on the suitcase button or goto Orvelle Help");

// What the record needs from the window besides the shared values.
struct WindowState
{
    QString employeeName;
    int startDate = 0;
    int endDate = 0;
    bool fuelIncluded = true; // "Include Fuel Costs" checked
    bool maintenanceIncluded = true; // "Include Maintenance Costs" checked
};

// Record 1 and the results of the last calculation, in the order the window
// assigns them: the common fields, then those of the record's method only.
PrintRecord record(const Module1 &module, const WindowState &window);

// caeprk.rpt with an accurate record kept, caepnrk.rpt without.
QString reportFile(const Module1 &module);

} // namespace travelallowanceprint
