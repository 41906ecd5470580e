/*
 * Tests the page that sets out a calculation's working. workingPageHtml builds HTML from a
 * working::Working in language 0 (English) or 1 (Afrikaans). AddedPageTest hands that HTML to a
 * ReportControl with setAddedPage, then reads the printed PDF back as text, split at form feeds
 * into one string per sheet, to see which sheet each text lands on. PrintPanel offers the same
 * page through its chkAddWorking box, and only once setWorking has given it a working.
 */
#include "WorkingPage.h"
#include "Module1.h"
#include "PrintDataStore.h"
#include "PrintPanel.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "WidgetDriver.h"
#include "WorkingSteps.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A working as a calculation leaves it: a step that adds something, one that
// adds nothing, and texts a page must escape.
working::Working sampleWorking()
{
    // income uses both an input and a rule, so the page must show the rule's own text. medical is
    // marked addsNothing and must be left out. tax has only an English sentence.
    working::Working steps;
    working::Step income;
    income.valueName = "AnnualTaxableIncome";
    income.amount = 123456.78;
    // The markup in this sentence must reach the page escaped, never as a bold tag.
    income.sentence = "Salary and <b>bonus</b> for the year.";
    income.sentenceAfrikaans = "Salaris en bonus vir die jaar.";
    income.uses.push_back(working::input("Salary", 120000));
    income.uses.push_back(working::rule("primary rebate", 5400, "R 5 400 for everyone"));
    steps.add(income);
    working::Step medical;
    medical.valueName = "MedicalDeduction";
    medical.sentence = "No medical aid deduction.";
    medical.addsNothing = true;
    steps.add(medical);
    working::Step tax;
    tax.valueName = "AnnualTax";
    tax.amount = 27654.32;
    tax.sentence = "Tax on the income after the rebate.";
    steps.add(tax);
    return steps;
}

TEST(WorkingPage, ShowsTheStepsInTheReportsLanguageWithFoldedStepsLeftOut)
{
    const working::Working steps = sampleWorking();
    struct Case
    {
        qint16 language;
        const char *title;
        const char *incomeSentence;
    };
    const Case cases[] = {
        {0, "How these figures were worked out", "Salary and &lt;b&gt;bonus&lt;/b&gt; for the year."},
        // A step without an Afrikaans sentence keeps its English one.
        {1, "Hoe hierdie syfers uitgewerk is", "Salaris en bonus vir die jaar."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // The calculator's title and the employee's name are optional: the call on an empty
        // working at the end passes neither.
        const QString html
            = workingPageHtml(steps, c.language, QStringLiteral("A. <Person>"), QStringLiteral("Annual Check"));
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.title)));
        // Headed by the calculator's title and the employee's name, escaped.
        EXPECT_TRUE(html.contains(QStringLiteral("Annual Check")));
        EXPECT_TRUE(html.contains(QStringLiteral("A. &lt;Person&gt;")));
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.incomeSentence)));
        // The lines of the working's text, numbered as printed, by their captions.
        EXPECT_TRUE(html.contains(c.language == 1 ? QStringLiteral("2. Belasting vir die jaar = 27 654.32")
                                                  : QStringLiteral("2. Tax for the year = 27 654.32")))
            << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("Tax on the income after the rebate.")));
        EXPECT_TRUE(html.contains(QStringLiteral("123 456.78")));
        EXPECT_TRUE(html.contains(QStringLiteral("R 5 400 for everyone")));
        EXPECT_FALSE(html.contains(QStringLiteral("No medical aid deduction.")));
        EXPECT_FALSE(html.contains(QStringLiteral("<b>bonus")));
    }
    // An empty working still yields a page, with a note in place of steps.
    EXPECT_TRUE(workingPageHtml(working::Working(), 0).contains(QStringLiteral("No working was recorded")));
}

// The engine with an added page: Annual.rpt from data/reports filled from a
// stored record, printed into a PDF file that stands in for a printer.
class AddedPageTest : public ::testing::Test
{
protected:
    // The constructor also writes one IRP5Ann record to the store, so every test prints a report
    // whose first sheet carries the TypeAM label "Annual Check".
    AddedPageTest()
    {
        module.PrintDbPath = folder.storePath();
        module.PrintDestination = 1;
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        services.printer = &printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        report = std::make_unique<ReportControl>(services, nullptr);
        // The printer check returns true, so PrintReport goes on to the PDF printer without asking
        // about a real one.
        report->setPrinterCheck([] { return true; });
        report->setReportFileName(folder.filePath(QStringLiteral("Annual.rpt")));
        report->setDestination(ReportControl::ToPrinter);
        PrintRecord record(QStringLiteral("IRP5Ann"));
        record.label(QStringLiteral("TypeAM"), QStringLiteral("Annual Check"))
            .value(QStringLiteral("TotalNum"), 20200.0);
        QString reason;
        EXPECT_TRUE(PrintDataStore(folder.storePath()).write(record, &reason)) << reason.toStdString();
    }

