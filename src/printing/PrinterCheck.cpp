/*
 * Says whether a print has somewhere to go: a default printer, a PDF file set on the printer, or
 * an installed printer it names.
 */
#include "PrinterCheck.h"

#include <QPrinter>
#include <QPrinterInfo>

bool printerAvailable(const QPrinter *printer)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        return true;
    if (!printer)
        return false;
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        return true;
    const QString name = printer->printerName();
    return !name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull();
}
