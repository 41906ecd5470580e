#pragma once

#include <QString>

class QMimeData;

// A payroll file dropped on the main window: one local file whose name ends
// in .csv, .tsv or .txt (any case). Empty when the drop holds none.
QString droppedPayrollFile(const QMimeData *mime);
