/*
 * Prints from the travel allowance and car comparison windows through the real print panel, report
 * control and record store in a temporary folder, with the printer sent to a PDF file. The fixture
 * sets up module, services and report once, and open<Window>() creates the window under test on
 * those services. print() opens the panel, types the name and asks for a preview. stored() and
 * folder.record() read back what the print wrote. exportedText() exports the last preview to a PDF
 * and returns its text, so the tests can check both the stored record and what the printed page
 * shows.
 */
#include "CarComparisonPrintRecord.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "PrintPreviewWindow.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "TravelAllowancePrintRecord.h"
#include "WidgetDriver.h"
#include "frmCarAll1.h"
#include "frmCarComparison.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The travel allowance and the car comparison printing through the real
// print panel, store and report engine, in a temporary application folder.
class BenefitPrintTest : public ::testing::Test
{
protected:
    BenefitPrintTest()
    {
        // Clears the session values first, then points the print store at the temporary folder, so
        // no test sees values or records from another.
        module.ResetSessionData();
        module.PrintDbPath = folder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        // "The printer" is a PDF file in the folder.
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The output file name is set after the format, so a direct print lands in printed.pdf
        // inside the folder.
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        services.printer = &printer;
        report = std::make_unique<ReportControl>(services, nullptr);
        // The printer check always answers true, so printing goes ahead without a real printer
        // attached.
        report->setPrinterCheck([] { return true; });
        // The preview's export writes where the test says, without a dialog.
        report->setExportFileChooser([this](QWidget *, const QString &) { return exportPath; });
        services.rptMainPrint = report.get();
    }
    // window starts as nullptr, and deleting a null pointer does nothing, so a test that never
    // opened a window is fine.
    ~BenefitPrintTest() override { delete window; }

    template <typename Window> void open()
    {
        // Deletes any earlier window first, so at most one window exists and find() searches the
        // right one.
        delete window;
        window = new Window(services);
        showActive(window);
    }
    template <typename T> T *find(const char *name) { return control<T>(window, QString::fromLatin1(name)); }
    void type(const char *field, const QString &entry) { typeInto(find<QLineEdit>(field), entry); }
    void click(const char *button) { find<QAbstractButton>(button)->click(); }

    // "&Print", the name typed, then the preview.
    void print(const char *nameBox, const QString &name)
    {
        click("cmdPrint");
        typeInto(find<QLineEdit>(nameBox), name);
        click("cmdVR");
    }

    // The stored record, each field as text, for the names given.
    QStringList stored(const QString &table, const QStringList &fields)
    {
        const QVariantMap record = folder.record(table);
        QStringList values;
        for (const QString &field : fields) {
            const QVariant value = record.value(field);
            // Doubles are written with up to 15 significant digits, so 27488.0 reads "27488" and
            // 148.4 reads "148.4", while other types use their own text form.
            values << (value.typeId() == QMetaType::Double ? QString::number(value.toDouble(), 'g', 15)
                                                           : value.toString());
        }
        return values;
    }

    QString exportedText(const QString &pdfName)
    {
        exportPath = folder.filePath(pdfName);
        // Without a preview there is nothing to export, so the test is failed with a reason and
        // the empty text makes the following contains checks fail as well.
        if (!report->lastPreview()) {
            ADD_FAILURE() << "no preview";
            return QString();
        }
        trigger(report->lastPreview(), QStringLiteral("actionExport"));
        return pdfText(exportPath);
    }

    void enterDeemedExample()
    {
        type("Text1", "Golf & <Polo>");
        type("silgEdit1", "100000");
        type("silgEdit2", "60000");
        type("silgEdit3", "40000");
        type("silgEdit4", "10000");
    }

    PrintTestFolder folder;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
    QWidget *window = nullptr;
    QString exportPath;
};

