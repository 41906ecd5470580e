#pragma once

#include "AppServices.h"
#include "PrintPreviewWindow.h"
#include "PrintRecord.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The report control (the main window's rptMainPrint; the company house
// window has its own, rptCompHousePrint). A print routine sets its four
// settings (report file, preview window title, destination)
// and runs it with Action = 1. Running reads the report file, takes the
// record of the report's table from the print-data store at
// Module1::PrintDbPath (not from the window) and shows it in a preview
// window (destination 0) or prints it on the shared printer (destination 1).
//
// Failures are told in a message naming the file and the reason, and
// nothing is printed; with no printer installed the user is offered the
// preview instead.
class ReportControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ReportFileName READ ReportFileName WRITE setReportFileName)
    Q_PROPERTY(QString WindowTitle READ WindowTitle WRITE setWindowTitle)
    Q_PROPERTY(int Destination READ Destination WRITE setDestination)
    Q_PROPERTY(int Action READ Action WRITE setAction)
public:
    enum { ToWindow = 0, ToPrinter = 1 };

    // previewParent: the window the preview windows belong to (the main window).
    ReportControl(const AppServices &services, QWidget *previewParent, QObject *parent = nullptr);
    // Closes the preview windows it opened that are still open.
    ~ReportControl() override;

    QString ReportFileName() const { return m_reportFileName; }
    void setReportFileName(const QString &path) { m_reportFileName = path; }
    QString WindowTitle() const { return m_windowTitle; }
    void setWindowTitle(const QString &title) { m_windowTitle = title; }
    // The calculator's own preview title, also when a print for the printer
    // is shown in a preview instead because no printer is installed.
    void setCalculatorTitle(const QString &title) { m_calculatorTitle = title; }
    int Destination() const { return m_destination; }
    void setDestination(int destination) { m_destination = destination; }
    // The record the print routine has just written, as the store took it:
    // the next run lays out its page from this record rather than reading
    // the table again, where another copy of the program may by then have
    // put its own. Used once; a run without it reads the store.
    void setRecord(const PrintRecord &record) { m_record = record; }
    // A page the next run adds after the report (the working behind its
    // figures, as HTML). Used once, like the record.
    void setAddedPage(const QString &html) { m_addedPage = html; }

    int Action() const { return m_action; }
    // Action 1 runs the report.
    void setAction(int action);

    // Runs the report with the current settings. False when nothing was
    // printed or shown.
    bool PrintReport();

    // Test seams: whether a printer is installed, and the dialogs of the
    // preview windows this control opens.
    void setPrinterCheck(std::function<bool()> check) { m_printerAvailable = std::move(check); }
    void setExportFileChooser(PrintPreviewWindow::FileNameChooser chooser) { m_chooseFileName = std::move(chooser); }
    void setPrintConfirmer(PrintPreviewWindow::PrintConfirmer confirmer) { m_confirmPrint = std::move(confirmer); }

    // The preview window this control opened last, while it is open.
    PrintPreviewWindow *lastPreview() const { return m_lastPreview; }

private:
    bool showPreview(const ReportDocument &report, const QString &title);
    bool printOnPrinter(const ReportDocument &report);

    AppServices m_services;
    QWidget *m_previewParent;
    QString m_reportFileName;
    QString m_windowTitle;
    QString m_calculatorTitle;
    int m_destination = ToWindow;
    int m_action = 0;
    std::optional<PrintRecord> m_record;
    std::optional<QString> m_addedPage;
    std::function<bool()> m_printerAvailable;
    PrintPreviewWindow::FileNameChooser m_chooseFileName;
    PrintPreviewWindow::PrintConfirmer m_confirmPrint;
    QPointer<PrintPreviewWindow> m_lastPreview;
    std::vector<QPointer<PrintPreviewWindow>> m_previews;
};
