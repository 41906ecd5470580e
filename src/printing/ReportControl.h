#pragma once

#include "AppServices.h"
#include "PrintPreviewWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>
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
    int Destination() const { return m_destination; }
    void setDestination(int destination) { m_destination = destination; }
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
    int m_destination = ToWindow;
    int m_action = 0;
    std::function<bool()> m_printerAvailable;
    PrintPreviewWindow::FileNameChooser m_chooseFileName;
    PrintPreviewWindow::PrintConfirmer m_confirmPrint;
    QPointer<PrintPreviewWindow> m_lastPreview;
    std::vector<QPointer<PrintPreviewWindow>> m_previews;
};