// The common fields come first in every travel allowance record; the actual or deemed list follows
// them depending on the method, and mpd appears in both.
const QStringList kCommonFields = {"TPName", "CARNO", "mta01", "mta04", "mta05", "mta06", "mta07", "tadeduction"};
const QStringList kActualFields = {"mta08", "mta09", "mta10", "mta11", "mta12", "mta13", "mpd", "totcost", "pu"};
const QStringList kDeemedFields = {
    "mta03", "mta14", "cv", "fce", "MTD", "fc", "mc", "tatc", "MBD", "mpd", "FCDet", "MCDet", "DateStart", "DateEnd"};

// Collects the field names in the record's own order, so the comparisons below also check the
// order.
QStringList fieldNames(const PrintRecord &record)
{
    QStringList names;
    for (const PrintRecord::Field &field : record.fields())
        names << field.name;
    return names;
}

TEST_F(BenefitPrintTest, TravelAllowancePanelHasNoLanguageAndStartsOnTheNameBox)
{
    open<frmCarAll1>();
    auto *panel = find<QFrame>("Frame1");
    EXPECT_FALSE(panel->isVisible());
    click("cmdPrint");
    EXPECT_TRUE(panel->isVisible());
    // As in every calculator: a name typed at once never presses a button.
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("Text3"));
    // The name box holds at most 50 characters.
    find<QLineEdit>("Text3")->insert(QString(60, QLatin1Char('x')));
    EXPECT_EQ(find<QLineEdit>("Text3")->text(), QString(50, QLatin1Char('x')));
    find<QLineEdit>("Text3")->clear();
    // The travel allowance panel has no Option1 radio button, meaning no language choice is
    // offered.
    EXPECT_FALSE(window->findChild<QRadioButton *>(QStringLiteral("Option1")));
    QStringList captions;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        captions << label->text();
    // Exactly these two labels, in this order, make up the panel.
    EXPECT_EQ(captions, QStringList({"Employee name :", "(max.50 chrs.)"}));
    click("cmdCancel");
    EXPECT_FALSE(panel->isVisible());
    // Cancel hides the panel and writes nothing, so the stored name is still empty.
    EXPECT_EQ(stored("traveldeduction", {"TPName"}), QStringList({""}));
}

