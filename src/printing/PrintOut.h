#pragma once

#include "AppServices.h"
#include "PrintRecord.h"

#include <QString>

class ReportControl;

// The steps of every calculator's print routine: write the record
// into its table of the print-data store, then start the report through the
// report control: report file in the application folder; for the preview
// (PrintDestination 0) the window title and destination 0, for the printer
// destination 1; then Action = 1.
//
// When the record cannot be written a message names the store and the
// reason and no report is started. False when nothing was printed or shown.
// addedPage: a page after the report (the print panel's working page), as
// HTML; empty for none. It is printed, never stored.
bool printOut(const AppServices &services, ReportControl *report, const PrintRecord &record,
    const QString &reportFileName, const QString &previewTitle, const QString &addedPage = QString());
