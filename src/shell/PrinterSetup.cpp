#include "PrinterSetup.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

void runPrinterSetupDialog(QPrinter *printer, QWidget *owner)
{
    if (!printer)
        return;
    QPrintDialog dialog(printer, owner);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // Only the choice of printer and its settings matter here, not a range
    // of pages to print.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // It sets up the printer; nothing prints when it closes.
    for (auto *buttons : dialog.findChildren<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("&OK"));
    }
    dialog.exec();
}