TEST_F(BenefitPrintTest, TravelAllowanceDeemedRecord)
{
    open<frmCarAll1>();
    enterDeemedExample();
    // Ticking Check1 makes the record say "Fuel costs not included" and puts 0 in fc.
    click("Check1");
    print("Text3", QStringLiteral("Jan Smit"));
    EXPECT_TRUE(messages.messages.empty());
    // The deemed method prints with caepnrk.rpt; the actual-costs test below expects caeprk.rpt
    // instead.
    EXPECT_EQ(report->ReportFileName(), folder.filePath(QStringLiteral("caepnrk.rpt")));
    ASSERT_TRUE(report->lastPreview());
    EXPECT_EQ(report->lastPreview()->windowTitle(),
        "Car Allowance - To export printout click on the suitcase button or goto Orvelle Help");
    // The preview button (cmdVR) sets destination 0; the direct print button (cmdPD) sets 1 in the
    // comparison test.
    EXPECT_EQ(module.PrintDestination, 0);
    EXPECT_FALSE(find<QFrame>("Frame1")->isVisible());

    const PrintRecord built = travelallowanceprint::record(module, {});
    EXPECT_EQ(fieldNames(built), kCommonFields + kDeemedFields);
    EXPECT_EQ(stored("traveldeduction", kCommonFields),
        QStringList({"Jan Smit", "1", "Golf & <Polo>", "60000", "40000", "10000", "0", "27488"}));
    const QVariantMap record = folder.record(QStringLiteral("traveldeduction"));
    EXPECT_EQ(record["mta03"].toDouble(), 100000);
    EXPECT_EQ(record["mta14"].toDouble(), 366);
    EXPECT_EQ(record["cv"].toDouble(), 44535);
    EXPECT_NEAR(record["fce"].toDouble(), 148.4, 1e-9);
    EXPECT_EQ(record["MTD"].toDouble(), 30000);
    EXPECT_EQ(record["fc"].toDouble(), 0);
    EXPECT_NEAR(record["mc"].toDouble(), 23.4, 1e-9);
    EXPECT_NEAR(record["tatc"].toDouble(), 171.8, 1e-9);
    EXPECT_EQ(record["MBD"].toDouble(), 16000);
    // The distances fit together: 30 000 total (MTD) minus 16 000 business (MBD) leaves 14 000
    // private (mpd).
    EXPECT_EQ(record["mpd"].toDouble(), 14000);
    EXPECT_EQ(stored("traveldeduction", {"FCDet", "MCDet", "DateStart", "DateEnd"}),
        QStringList({"Fuel costs not included", "Maintenance costs", "01/03/2003", "29/02/2004"}));
    // The fields of the actual costs alone keep what the record held.
    for (const QString &field : kActualFields) {
        // mpd is in both lists and is written by the deemed method, so it is left out; only the
        // fields used by the actual method alone must still hold 0.
        if (!kDeemedFields.contains(field)) {
            EXPECT_EQ(record[field].toDouble(), 0) << field.toStdString();
        }
    }

    // Cents per km with one decimal, as the window shows them.
    const QString text = exportedText(QStringLiteral("deemed.pdf"));
    // Amounts appear with a space as the thousands separator, and "148.4 " includes the following
    // space so a longer decimal would not match.
    for (const char *shown : {"Travel Allowance", "For : Jan Smit", "Golf & <Polo>", "100 000", "44 535", "148.4 ",
             "Fuel costs not included", "Maintenance costs", "171.8 ", "27 488", "01/03/2003", "Kovrane 2004",
             "Private distance", "14 000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
    // Makes sure the cents per km are shown with one decimal and not padded to two.
    EXPECT_FALSE(text.contains(QStringLiteral("148.40")));
}

// "&Print" calculates first, so switching the method and printing at once
// prints fresh results on the other report.
TEST_F(BenefitPrintTest, TravelAllowanceActualRecordAfterSwitchingWithoutCalculate)
{
    open<frmCarAll1>();
    enterDeemedExample();
    // The first print uses the deemed method; then Option4 switches to actual costs and the second
    // print follows without pressing Calculate.
    print("Text3", QStringLiteral("First"));
    click("Option4");
    type("silgEdit5", "18000");
    type("silgEdit6", "10000");
    type("silgEdit7", "3000");
    type("silgEdit8", "4000");
    type("silgEdit9", "1000");
    type("silgEdit10", "20000");
    print("Text3", QStringLiteral("Second"));
    EXPECT_EQ(report->ReportFileName(), folder.filePath(QStringLiteral("caeprk.rpt")));
    EXPECT_EQ(fieldNames(travelallowanceprint::record(module, {})), kCommonFields + kActualFields);
    // The expected values fit together: 10 000 + 3 000 + 4 000 + 1 000 + 20 000 = 38 000 total
    // cost, 30 000 − 18 000 = 12 000 private km, and 38 000 − 15 200 private use = 22 800
    // deduction.
    EXPECT_EQ(stored("traveldeduction", kCommonFields + kActualFields),
        QStringList({"Second", "1", "Golf & <Polo>", "60000", "40000", "10000", "18000", "22800", "10000", "3000",
            "4000", "1000", "20000", "0", "12000", "38000", "15200"}));
    // The deemed fields still hold the first print.
    EXPECT_EQ(stored("traveldeduction", {"cv", "MBD", "FCDet"}), QStringList({"44535", "16000", "Fuel costs"}));
    // Both prints went to the same single row, so the second overwrote the first rather than
    // adding a row.
    EXPECT_EQ(folder.records(QStringLiteral("traveldeduction")).size(), 1u);

    const QString text = exportedText(QStringLiteral("actual.pdf"));
    for (const char *shown : {"For : Second", "Less private use", "15 200", "38 000", "22 800", "12 000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
}

// The comparison window is filled in, calculated, then given a new income before printing. The
// checks confirm that the print recalculated from the new income and that the window shows the
// same results that were printed.
TEST_F(BenefitPrintTest, CarComparisonRecordWithTheResultsItsInputsGive)
{
    open<frmCarComparison>();
    type("silgEdit1", "150000");
    type("silgEdit3", "200000");
    type("silgEdit8", "100000");
    type("silgEdit9", "60000");
    type("silgEdit10", "40000");
    type("silgEdit11", "10000");
    type("silgEdit12", "18000");
    type("silgEdit13", "10000");
    type("silgEdit14", "3000");
    type("silgEdit15", "4000");
    type("silgEdit16", "1000");
    type("silgEdit17", "20000");
    click("Option4");
    click("cmdCalculate");
    // An income typed afterwards is printed with the taxes it gives: the
    // print calculates first, and the window shows what was printed.
    type("silgEdit1", "160000");
    click("cmdPrint");
    EXPECT_TRUE(find<QFrame>("Frame1")->isVisible());
    // The name box holds at most 50 characters.
    find<QLineEdit>("Text2")->insert(QString(60, QLatin1Char('x')));
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), QString(50, QLatin1Char('x')));
    find<QLineEdit>("Text2")->clear();
    typeInto(find<QLineEdit>("Text2"), QStringLiteral("Jan Smit"));
    // cmdPD prints directly to printed.pdf, so its text can be checked without a preview.
    click("cmdPD");
    EXPECT_EQ(module.PrintDestination, 1);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(report->ReportFileName(), folder.filePath(QStringLiteral("CarComp.rpt")));
    EXPECT_TRUE(pdfText(folder.filePath(QStringLiteral("printed.pdf"))).contains(QStringLiteral("46 736")));

    const QStringList order = {"TPName", "PTInc", "PTComit", "CarVal", "TaxAmount", "TaxAmount2", "TaxComit1",
        "TaxComit2", "YesNo", "OrigVal", "AllRec", "CloseKM", "OpenKM", "BussKM", "FuelOil", "RepMain", "InsLic",
        "OtherExp", "WearTear", "LeasePay", "TaxComit3"};
    EXPECT_EQ(fieldNames(carcomparisonprint::record(module, {}, {})), order);
    EXPECT_EQ(stored("CarComparison", order),
        QStringList({"Jan Smit", "160000", "33200", "200000", "43199", "96000", "49016", "69100", "Yes", "0", "60000",
            "40000", "10000", "18000", "10000", "3000", "4000", "1000", "20000", "0", "46736"}));
    EXPECT_EQ(find<NumberEdit>("silgEdit2")->value(), 33200);
    EXPECT_EQ(find<NumberEdit>("silgEdit19")->value(), 46736);

    // A second print, this time through the preview, which is then exported to check the page
    // text.
    click("cmdPrint");
    click("cmdVR");
    ASSERT_TRUE(report->lastPreview());
    EXPECT_EQ(report->lastPreview()->windowTitle(),
        "Car Comparison - To export printout click on the suitcase button or goto Orvelle Help");
    const QString text = exportedText(QStringLiteral("comparison.pdf"));
    for (const char *shown : {"Car Comparison", "For : Jan Smit", "160 000", "33 200", "43 199", "69 100", "Yes",
             "46 736", "Tax commitment"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " not in:\n" << text.toStdString();
}

// Without a present taxable income nothing is calculated, so no results
// belong to the inputs: the print says so and writes nothing.
TEST_F(BenefitPrintTest, CarComparisonWithoutIncomePrintsNothing)
{
    open<frmCarComparison>();
    type("silgEdit1", "150000");
    type("silgEdit3", "200000");
    click("cmdCalculate");
    // The income is set back to 0 after a calculation, so the earlier results no longer match the
    // inputs.
    type("silgEdit1", "0");
    const QVariantMap before = folder.record(QStringLiteral("CarComparison"));
    print("Text2", QStringLiteral("Jan Smit"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, "KR2004");
    EXPECT_EQ(messages.messages[0].text,
        "There is nothing to compare while the present taxable income is 0, so nothing was printed.\n\n"
        "Type the present taxable income, then print again.");
    EXPECT_FALSE(report->lastPreview());
    // The whole stored record equals the copy taken before the print, which shows nothing was
    // written.
    EXPECT_EQ(folder.record(QStringLiteral("CarComparison")), before);
    EXPECT_FALSE(find<QFrame>("Frame1")->isVisible());
}

} // namespace
