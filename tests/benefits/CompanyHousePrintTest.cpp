/*
 * Drives the company house window through printing. Each test fills the window, presses Print,
 * types a name and picks a destination. It then reads back the record written to the temporary
 * store, the preview kept by the window's own report control, or the PDF produced. The fixture
 * fills one set of services (module, message recorder, paths, a PDF-backed printer and a main
 * report control) before it builds the window, because the window takes those services when it is
 * constructed. The main report control is there so the tests can show that it stays unused.
 */
#include "CompanyHousePrintRecord.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "WidgetDriver.h"
#include "frmCompHouse.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The company house printing through its own report control, the real
// print panel, store and report engine, in a temporary application folder.
class CompanyHousePrintTest : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the folder exists before this body asks it for
    // the store path and the folder path.
    CompanyHousePrintTest()
    {
        // Reset before the window is made, so the window opens on the session defaults that the
        // first test expects.
        module.ResetSessionData();
        module.PrintDbPath = folder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        // "The printer" is a PDF file, so a direct print really prints.
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        services.printer = &printer;
        // The main report control must be in the services before the window is made; the tests
        // then check that it is left with no preview and no report file.
        mainReport = std::make_unique<ReportControl>(services, nullptr);
        services.rptMainPrint = mainReport.get();
        window = new frmCompHouse(services);
        // Makes the window's printer check pass, so a direct print goes on to the PDF printer set
        // up above.
        window->reportControl()->setPrinterCheck([] { return true; });
        showActive(window);
    }
    // Deletes the window in the destructor body, before any member is destroyed, so it never
    // outlives the services, printer or report control it was given.
    ~CompanyHousePrintTest() override { delete window; }

    template <typename T> T *find(const char *name) { return control<T>(window, QString::fromLatin1(name)); }
    ReportControl *own() const { return window->reportControl(); }

    // One print: Print opens the print panel, Text2 takes the name and the button picks the
    // destination. The default cmdVR leaves a preview on the window's report control, while cmdPD
    // prints to the PDF file and sets PrintDestination to 1.
    void print(const QString &name, const char *button = "cmdVR")
    {
        find<QPushButton>("cmdPrint")->click();
        typeInto(find<QLineEdit>("Text2"), name);
        find<QPushButton>(button)->click();
    }

    // Reads back the one record of the company house print table from the store in the temporary
    // folder.
    QVariantMap stored() { return folder.record(comphouseprint::Table); }

    PrintTestFolder folder;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> mainReport;
    frmCompHouse *window;
};

TEST_F(CompanyHousePrintTest, TheDefaultsPrintThroughTheWindowsOwnReportControl)
{
    find<QPushButton>("cmdPrint")->click();
    EXPECT_TRUE(find<QFrame>("Frame1")->findChildren<QRadioButton *>().isEmpty());
    print(QStringLiteral("Anna"));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(own()->objectName(), "rptCompHousePrint");
    ASSERT_TRUE(own()->lastPreview());
    EXPECT_FALSE(mainReport->lastPreview());
    EXPECT_EQ(own()->lastPreview()->windowTitle(),
        "Company House - To export printout click on the suitcase button or goto Orvelle Help");
    EXPECT_EQ(own()->ReportFileName(), folder.filePath(QStringLiteral("comphosE.rpt")));
    EXPECT_TRUE(mainReport->ReportFileName().isEmpty());

    QStringList assigned;
    // Builds a record from the untouched defaults, only to check which fields are assigned and in
    // what order.
    const PrintRecord built = comphouseprint::record(module, {});
    for (const PrintRecord::Field &field : built.fields())
        assigned << field.name;
    EXPECT_EQ(assigned, QStringList({"TPName", "Salary", "Rooms", "Rent", "Period", "Amount", "Furniture", "Power"}));
    const QVariantMap record = stored();
    EXPECT_EQ(record["TPName"].toString(), "Anna");
    EXPECT_EQ(record["Amount"].toDouble(), 0);
    EXPECT_EQ(record["Furniture"].toString(), "Unfurnished accomodation");
    EXPECT_EQ(record["Power"].toString(), "Power not supplied");
}

// Printing writes the amount as shown (0 in place of a negative one), and
// calculates first, so a rent changed after Calculate is printed with the
// amount it gives.
TEST_F(CompanyHousePrintTest, WritesTheHeldValuesAndTheAmountAsShown)
{
    find<QCheckBox>("Check2")->click();
    find<QCheckBox>("Check4")->click();
    typeInto(find<NumberEdit>("silgEdit1"), "120000");
    typeInto(find<NumberEdit>("silgEdit2"), "5");
    typeInto(find<NumberEdit>("silgEdit3"), "30000");
    typeInto(find<NumberEdit>("silgEdit4"), "12");
    find<QPushButton>("cmdCalculate")->click();
    // The expected numbers fit (salary - 20 000) x rate x months / 12 - rent: 100 000 x 18 % - 30
    // 000 = -12 000 held, which is printed as 0.
    ASSERT_NEAR(module.HouseAmount, -12000, 1e-6);
    print(QStringLiteral("Piet"), "cmdPD");
    EXPECT_EQ(module.PrintDestination, 1);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("printed.pdf"))).size() > 0);
    QVariantMap record = stored();
    EXPECT_EQ(record["Salary"].toDouble(), 120000);
    EXPECT_EQ(record["Rooms"].toDouble(), 5);
    EXPECT_EQ(record["Rent"].toDouble(), 30000);
    EXPECT_EQ(record["Period"].toDouble(), 12);
    EXPECT_EQ(record["Amount"].toDouble(), 0);
    EXPECT_EQ(record["Furniture"].toString(), "Furnished accomodation");
    EXPECT_EQ(record["Power"].toString(), "Power supplied");

    // Rent changed without pressing Calculate: the print gives 100 000 x 18 % - 1 000 = 17 000,
    // both in the record and on screen.
    typeInto(find<NumberEdit>("silgEdit3"), "1000");
    print(QStringLiteral("Piet"), "cmdPD");
    EXPECT_EQ(stored()["Rent"].toDouble(), 1000);
    EXPECT_NEAR(stored()["Amount"].toDouble(), 17000, 1e-6);
    EXPECT_NEAR(find<OutputField>("sidbEdit1")->value(), 17000, 1e-6);
    // Two prints leave one record, so each print replaces the stored one rather than adding to it.
    EXPECT_EQ(folder.records(comphouseprint::Table).size(), 1u);
}

TEST_F(CompanyHousePrintTest, ExportedPdfShowsTheRecordInWholeRand)
{
    const QString pdf = folder.filePath(QStringLiteral("house.pdf"));
    // Export asks this chooser for its path, so the PDF is written into the test folder without a
    // dialog.
    own()->setExportFileChooser([&](QWidget *, const QString &) { return pdf; });
    typeInto(find<NumberEdit>("silgEdit1"), "120003");
    typeInto(find<NumberEdit>("silgEdit2"), "2");
    typeInto(find<NumberEdit>("silgEdit4"), "12");
    find<QPushButton>("cmdCalculate")->click();
    print(QStringLiteral("Anna"));
    ASSERT_TRUE(own()->lastPreview());
    trigger(own()->lastPreview(), QStringLiteral("actionExport"));
    const QString text = pdfText(pdf);
    // The salary is shown with a space between thousands, and the amount (120 003 - 20 000) x 15 %
    // = 15 000.45 is shown in whole rand.
    for (const char *shown : {"Company House", "For : Anna", "Salary", "120 003", "Unfurnished accomodation",
             "Power not supplied", "Number of rooms", "Period occupied", "The taxable amount is", "15 000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
}

} // namespace
