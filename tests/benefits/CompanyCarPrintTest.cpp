/*
 * Prints from the company car window through the real print panel, report control and record store
 * in a temporary folder, with printing going to a PDF file. The fixture creates and shows the
 * frmCompCar window in its constructor, so every test starts with it open. print() clicks Print,
 * types the name and presses the preview button unless a different button is given. stored() reads
 * back the single record written to the company car table. The tests compare that record, the
 * window's shown amounts and the exported page text against one another.
 */
#include "CompanyCarPrintRecord.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "WidgetDriver.h"
#include "frmCompCar.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The company car printing through the real print panel, store and report
// engine, in a temporary application folder.
class CompanyCarPrintTest : public ::testing::Test
{
protected:
    CompanyCarPrintTest()
    {
        module.ResetSessionData();
        module.PrintDbPath = folder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        // "The printer" is a PDF file, so a direct print really prints.
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        // The printer check always answers true, so printing goes ahead without a real printer
        // attached.
        report->setPrinterCheck([] { return true; });
        services.rptMainPrint = report.get();
        window = new frmCompCar(services);
        showActive(window);
    }
    ~CompanyCarPrintTest() override { delete window; }

    template <typename T> T *find(const char *name) { return control<T>(window, QString::fromLatin1(name)); }

    void print(const QString &name, const char *button = "cmdVR")
    {
        find<QPushButton>("cmdPrint")->click();
        typeInto(find<QLineEdit>("Text2"), name);
        find<QPushButton>(button)->click();
    }

    QVariantMap stored() { return folder.record(compcarprint::Table); }

    PrintTestFolder folder;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    // Not initialised here, but the constructor sets it before any test runs.
    frmCompCar *window;
};

TEST_F(CompanyCarPrintTest, ThePanelHasNoLanguageChoice)
{
    auto *panel = find<QFrame>("Frame1");
    EXPECT_FALSE(panel->isVisible());
    find<QPushButton>("cmdPrint")->click();
    EXPECT_TRUE(panel->isVisible());
    // No radio buttons on the panel means no language choice is offered.
    EXPECT_TRUE(panel->findChildren<QRadioButton *>().isEmpty());
    // The name box holds at most 50 characters.
    find<QLineEdit>("Text2")->insert(QString(60, QLatin1Char('x')));
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), QString(50, QLatin1Char('x')));
    find<QLineEdit>("Text2")->clear();
    // Focus starts in the name box, so a name typed at once goes there instead of pressing a
    // button.
    EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>("Text2"));
    QStringList captions;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        captions << label->text();
    EXPECT_EQ(captions, QStringList({"Employee name :", "(max.50 chrs.)"}));
    find<QPushButton>("cmdCancel")->click();
    EXPECT_FALSE(panel->isVisible());
    // Cancel wrote nothing, so the stored name is still empty.
    EXPECT_EQ(stored()["TPName"].toString(), ""); // nothing written
}

