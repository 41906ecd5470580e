/*
 * Runs one report on request: loads the report file, takes its table's record, builds a
 * ReportDocument, and then previews it or prints it on the shared printer. The one-shot record and
 * added page are taken by each run. Every preview is held by a guarded pointer, so windows the
 * user closes drop out and the rest are deleted with the control.
 */
#include "ReportControl.h"

#include "Module1.h"
#include "PrintDataStore.h"
#include "PrintMessages.h"
#include "PrinterCheck.h"
#include "ReportPainter.h"
#include "ReportTemplate.h"

#include <QDir>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

ReportControl::ReportControl(const AppServices &services, QWidget *previewParent, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_previewParent(previewParent)
{
    setObjectName(QStringLiteral("rptMainPrint"));
    // Each preview window is handed this same check, so the control and its windows agree on
    // whether a printer exists.
    m_printerAvailable = [this] { return printerAvailable(m_services.printer); };
}

ReportControl::~ReportControl()
{
    // Closed windows have already deleted themselves and read as null here, and deleting null does
    // nothing.
    for (const QPointer<PrintPreviewWindow> &preview : m_previews)
        delete preview.data();
}

void ReportControl::setAction(int action)
{
    m_action = action;
    // Only 1 runs the report; any other value is just stored.
    if (action == 1)
        PrintReport();
}

bool ReportControl::PrintReport()
{
    // Taken at the start, so the added page belongs to this run alone, even one that fails.
    const std::optional<QString> addedPage = std::exchange(m_addedPage, std::nullopt);
    ReportTemplate layout;
    QString reason;
    if (!layout.load(m_reportFileName, &reason)) {
        tellPrintFailure(m_services.messages,
            QStringLiteral("The report file could not be opened:\n%1\n\nReason: %2.\n\nNothing was printed.")
                .arg(shown(m_reportFileName), reason));
        return false;
    }
    const QString storePath = m_services.module->PrintDbPath;
    PrintRecord record(layout.table());
    // Used only when its table matches the report's, ignoring case; otherwise the store is read.
    const std::optional<PrintRecord> written = std::exchange(m_record, std::nullopt);
    if (written && written->table().compare(layout.table(), Qt::CaseInsensitive) == 0) {
        record = *written;
    } else if (!PrintDataStore(storePath).read(layout.table(), &record, &reason)) {
        tellPrintFailure(m_services.messages,
            QStringLiteral("The report could not read its record from the print-data store:\n%1\n\n"
                           "Reason: %2.\n\nNothing was printed.")
                .arg(shown(storePath), reason));
        return false;
    }
    ReportDocument report;
    if (!report.build(layout, record, &reason)) {
        tellPrintFailure(m_services.messages,
            QStringLiteral("The report file does not fit its table:\n%1\n\nReason: %2.\n\nNothing was printed.")
                .arg(shown(m_reportFileName), reason));
        return false;
    }
    if (addedPage)
        report.addPage(*addedPage);

    // Any destination other than ToPrinter opens a preview, not only ToWindow.
    if (m_destination != ToPrinter)
        return showPreview(report, m_windowTitle);
    if (!m_printerAvailable()) {
        // Never print into nowhere: offer what can be done instead.
        if (askDuringPrint(m_services.messages,
                QStringLiteral("No printer is installed, so the report cannot be printed.\n\n"
                               "Do you want to see it in a preview window instead? "
                               "From there you can export it as a PDF file.")))
            return showPreview(report, m_calculatorTitle);
        return false;
    }
    return printOnPrinter(report);
}

bool ReportControl::showPreview(const ReportDocument &report, const QString &title)
{
    auto *window = new PrintPreviewWindow(report, m_services.printer, m_services.messages, m_previewParent);
    // An empty title falls back to the report's own title.
    window->setWindowTitle(title.isEmpty() ? report.title() : title);
    window->setPrinterCheck(m_printerAvailable);
    if (m_chooseFileName)
        window->setFileNameChooser(m_chooseFileName);
    if (m_confirmPrint)
        window->setPrintConfirmer(m_confirmPrint);
    m_lastPreview = window;
    // Forget the previews the user has closed since.
    m_previews.erase(std::remove_if(m_previews.begin(), m_previews.end(), [](const auto &p) { return p.isNull(); }),
        m_previews.end());
    m_previews.emplace_back(window);
    // Over the main window, where the user is looking.
    if (m_previewParent) {
        const QRect over = m_previewParent->window()->frameGeometry();
        // Puts the window's centre on the centre of the main window's frame.
        window->move(over.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool ReportControl::printOnPrinter(const ReportDocument &report)
{
    QPrinter *printer = m_services.printer;
    if (printer)
        printer->setDocName(report.title());
    // A missing shared printer counts as a failure, and the message then names no printer.
    if (!printer || !paintReport(report, printer)) {
        tellPrintFailure(m_services.messages,
            QStringLiteral("The report could not be sent to the printer %1.\n\nNothing was printed.")
                .arg(printer ? printer->printerName() : QString()));
        return false;
    }
    return true;
}
