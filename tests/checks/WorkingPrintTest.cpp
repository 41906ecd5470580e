#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "WidgetDriver.h"
#include "WorkingText.h"
#include "frmAnnual.h"

#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// "Add the working" on the Annual check's print panel, through the real
// store, report engine and preview, exported to PDF.
class WorkingPrintTest : public ::testing::Test
{
protected:
    WorkingPrintTest()
    {
        module.PrintDbPath = folder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        report->setExportFileChooser([this](QWidget *, const QString &) { return pdfPath; });
        services.rptMainPrint = report.get();
        window = new frmAnnual(services);
        showActive(window);
        typeInto(control<NumberEdit>(window, QStringLiteral("silgEdit2")), QStringLiteral("185000"));
        control<QPushButton>(window, QStringLiteral("cmdCalculate"))->click();
    }
    ~WorkingPrintTest() override { delete window; }

    // "&Print", the tick, the language, "&View/Export report", then the
    // preview's export; the PDF's pages as text.
    QStringList printPages(bool addWorking, const char *language)
    {
        control<QPushButton>(window, QStringLiteral("cmdPrint"))->click();
        control<QCheckBox>(window, QStringLiteral("chkAddWorking"))->setChecked(addWorking);
        control<QRadioButton>(window, QString::fromLatin1(language))->click();
        control<QPushButton>(window, QStringLiteral("cmdVR"))->click();
        PrintPreviewWindow *preview = report->lastPreview();
        if (!preview)
            return {};
        pages = preview->previewWidget()->pageCount();
        trigger(preview, QStringLiteral("actionExport"));
        preview->close();
        // Compatibility form: the PDF's "fi" ligature reads as two letters.
        QStringList text = pdfText(pdfPath).normalized(QString::NormalizationForm_KC).split(QLatin1Char('\f'));
        while (!text.isEmpty() && text.last().trimmed().isEmpty())
            text.removeLast();
        return text;
    }

    // A line of the working as the panel shows it, in the print's language.
    QString workingLine(int index, working::Language language) const
    {
        return working::workingText(window->lastWorking(), false, language)
            .split(QLatin1Char('\n'))
            .at(index)
            .trimmed();
    }

    PrintTestFolder folder;
    QString pdfPath = folder.filePath(QStringLiteral("annual.pdf"));
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    frmAnnual *window;
    int pages = 0;
};

TEST_F(WorkingPrintTest, AddTheWorkingPutsASecondPageInTheReportsLanguage)
{
    EXPECT_EQ(control<QCheckBox>(window, QStringLiteral("chkAddWorking"))->text(), "Add the working");
    ASSERT_FALSE(window->lastWorking().steps().empty());

    struct Case
    {
        const char *option;
        working::Language language;
        const char *title;
    };
    const Case cases[] = {{"Option1", working::Language::English, "How these figures were worked out"},
        {"Option2", working::Language::Afrikaans, "Hoe hierdie syfers uitgewerk is"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        const QStringList text = printPages(true, c.option);
        // The report, then the working on a sheet of its own (on more than
        // one when it is long).
        EXPECT_GE(pages, 2);
        ASSERT_GE(text.size(), 2);
        EXPECT_EQ(text.size(), pages);
        EXPECT_FALSE(text[0].contains(QString::fromUtf8(c.title)));
        EXPECT_TRUE(text[1].contains(QString::fromUtf8(c.title))) << text[1].toStdString();
        const QString working = text.mid(1).join(QLatin1Char(' ')).simplified();
        // The first step, as the working panel words it.
        for (int line : {0, 1}) {
            const QString step = workingLine(line, c.language);
            EXPECT_TRUE(working.contains(step.simplified())) << step.toStdString() << " not in:\n"
                                                             << working.toStdString();
        }
    }

    // Unticked, the print-out is the report alone again.
    EXPECT_EQ(printPages(false, "Option1").size(), 1);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(messages.messages.empty());
}

// A salary changed after the last Calculate: page 1 shows the results of the
// new salary and page 2 the working that gave them.
TEST_F(WorkingPrintTest, TheWorkingPageBelongsToTheFiguresOnPageOne)
{
    const QString oldTotal = control<OutputField>(window, QStringLiteral("numAns(2)"))->text();
    typeInto(control<NumberEdit>(window, QStringLiteral("silgEdit2")), QStringLiteral("240000"));

    const QStringList text = printPages(true, "Option1");
    // The report, then the working on one sheet or more.
    ASSERT_GE(text.size(), 2);
    const QString workingPages = text.mid(1).join(QLatin1Char(' ')).simplified();
    const QString newTotal = control<OutputField>(window, QStringLiteral("numAns(2)"))->text();
    EXPECT_NE(newTotal, oldTotal);
    EXPECT_TRUE(text[0].contains(newTotal)) << newTotal.toStdString() << " not in:\n" << text[0].toStdString();
    EXPECT_FALSE(text[0].contains(oldTotal));
    // The step that arrives at the new total stands on the working page.
    QString totalStep;
    for (const QString &line :
        working::workingText(window->lastWorking(), false, working::Language::English).split(QLatin1Char('\n'))) {
        if (line.contains(newTotal) && totalStep.isEmpty())
            totalStep = line.trimmed();
    }
    ASSERT_FALSE(totalStep.isEmpty());
    EXPECT_TRUE(workingPages.contains(totalStep.simplified())) << totalStep.toStdString() << " not in:\n"
                                                               << workingPages.toStdString();
    EXPECT_FALSE(workingPages.contains(oldTotal));
    EXPECT_TRUE(messages.messages.empty());
}

} // namespace
