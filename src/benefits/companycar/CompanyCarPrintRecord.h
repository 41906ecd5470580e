#pragma once

#include "PrintRecord.h"

#include <QString>

class Module1;

// The company car's print-out: table "compcar", report compcar.rpt through
// the main window's report control, always in English.
namespace compcarprint {

const QString Table = QStringLiteral("compcar");
const QString ReportFile = QStringLiteral("compcar.rpt");
const QString PreviewTitle
    = QStringLiteral("Company Motor Vehicle - To export printout click on the suitcase button or goto Help");

// "Employer" or "Employee" for a who-pays code (2 is the employee).
QString payerText(double paidBy);

// The record in the order CompCarPrint assigns it, from the shared values
// held now: the amounts are those of the last calculation.
PrintRecord record(const Module1 &module, const QString &employeeName);

} // namespace compcarprint
