/*
 * Checks that salpackprint::record turns the package values into a 45-field "SalPackage" record in
 * a fixed order, and how it blanks expense lines and the once-off texts. It also drives the real
 * package window through its print panel for every PackageKind. The fixture writes settings, then
 * opens the window. Its print() helper opens the panel, types the taxpayer's name and picks a
 * destination. The tests then read back the stored record, the report file, the preview window or
 * the printed PDF.
 */
#include "PackageWindowFixture.h"
#include "PrintPreviewWindow.h"
#include "SalPackPrintRecord.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The exact column order the record must produce, one name per field, 45 in all.
const QStringList kOrder = {"MonAnn", "TPName", "TPAge", "MonAnnSal", "NetMonSal", "CompCar", "CompCarCC", "TravAll",
    "TravAllCC", "MedAidCont", "MedAidContCC", "OtherTaxFB", "OtherTaxFBCC", "PenDeduct", "PenDeductCC", "ProvDeduct",
    "ProvDeductCC", "RADirective", "RADeduct", "MedDeduct", "UIFCont", "UIFContCC", "SkillLevy", "TaxDeduct", "OEXPTXT",
    "ODedTxt0", "ODedR0", "ODedNum0", "ODedNumCC0", "ODedTxt1", "ODedR1", "ODedNum1", "ODedNumCC1", "ODedTxt2",
    "ODedR2", "ODedNum2", "ODedNumCC2", "ODedTxt3", "ODedR3", "ODedNum3", "ODedNumCC3", "GSal", "TotCostComp",
    "PlusCompCar1", "PlusCompCar2"};

TEST(SalPackPrintRecord, FortyFiveFieldsInOrderAndTheExpenseLineRule)
{
    salpackprint::SalPackFieldValues f;
    f.OtherExpensesTotal = 150;
    f.txtOtherDet = {"Cellphone", "Typed but no amount", "Parking", ""};
    f.numOtherDet = {100, 0, 50, 0};
    f.numOtherDetCC = {100, 0, 60, 0};
    f.numOnceOff = 200000;
    // Only the table, the fields and the once-off and expense texts are checked here, so the
    // contents of the four strings do not matter to this test.
    const PrintRecord r = salpackprint::record(f, {"Heading", "Salary caption", "X.rpt", "Title"});
    QStringList names;
    for (const PrintRecord::Field &field : r.fields())
        names << field.name;
    EXPECT_EQ(names, kOrder);
    EXPECT_EQ(r.table(), "SalPackage");
    EXPECT_EQ(r["OEXPTXT"].toString(), "Other Expenses :");
    // Each line holds text, the "R" marker, the amount and the company-cost amount. A line whose
    // amount is 0 prints all four parts blank or zero, even though "Typed but no amount" was
    // entered.
    const QVariantList expected[]
        = {{"Cellphone", "R", 100.0, 100.0}, {"", "", 0, 0}, {"Parking", "R", 50.0, 60.0}, {"", "", 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i);
        EXPECT_EQ(r["ODedTxt" + n], expected[i][0]) << i;
        EXPECT_EQ(r["ODedR" + n], expected[i][1]) << i;
        EXPECT_EQ(r["ODedNum" + n], expected[i][2]) << i;
        EXPECT_EQ(r["ODedNumCC" + n], expected[i][3]) << i;
    }
    // The once-off amount is written through plainNumber, so 200000 shows with no separators or
    // decimals.
    EXPECT_EQ(r["PlusCompCar1"].toString(), "(plus a 'once-off' cost of R 200000");
    EXPECT_EQ(r["PlusCompCar2"].toString(), "for the company car and this does not include fuel, maintenance etc).");
    // Default field values give "No". Clearing RANoSelected below turns it into "Yes".
    EXPECT_EQ(r["RADirective"].toString(), "No");

    // No total above 0: every line blank whatever was typed; no car, no once-off texts.
    f.OtherExpensesTotal = 0;
    f.numOnceOff = 0;
    f.RANoSelected = false;
    // Built with empty texts, which is enough for the rule checks that follow.
    const PrintRecord none = salpackprint::record(f, {});
    EXPECT_EQ(none["OEXPTXT"].toString(), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(none["ODedTxt" + QString::number(i)].toString(), "");
        EXPECT_EQ(none["ODedNum" + QString::number(i)], QVariant(0));
    }
    EXPECT_EQ(none["PlusCompCar1"].toString(), "");
    EXPECT_EQ(none["PlusCompCar2"].toString(), "");
    EXPECT_EQ(none["RADirective"].toString(), "Yes");
}