// A value changed after Calculate is printed with the amounts it gives:
// printing calculates first, and the window shows the same amounts.
TEST_F(CompanyCarPrintTest, WritesTheHeldValuesInOrderWithTheAmountsTheyGive)
{
    typeInto(find<NumberEdit>("silgEdit1"), "200000");
    typeInto(find<NumberEdit>("silgEdit3"), "12");
    find<QCheckBox>("Check2")->click();
    find<QPushButton>("cmdCalculate")->click();
    // Changes the value after Calculate; the print must recalculate, giving 52 560 and 118 560
    // instead of the amounts for 200 000.
    typeInto(find<NumberEdit>("silgEdit1"), "250000");
    print(QStringLiteral("Jan Smit"));

    EXPECT_TRUE(messages.messages.empty());
    ASSERT_TRUE(report->lastPreview());
    EXPECT_EQ(report->lastPreview()->windowTitle(),
        "Company Motor Vehicle - To export printout click on the suitcase button or goto Help");
    EXPECT_EQ(report->ReportFileName(), folder.filePath(QStringLiteral("compcar.rpt")));
    EXPECT_EQ(module.PrintDestination, 0);
    EXPECT_FALSE(find<QFrame>("Frame1")->isVisible());

    QStringList assigned;
    const PrintRecord built = compcarprint::record(module, {});
    for (const PrintRecord::Field &field : built.fields())
        assigned << field.name;
    // The record's fields in their written order; FBCC5, the period, comes before the two who-pays
    // texts.
    EXPECT_EQ(assigned, QStringList({"TPName", "FBCC1", "FBCC5", "FBCC2", "FBCC3", "FBANS1", "FBANS2"}));
    const QVariantMap record = stored();
    EXPECT_EQ(record["TPName"].toString(), "Jan Smit");
    EXPECT_EQ(record["FBCC1"].toDouble(), 250000);
    EXPECT_EQ(record["FBCC5"].toDouble(), 12);
    EXPECT_EQ(record["FBCC2"].toString(), "Employee");
    EXPECT_EQ(record["FBCC3"].toString(), "Employer");
    // The stored amount equals the module's held amount exactly, so the print used the same
    // calculation.
    EXPECT_EQ(record["FBANS1"].toDouble(), module.CompCarAmount);
    EXPECT_NEAR(record["FBANS1"].toDouble(), 52560, 1e-6);
    EXPECT_NEAR(record["FBANS2"].toDouble(), 118560, 1e-6);
    // The window's output fields show the same values the print stored.
    EXPECT_EQ(find<OutputField>("sidbEdit1(0)")->value(), record["FBANS1"].toDouble());
    EXPECT_EQ(find<OutputField>("sidbEdit1(1)")->value(), record["FBANS2"].toDouble());
}

TEST_F(CompanyCarPrintTest, WhoPaysFollowsTheTickedBoxes)
{
    const struct
    {
        const char *fuel;
        const char *maintenance;
        const char *fuelText;
        const char *maintenanceText;
    } cases[] = {
        {"Check1", "Check3", "Employer", "Employer"},
        {"Check2", "Check3", "Employee", "Employer"},
        {"Check1", "Check4", "Employer", "Employee"},
        {"Check2", "Check4", "Employee", "Employee"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fuel) + " " + c.maintenance);
        // Ticking one box of a pair clears the other, so setting both ticks gives exactly the
        // combination this case names.
        find<QCheckBox>(c.fuel)->setChecked(true);
        find<QCheckBox>(c.maintenance)->setChecked(true);
        print(QStringLiteral("Jan"), "cmdPD");
        EXPECT_EQ(module.PrintDestination, 1);
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(stored()["FBCC2"].toString(), c.fuelText);
        EXPECT_EQ(stored()["FBCC3"].toString(), c.maintenanceText);
    }
    // Four direct prints still leave a single row, so each print overwrote the last.
    EXPECT_EQ(folder.records(compcarprint::Table).size(), 1u);
}

TEST_F(CompanyCarPrintTest, ExportedPdfShowsTheRecordInWholeRand)
{
    const QString pdf = folder.filePath(QStringLiteral("compcar.pdf"));
    // Captures the local pdf path by reference; the chooser is only called inside this test, while
    // pdf still exists.
    report->setExportFileChooser([&](QWidget *, const QString &) { return pdf; });
    typeInto(find<NumberEdit>("silgEdit1"), "200000");
    typeInto(find<NumberEdit>("silgEdit3"), "12");
    find<QCheckBox>("Check4")->click();
    find<QPushButton>("cmdCalculate")->click();
    // A name with markup and an ampersand must appear in the PDF as typed, not as formatting.
    print(QStringLiteral("<i>Jan</i> & Co"));
    ASSERT_TRUE(report->lastPreview());
    trigger(report->lastPreview(), QStringLiteral("actionExport"));
    const QString text = pdfText(pdf);
    for (const char *shown : {"Company Motor Vehicle", "For : <i>Jan</i> & Co", "Car value", "200 000",
             "Fuel costs (Paid by)", "Employer", "Maintenance (Paid by)", "Employee", "Period of use", "12",
             "The taxable amount is", "42 180", "and for the second car", "94 980"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
}

} // namespace
