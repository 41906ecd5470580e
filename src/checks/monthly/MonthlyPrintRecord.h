#pragma once

#include "MonthlyCheckCalculation.h"
#include "PrintRecord.h"

#include <QString>

// The Monthly check's print-out: table "IRP5Mon", one report for both
// languages, and the preview window's title.
namespace monthlyprint {

const QString Table = QStringLiteral("IRP5Mon");
const QString ReportFile = QStringLiteral("Monthly.rpt");
const QString PreviewTitle = QStringLiteral("Monthly - To export printout click on the suitcase button or goto Help");

// The record in the order the check assigns it in the chosen language (0
// English, 1 Afrikaans): the inputs held now beside the results of the last
// calculation.
PrintRecord record(const MonthlyCheckValues &values, const QString &employeeName, qint16 language);

} // namespace monthlyprint