TEST(SalPackPrintRecord, OnceOffAmountIsAPlainNumber)
{
    // No grouping separators, no trailing ".0", and no exponent even near 100 million.
    EXPECT_EQ(salpackprint::plainNumber(200000), "200000");
    EXPECT_EQ(salpackprint::plainNumber(123456.5), "123456.5");
    EXPECT_EQ(salpackprint::plainNumber(99999999.99), "99999999.99");
}

// Printing from the real windows into the real store and report engine.
class SalPackPrintTest : public ::testing::TestWithParam<PackageKind>, public PackageWindowFixture
{
protected:
    // Pension settings are written before open() so they are in place when the window for this
    // test's kind is created.
    SalPackPrintTest()
    {
        settingsFile.write(pensionSettings());
        window = open(GetParam());
    }
    // Deletes any preview left by the report engine. Deleting a null pointer does nothing, so
    // tests without a preview need no special case.
    ~SalPackPrintTest() override { delete report->lastPreview(); }

    // Default "cmdVR" shows a preview window. "cmdPD" sends the report to the printer instead, as
    // the printer test shows.
    void print(const QString &name, const char *destination = "cmdVR")
    {
        button(window.get(), "cmdPrint")->click();
        typeInto(control<QLineEdit>(window.get(), "Text1"), name);
        button(window.get(), destination)->click();
    }

    std::unique_ptr<PackageWindow> window;
};

TEST_P(SalPackPrintTest, PanelCaptionsAndNoLanguageChoice)
{
    button(window.get(), "cmdPrint")->click();
    auto *panel = control<QFrame>(window.get(), "Frame1");
    EXPECT_TRUE(panel->isVisible());
    QStringList captions;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        captions << label->text();
    // The panel holds exactly these two labels and no radio buttons, so no language choice is
    // offered.
    EXPECT_EQ(captions, QStringList({"Taxpayer's name :", "(max.50 chrs.)"}));
    EXPECT_TRUE(panel->findChildren<QRadioButton *>().isEmpty());
    // The name box holds at most 50 characters.
    control<QLineEdit>(window.get(), "Text1")->insert(QString(60, QLatin1Char('x')));
    // The box's limit cuts the 60 typed characters down to 50.
    EXPECT_EQ(control<QLineEdit>(window.get(), "Text1")->text(), QString(50, QLatin1Char('x')));
    control<QLineEdit>(window.get(), "Text1")->clear();
}

