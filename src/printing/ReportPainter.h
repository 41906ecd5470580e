#pragma once

#include <QString>

class QPagedPaintDevice;
class ReportDocument;

// Draws a report on a paged device (a printer, the preview's printer, a PDF
// writer): the page within margins suited to A4 and Letter, and at the foot
// of every page a rule with the report's footer and the page number.
// False when the device cannot be painted on (no printer, a file that
// cannot be written).
bool paintReport(const ReportDocument &report, QPagedPaintDevice *device);

// Writes the report as a PDF file (A4 unless pageSizeId names another
// QPageSize::PageSizeId). False with the reason when the file cannot be
// written.
bool writeReportPdf(const ReportDocument &report, const QString &path, QString *reason, int pageSizeId = -1);