    // Reads the PDF left by the last print; the second print in the first test is checked on the
    // premise that each print writes the file afresh.
    QStringList printedPages()
    {
        // Compatibility form: the PDF's "fi" ligature reads as two letters.
        QStringList pages = pdfText(pdfPath).normalized(QString::NormalizationForm_KC).split(QLatin1Char('\f'));
        // pdftotext ends the last page with a form feed as well.
        while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    PrintTestFolder folder;
    QString pdfPath = folder.filePath(QStringLiteral("printed.pdf"));
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
};

TEST_F(AddedPageTest, ComesAfterTheReportOnASheetOfItsOwnAndOnlyOnce)
{
    // The report fills the first sheet and the working goes on a second. The pattern 2 ?/ ?2
    // accepts the page number with or without the spaces the text extraction may put in.
    report->setAddedPage(workingPageHtml(sampleWorking(), 0));
    ASSERT_TRUE(report->PrintReport());
    QStringList pages = printedPages();
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Annual Check")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("worked out")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("How these figures were worked out")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Tax on the income after the rebate.")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("27 654.32")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Taxable income for the year")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("2 ?/ ?2"))));

    // The next print is the report alone.
    ASSERT_TRUE(report->PrintReport());
    pages = printedPages();
    EXPECT_EQ(pages.size(), 1);
    EXPECT_TRUE(messages.messages.empty());
}

// A working long enough to run over several sheets: every step printed once,
// in order, none repeated where a sheet ends and the next begins, none lost.
TEST_F(AddedPageTest, ALongWorkingRunsOnOverSheetsWithNoStepRepeatedOrLost)
{
    // Ninety steps with sentences that wrap need more than one sheet after the report, so at least
    // three sheets in all are required.
    constexpr int kSteps = 90;
    working::Working steps;
    for (int i = 0; i < kSteps; ++i) {
        working::Step step;
        // The two value names alternate, so the headings alternate between the two captions the
        // pattern below accepts.
        step.valueName = i % 2 == 0 ? "AnnualTaxableIncome" : "AnnualTax";
        step.amount = 1000 + i;
        step.sentence = "A sentence long enough to wrap under its own indent on the printed page, so that a step takes "
                        "more than one line of the sheet and a sheet may end inside it.";
        step.operation = working::Operation::Sum;
        step.uses.push_back(working::input("Salary", 1000 + i));
        steps.add(step);
    }
    report->setAddedPage(workingPageHtml(steps, 0));
    ASSERT_TRUE(report->PrintReport());
    const QStringList pages = printedPages();
    ASSERT_GE(pages.size(), 3) << "the working should run over more than one sheet";
    // A heading is the step's number, a full stop and its caption at the start of a line.
    // Collecting them across every sheet after the first must give 1 to 90 in order, which shows
    // that no step is lost or repeated where a sheet breaks.
    const QRegularExpression heading(QStringLiteral("(?m)^(\\d+)\\. (?:Taxable income for the year|Tax for the year) = "));
    QList<int> printed;
    for (qsizetype page = 1; page < pages.size(); ++page) {
        QRegularExpressionMatchIterator it = heading.globalMatch(pages[page]);
        while (it.hasNext())
            printed << it.next().captured(1).toInt();
    }
    ASSERT_EQ(printed.size(), kSteps) << pages.join(QStringLiteral("\n----\n")).toStdString();
    for (int i = 0; i < kSteps; ++i)
        EXPECT_EQ(printed[i], i + 1);
    // Each step's worked line once: "Worked: 1 0NN.00 = 1 0NN.00".
    const QString all = pages.mid(1).join(QLatin1Char('\n'));
    for (int i = 0; i < kSteps; ++i) {
        // For i = 7 this is "Worked: 1 007.00 = 1 007.00": the amount 1007 with a space after the
        // thousands, the index padded to three digits.
        const QString worked = QStringLiteral("Worked: 1 %1.00 = 1 %1.00").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(worked), 1) << worked.toStdString();
    }
}

// The panel is owned by window, its parent. The box stays hidden until setWorking, starts
// unchecked, and workingPage stays empty until the box is checked. Option2 switches the page to
// the second language.
TEST(PrintPanelWorking, OffersTheWorkingOnlyWhenTheWindowKeepsOne)
{
    QWidget window;
    auto *panel = new PrintPanel(QStringLiteral("fraPrint"), &window);
    auto *addWorking = control<QCheckBox>(&window, QStringLiteral("chkAddWorking"));
    ASSERT_TRUE(addWorking);
    EXPECT_EQ(addWorking->text(), "Add the working");
    window.show();
    panel->showInFront();
    EXPECT_FALSE(addWorking->isVisible());
    EXPECT_TRUE(panel->workingPage().isEmpty());

    const working::Working steps = sampleWorking();
    panel->setWorking(&steps);
    EXPECT_TRUE(addWorking->isVisible());
    EXPECT_FALSE(addWorking->isChecked());
    EXPECT_TRUE(panel->workingPage().isEmpty());

    addWorking->setChecked(true);
    EXPECT_TRUE(panel->workingPage().contains(QStringLiteral("How these figures were worked out")));
    control<QRadioButton>(&window, QStringLiteral("Option2"))->setChecked(true);
    EXPECT_TRUE(panel->workingPage().contains(QStringLiteral("Hoe hierdie syfers uitgewerk is")));
}

} // namespace