TEST_P(SalPackPrintTest, ViewWritesTheRecordOfTheCalculationAndShowsThePreview)
{
    const PackageKind &kind = GetParam();
    type(window.get(), "numAge", "40");
    // Monthly kinds take the net salary per month, annual kinds per year: 20000 × 12 = 240000.
    type(window.get(), "numNetMonSalReq", kind.monthly ? "20000" : "240000");
    type(window.get(), "numCompCar", "150000");
    type(window.get(), "numTravAll", "1000");
    type(window.get(), "numCCTravAll", "1200"); // printed only
    type(window.get(), "numMedAidCont", "300");
    type(window.get(), "numCCMedAidCont", "600");
    type(window.get(), "numOTaxFB", "100");
    type(window.get(), "numRADeduct", "5000");
    control<QRadioButton>(window.get(), "Option3(0)")->click();
    control<QLineEdit>(window.get(), "txtOtherDet(0)")->setText("Cellphone");
    type(window.get(), "numOtherDet(0)", "100");
    control<QLineEdit>(window.get(), "txtOtherDet(1)")->setText("No amount");
    control<QLineEdit>(window.get(), "txtOtherDet(2)")->setText("Parking");
    type(window.get(), "numOtherDet(2)", "50");
    type(window.get(), "numOtherDetCC(2)", "60");
    // "&Print" calculates first; nothing has been calculated before.
    print(QStringLiteral("Jan <Smit> & Seuns"));
    EXPECT_TRUE(messages.messages.empty());
    // The panel hides after printing, and Calculate stays usable.
    EXPECT_FALSE(control<QFrame>(window.get(), "Frame1")->isVisible());
    EXPECT_TRUE(button(window.get(), "cmdCalculate")->isEnabled());

    const salpackprint::SalPackTexts &texts = window->form().print;
    ASSERT_TRUE(report->lastPreview());
    EXPECT_EQ(report->lastPreview()->windowTitle(), texts.PreviewTitle);
    EXPECT_EQ(report->ReportFileName(),
        printFolder.filePath(kind.netToGross ? QStringLiteral("Kovrane.rpt") : QStringLiteral("Vantrl.rpt")));

    const QVariantMap stored = printFolder.record(QStringLiteral("SalPackage"));
    // Calculated amounts are read from the window's output fields, so the expected record does not
    // hard-code any tax arithmetic.
    const auto result = [&](const char *name) { return control<OutputField>(window.get(), name)->value(); };
    ASSERT_GT(result("numGrossSal"), 0);
    // The name's <, > and & are stored unchanged. OtherTaxFBCC copies the 100 typed for
    // OtherTaxFB, CompCarCC stays 0, and with no once-off amount the company car's 150000 fills
    // PlusCompCar1.
    const QVariantMap expected = {{"MonAnn", texts.MonAnn}, {"TPName", "Jan <Smit> & Seuns"}, {"TPAge", 40.0},
        {"MonAnnSal", texts.MonAnnSal}, {"NetMonSal", kind.monthly ? 20000.0 : 240000.0}, {"CompCar", 150000.0},
        {"CompCarCC", 0.0}, {"TravAll", 1000.0}, {"TravAllCC", 1200.0}, {"MedAidCont", 300.0}, {"MedAidContCC", 600.0},
        {"OtherTaxFB", 100.0}, {"OtherTaxFBCC", 100.0}, {"PenDeduct", result("numPenDeduct")},
        {"PenDeductCC", result("numCCPenDeduct")}, {"ProvDeduct", result("numProvFund")},
        {"ProvDeductCC", result("numCCProvFund")}, {"RADirective", "Yes"}, {"RADeduct", 5000.0}, {"MedDeduct", 0.0},
        {"UIFCont", result("numUIFCont")}, {"UIFContCC", result("numCCUIFCont")},
        {"SkillLevy", result("numCCSkillLev")}, {"TaxDeduct", result("numTaxDeduct")}, {"OEXPTXT", "Other Expenses :"},
        {"ODedTxt0", "Cellphone"}, {"ODedR0", "R"}, {"ODedNum0", 100.0}, {"ODedNumCC0", 100.0}, {"ODedTxt1", ""},
        {"ODedR1", ""}, {"ODedNum1", 0.0}, {"ODedNumCC1", 0.0}, {"ODedTxt2", "Parking"}, {"ODedR2", "R"},
        {"ODedNum2", 50.0}, {"ODedNumCC2", 60.0}, {"ODedTxt3", ""}, {"ODedR3", ""}, {"ODedNum3", 0.0},
        {"ODedNumCC3", 0.0}, {"GSal", result("numGrossSal")}, {"TotCostComp", result("numTotCostComp")},
        {"PlusCompCar1", "(plus a 'once-off' cost of R 150000"},
        {"PlusCompCar2", "for the company car and this does not include fuel, maintenance etc)."}};
    // The stored record has exactly the 45 fields, none extra.
    EXPECT_EQ(stored.size(), 45);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(stored[it.key()].toString(), it.value().toString()) << it.key().toStdString();
}

TEST_P(SalPackPrintTest, PrinterGetsTheReportAndTheNameStaysForTheNextPrint)
{
    type(window.get(), "numNetMonSalReq", "30000");
    print(QStringLiteral("Anna"), "cmdPD");
    // "cmdPD" sets the module's print destination to 1, and no preview is created.
    EXPECT_EQ(module.PrintDestination, 1);
    EXPECT_FALSE(report->lastPreview());
    EXPECT_TRUE(messages.messages.empty());
    const QString page = pdfText(printFolder.filePath(QStringLiteral("printed.pdf")));
    for (const QString &text : {window->form().print.MonAnn, window->form().print.MonAnnSal, QStringLiteral("Anna"),
             QStringLiteral("Total cost to company"), QStringLiteral("Cost to company")})
        EXPECT_TRUE(page.contains(text)) << text.toStdString() << " not in:\n" << page.toStdString();
    EXPECT_EQ(printFolder.record(QStringLiteral("SalPackage"))["TPName"].toString(), "Anna");
    // Option3(0) was not clicked here, so the directive prints "No".
    EXPECT_EQ(printFolder.record(QStringLiteral("SalPackage"))["RADirective"].toString(), "No");
    button(window.get(), "cmdPrint")->click();
    // Reopening the panel keeps the last name typed.
    EXPECT_EQ(control<QLineEdit>(window.get(), "Text1")->text(), "Anna");
}

// Runs every parameterised test once for each entry of kPackageKinds, naming each run with
// kindName.
INSTANTIATE_TEST_SUITE_P(AllFour, SalPackPrintTest, ::testing::ValuesIn(kPackageKinds), kindName);

} // namespace
