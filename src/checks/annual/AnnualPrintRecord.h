#pragma once

#include "AnnualCheckCalculation.h"
#include "PrintRecord.h"

#include <QString>

// The Annual check's print-out: table "IRP5Ann", one report for
// both languages, and the preview window's title.
namespace annualprint {

const QString Table = QStringLiteral("IRP5Ann");
const QString ReportFile = QStringLiteral("Annual.rpt");
const QString PreviewTitle = QStringLiteral("Annual - To export printout click on the suitcase button or goto Help");

// The record in the order the check assigns it: the labels in the chosen
// language (0 English, 1 Afrikaans), the values as the window holds them
// now, with the results of the last Calculate.
PrintRecord record(const AnnualCheckValues &values, const QString &employeeName, qint16 language);

} // namespace annualprint
