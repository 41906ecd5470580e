/*
 * Shows one report in a window of its own, where the user can page through it, zoom, print it or
 * save it as PDF. The pages are painted by paintReport onto a private PDF-format printer that
 * copies the shared printer's page layout, and they are repainted each time the preview widget
 * asks. Printing checks that a printer is available, lets the confirmer adjust the shared printer,
 * then paints on it. Exporting asks for a file name and writes through writeReportPdf. The dialogs
 * and the printer check sit behind replaceable functions.
 */
#include "PrintPreviewWindow.h"

#include "AccessibleNames.h"
#include "MessageService.h"
#include "PreviewIcons.h"
#include "PrinterCheck.h"
#include "ReportPainter.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

// The folder of the last export, offered again for the next one in this run.
QString &lastExportFolder()
{
    // A function-local static, made on first call and shared by every preview window for the rest
    // of the process; exportPdf sets it only after a write succeeds.
    static QString folder;
    return folder;
}

QString askForPdfName(QWidget *parent, const QString &suggestedPath)
{
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("Export report as PDF"), suggestedPath, QStringLiteral("PDF files (*.pdf)"));
}

// The dialog edits the printer it is given, so settings chosen there stay on the shared printer
// for later prints.
bool confirmWithPrintDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// m_ownPrinter is made only when no printer is given, and m_printer then points at it, so
// m_printer is never null. This relies on m_ownPrinter being declared before m_printer. The
// printer check reads m_printer when it is called.
PrintPreviewWindow::PrintPreviewWindow(
    const ReportDocument &report, QPrinter *printer, MessageService *messages, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_report(report)
    , m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_ownPrinter(printer ? nullptr : std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_printer(printer ? printer : m_ownPrinter.get())
    , m_messages(messages)
    , m_preview(nullptr)
    , m_chooseFileName(askForPdfName)
    , m_confirmPrint(confirmWithPrintDialog)
    , m_printerAvailable([this] { return printerAvailable(m_printer); })
{
    setObjectName(QStringLiteral("PrintPreviewWindow"));
    // The window deletes itself when closed, so anything that holds it needs a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Drawing a preview needs no printing system: a PDF-type printer will do.
    m_previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    // The layout is copied once, so preview pages break where printed ones would at the start;
    // later changes to the shared printer do not reach an open preview.
    m_previewPrinter->setPageLayout(m_printer->pageLayout());
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    setCentralWidget(m_preview);
    // The report is painted afresh into whatever printer the widget passes, each time the widget
    // builds its pages.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
        [this](QPrinter *target) { paintReport(m_report, target); });
    // Keeps the "Page x of y" label and the four page buttons in step with the preview.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewWindow::showPagePosition);
    buildToolBar();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    // The pages are drawn in a scrolling view inside the preview widget;
    // that view is what takes the keyboard.
    m_preview->setAccessibleName(QStringLiteral("Report pages"));
    // Each scroll area inside the widget, and its viewport, gets the widget's name, so a screen
    // reader announces the same name whichever one has focus.
    for (QAbstractScrollArea *pages : m_preview->findChildren<QAbstractScrollArea *>()) {
        pages->setAccessibleName(m_preview->accessibleName());
        pages->viewport()->setAccessibleName(m_preview->accessibleName());
    }
    accessibility::completeAccessibleNames(this);

    // A page of A4 whole on the screen, but no larger than the screen.
    QSize size(820, 1000);
    // Example: an available area of 1920x1040 scales to 1728x936, so 820x1000 becomes 820x936.
    // With no primary screen the fixed size stands.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    // Readable from the start: the page as wide as the window.
    m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);

    // Escape (or Ctrl+W) closes the preview like any document window.
    auto *closeKey = new QAction(this);
    closeKey->setObjectName(QStringLiteral("actionClose"));
    closeKey->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // Added to the window rather than to the toolbar, so its shortcuts work anywhere in the window
    // even though it has no button.
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::buildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Preview"));
    bar->setObjectName(QStringLiteral("previewToolBar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Creates the action on the bar and returns it, so the caller can add shortcuts or make it
    // icon-only. The window is the connection's context, so the connection ends with the window.
    auto add = [&](const QString &name, const QIcon &icon, const QString &text, const QString &tip, auto slot) {
        QAction *action = bar->addAction(icon, text);
        action->setObjectName(name);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Only this action's button drops its text; the bar keeps text beside the icon for Print and
    // Export. An action without a button passes through unchanged.
    auto iconOnly = [&](QAction *action) {
        if (auto *button = bar->widgetForAction(action))
            button->setProperty("toolButtonStyle", Qt::ToolButtonIconOnly);
        return action;
    };

    add(QStringLiteral("actionPrint"), previewicons::printer(), QStringLiteral("&Print"),
        QStringLiteral("Print the report (Ctrl+P)"), [this] { printReport(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    add(QStringLiteral("actionExport"), previewicons::suitcase(), QStringLiteral("&Export"),
        QStringLiteral("Export the report as a PDF file (the suitcase button, Ctrl+S)"), [this] { exportReport(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    bar->addSeparator();

    const QStyle *look = style();
    // Preview pages are numbered from 1, so 1 is the first page and pageCount() the last.
    m_firstPage = iconOnly(add(QStringLiteral("actionFirstPage"), look->standardIcon(QStyle::SP_MediaSkipBackward),
        QStringLiteral("First page"), QStringLiteral("First page"), [this] { m_preview->setCurrentPage(1); }));
    // No bounds are checked here, because showPagePosition disables previous and first on page 1
    // and disables next and last on the final page.
    m_previousPage = iconOnly(add(QStringLiteral("actionPreviousPage"), look->standardIcon(QStyle::SP_ArrowLeft),
        QStringLiteral("Previous page"), QStringLiteral("Previous page"),
        [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); }));
    m_pagePosition = new QLabel(this);
    m_pagePosition->setObjectName(QStringLiteral("pagePosition"));
    m_pagePosition->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pagePosition);
    m_nextPage = iconOnly(
        add(QStringLiteral("actionNextPage"), look->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Next page"),
            QStringLiteral("Next page"), [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); }));
    m_lastPage = iconOnly(add(QStringLiteral("actionLastPage"), look->standardIcon(QStyle::SP_MediaSkipForward),
        QStringLiteral("Last page"), QStringLiteral("Last page"),
        [this] { m_preview->setCurrentPage(m_preview->pageCount()); }));
    bar->addSeparator();

    // Ctrl+= as well as Ctrl++, since "+" needs Shift on most keyboards.
    iconOnly(add(QStringLiteral("actionZoomIn"), previewicons::zoomIn(), QStringLiteral("Zoom in"),
                 QStringLiteral("Zoom in (Ctrl++)"), [this] { m_preview->zoomIn(1.25); }))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    iconOnly(add(QStringLiteral("actionZoomOut"), previewicons::zoomOut(), QStringLiteral("Zoom out"),
                 QStringLiteral("Zoom out (Ctrl+-)"), [this] { m_preview->zoomOut(1.25); }))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    iconOnly(add(QStringLiteral("actionFitWidth"), previewicons::fitWidth(), QStringLiteral("Fit width"),
        QStringLiteral("Fit the page to the window's width"),
        [this] { m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth); }));
    iconOnly(add(QStringLiteral("actionFitPage"), previewicons::fitPage(), QStringLiteral("Whole page"),
        QStringLiteral("Show the whole page"), [this] { m_preview->setZoomMode(QPrintPreviewWidget::FitInView); }));
    showPagePosition();
}

void PrintPreviewWindow::showPagePosition()
{
    // Example: page 2 of 3 enables all four buttons, page 3 of 3 disables next and last, and page
    // 1 of 1 disables all four.
    const int page = m_preview->currentPage();
    const int pages = m_preview->pageCount();
    m_pagePosition->setText(QStringLiteral("Page %1 of %2").arg(page).arg(pages));
    m_firstPage->setEnabled(page > 1);
    m_previousPage->setEnabled(page > 1);
    m_nextPage->setEnabled(page < pages);
    m_lastPage->setEnabled(page < pages);
}

// Example: title "Tax / Pay" with no subject gives "Tax / Pay - yyyy-MM-dd". The slash becomes a
// space and simplified() folds the blanks, giving "Tax Pay - yyyy-MM-dd.pdf".
QString PrintPreviewWindow::suggestedFileName(const QString &title, const QString &subject, const QDate &day)
{
    QStringList parts {title.isEmpty() ? QStringLiteral("Report") : title};
    if (!subject.isEmpty())
        parts << subject;
    parts << day.toString(QStringLiteral("yyyy-MM-dd"));
    // The name comes from what the user typed: nothing in it may name
    // another folder or trouble a file system.
    QString name = parts.join(QStringLiteral(" - "));
    // Matches backslash, slash, colon, star, question mark, double quote, angle brackets, the bar
    // and control characters 0 to 31.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified();
    // Stripping leading dots keeps the name from starting a hidden file or reading as "." or "..".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name + QStringLiteral(".pdf");
}

QString PrintPreviewWindow::suggestedPath() const
{
    // The last export's folder comes first, then the documents location; if the choice is not an
    // existing folder, the home folder is used.
    QString folder = lastExportFolder();
    // The documents folder, or the home folder where there is none: a file
    // dialog given a folder that does not exist opens in the working folder,
    // which for a copy started from its own folder is the program's.
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedFileName(m_report.title(), m_report.subject(), QDate::currentDate()));
}

void PrintPreviewWindow::exportReport()
{
    QString path = m_chooseFileName(this, suggestedPath());
    if (path.isEmpty())
        return;
    // Only a name with no suffix gets ".pdf": "pay" becomes "pay.pdf", while "pay.txt" is written
    // as given.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    exportPdf(path);
}

bool PrintPreviewWindow::exportPdf(const QString &path)
{
    QString reason;
    // The shared printer's page size is used, so the PDF matches the paper a print would use.
    if (!writeReportPdf(m_report, path, &reason, m_printer->pageLayout().pageSize().id())) {
        m_messages->report(MessageIcon::Error, applicationTitle(),
            QStringLiteral("The report could not be saved as a PDF file:\n%1\n\nReason: %2.")
                .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    // Stored in absolute form and only on success, so a failed path is never suggested again.
    lastExportFolder() = QFileInfo(path).absolutePath();
    statusBar()->showMessage(QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool PrintPreviewWindow::printReport()
{
    // Without a printer nothing is drawn, and the user is pointed to Export.
    if (!m_printerAvailable()) {
        m_messages->report(MessageIcon::Information, applicationTitle(),
            QStringLiteral("No printer is installed, so the report cannot be printed.\n\n"
                           "Click the suitcase button (Export) to save it as a PDF file instead."));
        return false;
    }
    // The confirmer may change the shared printer's settings; a cancel returns false without a
    // message.
    if (!m_confirmPrint(m_printer, this))
        return false;
    m_printer->setDocName(m_report.title());
    if (!paintReport(m_report, m_printer)) {
        m_messages->report(MessageIcon::Error, applicationTitle(),
            QStringLiteral("The report could not be sent to the printer %1.").arg(m_printer->printerName()));
        return false;
    }
    return true;
}
