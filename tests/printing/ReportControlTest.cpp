/*
 * Tests ReportControl, its print preview window and PDF export, with no real dialog or printer.
 * The fixture writes an IRP5Ann record into a print store in a test folder and wires services to
 * the fixture's module, message recorder, paths and printer. The printer check and the export file
 * chooser are replaced by lambdas that read or record fixture fields. Tests set a destination and
 * then call PrintReport or setAction, and inspect lastPreview, the recorded messages and the
 * exported or printed PDF.
 */
#include "ReportControl.h"
#include "Module1.h"
#include "PrintDataStore.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "WidgetDriver.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The report engine on its own: a record in the store, Annual.rpt from
// data/reports, and the control set as a print routine sets it.
class ReportControlTest : public ::testing::Test
{
protected:
    ReportControlTest()
    {
        module.PrintDbPath = folder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        // The lambda reads printerInstalled at each call, so a test can clear the flag before
        // printing.
        report->setPrinterCheck([this] { return printerInstalled; });
        // The chooser records the path the window proposes and answers with exportPath; an empty
        // exportPath acts as a cancelled dialog.
        report->setExportFileChooser([this](QWidget *, const QString &suggested) {
            suggestedPath = suggested;
            return exportPath;
        });
        report->setReportFileName(folder.filePath(QStringLiteral("Annual.rpt")));

        PrintRecord record(QStringLiteral("IRP5Ann"));
        // The Employee label holds markup and an ampersand, so the report must print them as text.
        // SalNum carries more than two decimals to check the rounding.
        record.label(QStringLiteral("TypeAM"), QStringLiteral("Annual Check"))
            .label(QStringLiteral("Employee"), QStringLiteral(" For : <b>x</b> & Co"))
            .label(QStringLiteral("Sal"), QStringLiteral("Salary/Remuneration"))
            .value(QStringLiteral("SalNum"), 1234567.891)
            .label(QStringLiteral("EDate"), QStringLiteral("End date"))
            .value(QStringLiteral("EDateNum"), QStringLiteral("29/02/2004"))
            .label(QStringLiteral("Total"), QStringLiteral("Total"))
            .value(QStringLiteral("TotalNum"), 20200.0);
        QString reason;
        EXPECT_TRUE(PrintDataStore(folder.storePath()).write(record, &reason)) << reason.toStdString();
    }

