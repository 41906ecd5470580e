#pragma once

#include "DailyCheckCalculation.h"
#include "PrintRecord.h"

#include <QString>

// The Daily check's print-out: table "IRP5Day", one report for both
// languages, and the preview window's title.
namespace dailyprint {

const QString Table = QStringLiteral("IRP5Day");
const QString ReportFile = QStringLiteral("Daily.rpt");
const QString PreviewTitle = QStringLiteral("Daily - To export printout click on the suitcase button or goto Help");

// The record in the order the check assigns it in the chosen language (0
// English, 1 Afrikaans); it has no date or day-count fields.
PrintRecord record(const DailyCheckValues &values, const QString &employeeName, qint16 language);

} // namespace dailyprint
