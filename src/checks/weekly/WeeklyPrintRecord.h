#pragma once

#include "PrintRecord.h"
#include "WeeklyCheckCalculation.h"

#include <QString>

// The Weekly check's print-out: table "IRP5Week", one report for both
// languages, and the preview window's title.
namespace weeklyprint {

const QString Table = QStringLiteral("IRP5Week");
const QString ReportFile = QStringLiteral("Weekly.rpt");
const QString PreviewTitle = QStringLiteral("Weekly - To export printout click on the suitcase button or goto Help");

// The record in the order the check assigns it in the chosen language (0
// English, 1 Afrikaans). The two day counts go into the date fields of the
// monthly record.
PrintRecord record(const WeeklyCheckValues &values, const QString &employeeName, qint16 language);

} // namespace weeklyprint
