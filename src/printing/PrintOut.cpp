/*
 * Runs the shared print sequence. It saves the record in the print-data store at the module's path
 * and reports a save failure or the store's notice. It then sets up the report control from the
 * services and the arguments and starts it.
 */
#include "PrintOut.h"

#include "MessageService.h"
#include "Module1.h"
#include "PrintDataStore.h"
#include "PrintMessages.h"
#include "ReportControl.h"

#include <QDir>

bool printOut(const AppServices &services, ReportControl *report, const PrintRecord &record,
    const QString &reportFileName, const QString &previewTitle, const QString &addedPage)
{
    const QString storePath = services.module->PrintDbPath;
    PrintDataStore store(storePath);
    QString reason;
    // Starts as an empty record of the same table and receives the stored copy from write.
    PrintRecord stored(record.table());
    if (!store.write(record, &reason, &stored)) {
        tellPrintFailure(services.messages,
            QStringLiteral("The print-out could not be saved in the print-data store:\n%1\n\n"
                           "Reason: %2.\n\nNothing was printed.")
                .arg(QDir::toNativeSeparators(storePath), reason));
        return false;
    }
    if (!store.madeAgainNotice().isEmpty())
        services.messages->report(MessageIcon::Information, applicationTitle(), store.madeAgainNotice());
    // Without a report control the record is still saved, but nothing is shown, so the result is
    // false.
    if (!report)
        return false;

    report->setReportFileName(services.paths.reportFilePath(reportFileName));
    // The page shows the record this print wrote, whatever another copy of
    // the program writes next.
    report->setRecord(stored);
    if (!addedPage.isEmpty())
        report->setAddedPage(addedPage);
    report->setCalculatorTitle(previewTitle);
    // Destination 0 opens the preview window titled with previewTitle; any other value sends the
    // report to the printer.
    if (services.module->PrintDestination == 0) {
        report->setWindowTitle(previewTitle);
        report->setDestination(ReportControl::ToWindow);
    } else {
        report->setDestination(ReportControl::ToPrinter);
    }
    // The result is whatever the report control's print returns.
    return report->PrintReport();
}