    void expectReportText(const QString &pdf)
    {
        const QString text = pdfText(pdf);
        // Each label must appear, and the numbers must show with space-separated thousands and two
        // decimals.
        for (const char *shown : {"Annual Check", "For : <b>x</b> & Co", "Salary/Remuneration", "1 234 567.89",
                 "29/02/2004", "Total", "20 200.00", "Kovrane 2004"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
        // The page number is matched with optional spaces around the slash.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1 ?/ ?1")))) << "no page number";
    }

    PrintTestFolder folder;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    bool printerInstalled = true;
    QString exportPath = folder.filePath(QStringLiteral("Annual check.pdf"));
    QString suggestedPath;
};

TEST_F(ReportControlTest, PreviewShowsTheStoredRecordAndExportsItAsPdf)
{
    EXPECT_EQ(report->objectName(), "rptMainPrint");
    report->setWindowTitle(QStringLiteral("Annual - To export printout click on the suitcase button or goto Help"));
    report->setDestination(ReportControl::ToWindow);
    // setAction(1) with the window as destination leaves a visible preview, just as PrintReport
    // does.
    report->setAction(1);

    PrintPreviewWindow *preview = report->lastPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Annual - To export printout click on the suitcase button or goto Help");
    EXPECT_EQ(preview->previewWidget()->pageCount(), 1);
    for (const char *name : {"actionFirstPage", "actionPreviousPage", "actionNextPage", "actionLastPage",
             "actionZoomIn", "actionZoomOut", "actionFitWidth", "actionFitPage", "actionPrint"})
        EXPECT_TRUE(preview->findChild<QAction *>(QString::fromLatin1(name))) << name;

    trigger(preview, QStringLiteral("actionExport"));
    // The report, whom it is about and the day; the name's markup cannot make folders.
    EXPECT_EQ(QFileInfo(suggestedPath).fileName(),
        "Annual check - b x b & Co - " + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".pdf");
    EXPECT_TRUE(messages.messages.empty());
    expectReportText(exportPath);
}

// Where the last export's folder is gone and there is no documents folder,
// the export proposes the home folder: a file dialog given a folder that does
// not exist would open in the working folder, the program's own for a copy
// started from its folder.
TEST_F(ReportControlTest, ExportProposesTheHomeFolderWhenNoOtherFolderIsThere)
{
    // HOME and XDG_CONFIG_HOME point at a temporary folder, so there is no documents folder and no
    // stored last folder. Both are restored at the end of the test.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());

    QDir gone(folder.filePath(QStringLiteral("gone")));
    ASSERT_TRUE(gone.mkpath(QStringLiteral(".")));
    exportPath = gone.filePath(QStringLiteral("first.pdf"));
    report->setDestination(ReportControl::ToWindow);
    ASSERT_TRUE(report->PrintReport());
    trigger(report->lastPreview(), QStringLiteral("actionExport"));
    ASSERT_TRUE(QFile::exists(exportPath));
    // Removing the last export's folder leaves the next proposal with a folder that no longer
    // exists.
    ASSERT_TRUE(gone.removeRecursively());
    exportPath.clear(); // the user cancels the dialog
    trigger(report->lastPreview(), QStringLiteral("actionExport"));
    EXPECT_EQ(QFileInfo(suggestedPath).absolutePath(), QDir(home.path()).absolutePath());

    qputenv("HOME", savedHome);
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

TEST_F(ReportControlTest, ExportThatCannotBeWrittenSaysSo)
{
    // plain-file is an ordinary file, so no PDF can be created beneath it, and the failed export
    // must raise exactly one error message.
    report->setDestination(ReportControl::ToWindow);
    ASSERT_TRUE(report->PrintReport());
    QFile(folder.filePath(QStringLiteral("plain-file"))).open(QIODevice::WriteOnly);
    const QString path = folder.filePath(QStringLiteral("plain-file/out.pdf"));
    EXPECT_FALSE(report->lastPreview()->exportPdf(path));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_TRUE(
        messages.last().text.startsWith(QStringLiteral("The report could not be saved as a PDF file:\n") + path))
        << messages.last().text.toStdString();
}

TEST_F(ReportControlTest, PrintsOnTheSharedPrinter)
{
    // A printer set to print into a file stands in for a real one.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    report->setDestination(ReportControl::ToPrinter);
    EXPECT_TRUE(report->PrintReport());
    EXPECT_FALSE(report->lastPreview());
    EXPECT_TRUE(messages.messages.empty());
    expectReportText(folder.filePath(QStringLiteral("printed.pdf")));
}

TEST_F(ReportControlTest, WithoutAPrinterOffersThePreview)
{
    printerInstalled = false;
    report->setDestination(ReportControl::ToPrinter);
    // The recorder answers no, then yes. PrintReport returns the answer, and a preview exists only
    // after yes.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        messages.answer = answer;
        EXPECT_EQ(report->PrintReport(), answer);
        EXPECT_EQ(messages.last().title, "KR2004");
        EXPECT_TRUE(messages.last().text.startsWith(QLatin1String("No printer is installed")));
        EXPECT_EQ(report->lastPreview() != nullptr, answer);
    }
    // The preview offered in place of printing takes the report's own title when no calculator
    // title is set.
    EXPECT_EQ(report->lastPreview()->windowTitle(), "Annual check");

    // A calculator's print keeps its own title on the preview offered instead.
    report->setCalculatorTitle(QStringLiteral("Annual - To export printout click on the suitcase button or goto Help"));
    EXPECT_TRUE(report->PrintReport());
    EXPECT_EQ(
        report->lastPreview()->windowTitle(), "Annual - To export printout click on the suitcase button or goto Help");
}

TEST(PrintPreviewWindowTest, ProposesAFileNameThatSaysWhatTheReportIs)
{
    // A fixed day keeps the expected names stable.
    const QDate day(2026, 12, 15);
    const struct
    {
        const char *title;
        const char *subject;
        const char *name;
    } cases[] = {
        {"Annual check", "Thandi Mokoena", "Annual check - Thandi Mokoena - 2026-12-15.pdf"},
        {"Monthly check", "", "Monthly check - 2026-12-15.pdf"},
        {"", "", "Report - 2026-12-15.pdf"},
        {"Weekly check", "../../etc/pass:wd", "Weekly check - .. .. etc pass wd - 2026-12-15.pdf"},
        {"Daily check", "A\\B*?\"<>|", "Daily check - A B - 2026-12-15.pdf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrintPreviewWindow::suggestedFileName(c.title, c.subject, day), c.name) << c.subject;
}

TEST_F(ReportControlTest, ThePreviewOpensAtPageWidthAndAnswersItsKeys)
{
    int printsAsked = 0;
    // The confirmer counts Ctrl+P and refuses, so nothing is sent to the printer.
    report->setPrintConfirmer([&](QPrinter *, QWidget *) {
        ++printsAsked;
        return false;
    });
    report->setDestination(ReportControl::ToWindow);
    ASSERT_TRUE(report->PrintReport());
    QPointer<PrintPreviewWindow> preview = report->lastPreview();
    ASSERT_TRUE(preview);
    QPrintPreviewWidget *pages = preview->previewWidget();
    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // The preview is shown active so that its key shortcuts reach it.
    showActive(preview);

    const qreal opened = pages->zoomFactor();
    QTest::keyClick(preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(pages->zoomFactor(), opened);
    QTest::keyClick(preview, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(preview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(pages->zoomFactor(), opened);
    QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printsAsked, 1);
    QTest::keyClick(preview, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(suggestedPath.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(exportPath));

    // Escape and Ctrl+W must each delete the preview. If the first close has already deleted it, a
    // new preview is opened for the second key.
    for (const QKeyCombination &closing : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        if (!preview) {
            ASSERT_TRUE(report->PrintReport());
            preview = report->lastPreview();
            showActive(preview);
        }
        QTest::keyClick(preview, closing.key(), closing.keyboardModifiers());
        // Deferred deletes are delivered here so that a preview closed with deleteLater is gone
        // and the QPointer reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(preview.isNull()) << QKeySequence(closing).toString().toStdString();
    }
}

TEST_F(ReportControlTest, MissingOrUnfitReportFileIsToldAndNothingShown)
{
    // Broken.rpt names a field the IRP5Ann table lacks, so it fails the check against its table
    // rather than the opening of the file.
    QFile broken(folder.filePath(QStringLiteral("Broken.rpt")));
    broken.open(QIODevice::WriteOnly);
    broken.write("KR2004 report 1\ntable: IRP5Ann\n---\n{{NoSuchField}}\n");
    broken.close();
    const struct
    {
        const char *file;
        const char *text;
    } cases[] = {
        {"Missing.rpt",
            "The report file could not be opened:\n%1\n\nReason: the file does not exist.\n\nNothing was printed."},
        {"Broken.rpt",
            "The report file does not fit its table:\n%1\n\nReason: it names the field \"NoSuchField\", "
            "which the table \"IRP5Ann\" does not have.\n\nNothing was printed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(QString::fromLatin1(c.file));
        report->setReportFileName(path);
        EXPECT_FALSE(report->PrintReport());
        EXPECT_FALSE(report->lastPreview());
        EXPECT_EQ(messages.last().icon, MessageIcon::Error);
        // %1 takes the report file's path, so each message names the exact file.
        EXPECT_EQ(messages.last().text, QString::fromUtf8(c.text).arg(path));
    }
}

} // namespace
