#pragma once

#include "ReportDocument.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class MessageService;
class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

// The report engine's preview window: the report's pages with page
// navigation and zoom, a print button, and the export button (the suitcase
// the calculators' preview titles speak of) that saves the report as PDF.
// It is a window of its own beside the main window, as the old report
// engine's was, and it goes away when closed.
class PrintPreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Asks where to save the PDF; an empty answer cancels the export.
    using FileNameChooser = std::function<QString(QWidget *parent, const QString &suggestedPath)>;
    // Lets the user confirm or adjust the printer before a print; false cancels.
    using PrintConfirmer = std::function<bool(QPrinter *printer, QWidget *parent)>;

    // printer: the shared printer that the print button uses. The pages
    // shown are drawn on a printer of the window's own with the same page
    // layout: a preview's pages belong to the printer that drew them, so
    // two previews must never share one.
    PrintPreviewWindow(
        const ReportDocument &report, QPrinter *printer, MessageService *messages, QWidget *parent = nullptr);
    ~PrintPreviewWindow() override;

    // Test seams; the defaults show the file dialog and the print dialog.
    void setFileNameChooser(FileNameChooser chooser) { m_chooseFileName = std::move(chooser); }
    void setPrintConfirmer(PrintConfirmer confirmer) { m_confirmPrint = std::move(confirmer); }
    void setPrinterCheck(std::function<bool()> check) { m_printerAvailable = std::move(check); }

    // The export button: ask for a file name, then write the PDF.
    void exportReport();
    // Writes the report as PDF to path; a failure is reported and gives false.
    bool exportPdf(const QString &path);
    // The print button: the report on the shared printer.
    bool printReport();

    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    const ReportDocument &report() const { return m_report; }

private:
    void buildToolBar();
    void showPagePosition();
    QString suggestedPath() const;

    ReportDocument m_report;
    std::unique_ptr<QPrinter> m_previewPrinter;
    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter *m_printer;
    MessageService *m_messages;
    QPrintPreviewWidget *m_preview;
    QLabel *m_pagePosition = nullptr;
    QAction *m_firstPage = nullptr;
    QAction *m_previousPage = nullptr;
    QAction *m_nextPage = nullptr;
    QAction *m_lastPage = nullptr;
    FileNameChooser m_chooseFileName;
    PrintConfirmer m_confirmPrint;
    std::function<bool()> m_printerAvailable;
};
