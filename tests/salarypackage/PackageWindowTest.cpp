/*
 * Tests the four salary package windows through their widgets. PackageWindowTest runs each test
 * once per entry of kPackageKinds, on a window opened after the pension, UIF, skills levy and
 * provident rates are written to the settings file. PackageCalculateTest types worked cases into
 * the real windows and reads every result as shown. The setup, print and R/A panels each enable or
 * disable the main buttons in their own way, and refusals and failed searches leave every result
 * at 0.00, reporting through the recorded messages. setNetToGrossSearch replaces the window's
 * search, so a test can make it fail or run long.
 */
#include "FlatNetPackage.h"
#include "PackageMessages.h"
#include "PackageWindowFixture.h"

#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The input fields; every one starts at 0.00 except numAge, which shows "0".
const char *kInputs[] = {"numAge", "numNetMonSalReq", "numCompCar", "numCCCompCar", "numTravAll", "numCCTravAll",
    "numMedAidCont", "numCCMedAidCont", "numOTaxFB", "numCCOTaxFB", "numRADeduct", "numMedDeduct", "numOtherDet(0)",
    "numOtherDet(1)", "numOtherDet(2)", "numOtherDet(3)", "numOtherDetCC(0)", "numOtherDetCC(1)", "numOtherDetCC(2)",
    "numOtherDetCC(3)"};
// The result fields; each test that ends in a refusal expects all of them at 0.00.
const char *kResults[] = {"numPenDeduct", "numCCPenDeduct", "numProvFund", "numCCProvFund", "numUIFCont",
    "numCCUIFCont", "numCCSkillLev", "numTaxDeduct", "numGrossSal", "numTotCostComp", "numOnceOff"};
// The five main buttons, in the same order as the captions checked at the end of the opening test.
const char *kButtons[] = {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl", "cmdPrint"};

class PackageWindowTest : public ::testing::TestWithParam<PackageKind>, public PackageWindowFixture
{
protected:
    // Provident rates of 2.5 and 3 are added to pensionSettings so the panel shows rates of its
    // own and numProvFund can come out non-zero. The file is written before open because the
    // window reads its settings when it opens.
    PackageWindowTest()
    {
        SettingsValues s = pensionSettings();
        s.EmployeeProvidentPercent = 2.5;
        s.EmployerProvidentPercent = 3;
        settingsFile.write(s);
        window = open(GetParam());
    }

    bool enabled(const char *name) { return button(window.get(), name)->isEnabled(); }

    std::unique_ptr<PackageWindow> window;
};

TEST_P(PackageWindowTest, OpensWithStoredSettingsZerosAndNothingCalculated)
{
    const PackageKind &kind = GetParam();
    EXPECT_EQ(window->objectName(), kind.windowName);
    const std::map<QString, QString> titles
        = {{"frmKovraneMon", "Kovrane : Monthly Calculation"}, {"frmKovraneAnn", "Kovrane : Annual Calculation"},
            {"frmVtrMon", "Vantorel : Monthly Calculation"}, {"frmVtrAnn", "Vantorel : Annual Calculation"}};
    EXPECT_EQ(window->windowTitle(), titles.at(kind.windowName));

    // The rates show three decimals and the UIF limit shows as a whole number.
    const std::map<QString, QString> panel = {{"numPenContPerc", "10.000"}, {"numPenPercentage", "10.000"},
        {"numEmpEUIF", "1.000"}, {"numEmpRUIF", "1.000"}, {"numUIFLimit", "10000"}, {"numSkillPercent", "1.000"},
        {"numProvContPerc", "2.500"}, {"numCCProvContPerc", "3.000"}};
    for (const auto &[name, text] : panel)
        EXPECT_EQ(shown(window.get(), name), text) << name.toStdString();
    EXPECT_EQ(window->values().EmployerProvidentPercent, 3);
    EXPECT_EQ(shown(window.get(), "numAge"), "0");
    for (const char *name : kInputs) {
        if (std::string(name) != "numAge") {
            EXPECT_EQ(shown(window.get(), name), "0.00") << name;
        }
    }
    for (const char *name : kResults)
        EXPECT_EQ(shown(window.get(), name), "0.00") << name;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shown(window.get(), QStringLiteral("txtOtherDet(%1)").arg(i)).isEmpty());
    EXPECT_TRUE(control<QRadioButton>(window.get(), "Option3(1)")->isChecked());
    EXPECT_EQ(control<QRadioButton>(window.get(), "Option3(1)")->text(), "&No");
    EXPECT_EQ(control<QRadioButton>(window.get(), "Option3(0)")->text(), "&Yes");
    EXPECT_FALSE(edit(window.get(), "numNetMonSalReq")->isHidden());
    EXPECT_TRUE(control<QWidget>(window.get(), "numOnceOff")->isHidden());
    for (const char *panelName : {"Frame1", "Frame3", "Frame4"})
        EXPECT_FALSE(control<QWidget>(window.get(), panelName)->isVisible()) << panelName;
    // Only the windows with netToGross false have numCCNetMonSalReq, which mirrors the amount
    // typed.
    EXPECT_EQ(window->findChild<QWidget *>("numCCNetMonSalReq") != nullptr, !kind.netToGross);
    EXPECT_TRUE(messages.messages.empty());

    QStringList captions;
    for (const QLabel *label : window->findChildren<QLabel *>())
        captions << label->text();
    // For example, kPackageKinds[1] is net-to-gross and annual, so its caption is "Net annual
    // salary required".
    const QString salary = !kind.netToGross ? "Total package amount"
        : kind.monthly                      ? "Net monthly salary required"
                                            : "Net annual salary required";
    EXPECT_TRUE(captions.contains(salary));
    EXPECT_TRUE(captions.contains(kind.netToGross ? "Gross salary" : "Net salary(take-home)"));
    for (const char *caption : {"Taxpayer's age", "Company car value", "Travel allowance", "Medical aid contributions",
             "Other taxable f/benefits", "Pension deducted", "Provident fund", "R/A ded. (directive?)",
             "Medical deductions", "UIF contribution", "Skills levy", "Tax deduction",
             "Other Expenses :", "Total cost to company R", "Cost to company", "(plus a \"once-off\" cost of R",
             "for the company car and this does not include fuel, maintenance etc)."})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    const QStringList buttonCaptions = {"&OK", "&Calculate", "&Settings", "&R/A Explained", "&Print"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(button(window.get(), kButtons[i])->text(), buttonCaptions[i]);
}

TEST_P(PackageWindowTest, MirrorsFollowTheirFields)
{
    // Mirroring runs one way only: typing into numTravAll fills numCCTravAll, but typing into
    // numCCTravAll leaves numTravAll and TravelAllowance at 1500.
    type(window.get(), "numTravAll", "1500");
    EXPECT_EQ(shown(window.get(), "numCCTravAll"), "1 500.00");
    type(window.get(), "numCCTravAll", "900");
    EXPECT_EQ(shown(window.get(), "numTravAll"), "1 500.00");
    EXPECT_EQ(window->values().TravelAllowance, 1500);

    type(window.get(), "numOTaxFB", "250.5");
    EXPECT_EQ(shown(window.get(), "numCCOTaxFB"), "250.50");

    // OtherExpensesTotal sums only the employee column, 100 + 50 = 150, so changing
    // numOtherDetCC(2) to 60 changes only OtherExpenseCost[2].
    type(window.get(), "numOtherDet(0)", "100");
    type(window.get(), "numOtherDet(2)", "50");
    EXPECT_EQ(window->values().OtherExpensesTotal, 150);
    EXPECT_EQ(shown(window.get(), "numOtherDetCC(0)"), "100.00");
    EXPECT_EQ(shown(window.get(), "numOtherDetCC(2)"), "50.00");
    type(window.get(), "numOtherDetCC(2)", "60");
    EXPECT_EQ(window->values().OtherExpenseCost[2], 60);
    EXPECT_EQ(window->values().OtherExpensesTotal, 150);

    type(window.get(), "numNetMonSalReq", "20000");
    if (!GetParam().netToGross) {
        EXPECT_EQ(shown(window.get(), "numCCNetMonSalReq"), "20 000.00");
    }

    // The Yes and No buttons set RADirectiveFlag to 'y' and 'n'.
    control<QRadioButton>(window.get(), "Option3(0)")->click();
    EXPECT_EQ(window->values().RADirectiveFlag, 'y');
    control<QRadioButton>(window.get(), "Option3(1)")->click();
    EXPECT_EQ(window->values().RADirectiveFlag, 'n');
}

// The settings panel is opened first so its rate fields can take focus. A rate is formatted when
// focus leaves it: a cleared field shows 0.000 and stores 0, and a typed 1.5 shows 1.500.
TEST_P(PackageWindowTest, RateFieldsShowTheirOwnFormatWhenLeft)
{
    button(window.get(), "cmdSettings")->click();
    NumberEdit *employeeUIF = edit(window.get(), "numEmpEUIF");
    employeeUIF->setFocus();
    employeeUIF->selectAll();
    QTest::keyClick(employeeUIF, Qt::Key_Backspace);
    edit(window.get(), "numEmpRUIF")->setFocus();
    EXPECT_EQ(employeeUIF->text(), "0.000");
    EXPECT_EQ(window->values().EmployeeUIFPercent, 0);

    type(window.get(), "numEmpRUIF", "1.5");
    edit(window.get(), "numSkillPercent")->setFocus();
    EXPECT_EQ(shown(window.get(), "numEmpRUIF"), "1.500");
    EXPECT_EQ(window->values().EmployerUIFPercent, 1.5);
}

// Enter in a setup field acts as the panel's OK: the panel closes, the buttons return, and the
// window calculates.
TEST_P(PackageWindowTest, EnterInTheSetupPanelPressesOk)
{
    type(window.get(), "numAge", "40");
    type(window.get(), "numNetMonSalReq", "5000");
    button(window.get(), "cmdSettings")->click();
    type(window.get(), "numPenContPerc", "7.5");
    pressEnter(edit(window.get(), "numPenContPerc"));
    EXPECT_FALSE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    for (const char *name : kButtons)
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_NE(shown(window.get(), "numTotCostComp"), "0.00"); // O&K recalculates
}

TEST_P(PackageWindowTest, SettingsPanelDisablesTheFiveButtonsAndOkSavesAllEightThenCalculates)
{
    type(window.get(), "numAge", "40");
    type(window.get(), "numNetMonSalReq", "5000");
    button(window.get(), "cmdSettings")->click();
    EXPECT_TRUE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    EXPECT_EQ(control<QGroupBox>(window.get(), "Frame3")->title(), "Setup");
    // While the setup panel is up, all five buttons are disabled and Enter in a field behind it
    // does not calculate, as the total still at 0.00 shows.
    for (const char *name : kButtons)
        EXPECT_FALSE(enabled(name)) << name;
    // Enter behind the panel does not calculate.
    edit(window.get(), "numNetMonSalReq")->setFocus();
    pressEnter(edit(window.get(), "numNetMonSalReq"));
    EXPECT_EQ(shown(window.get(), "numTotCostComp"), "0.00");

    // All eight rates are typed, so the file read back can be compared with saved as a whole.
    type(window.get(), "numPenContPerc", "7.5");
    type(window.get(), "numPenPercentage", "8");
    type(window.get(), "numEmpEUIF", "2");
    type(window.get(), "numEmpRUIF", "0.5");
    type(window.get(), "numUIFLimit", "8099");
    type(window.get(), "numSkillPercent", "0");
    type(window.get(), "numProvContPerc", "4");
    type(window.get(), "numCCProvContPerc", "5");
    button(window.get(), "cmdSetupOK")->click();

    SettingsValues saved;
    saved.EmployeePensionPercent = 7.5;
    saved.EmployerPensionPercent = 8;
    saved.EmployeeUIFPercent = 2;
    saved.EmployerUIFPercent = 0.5;
    saved.UIFMonthlyLimit = 8099;
    saved.SkillsLevyPercent = 0;
    saved.EmployeeProvidentPercent = 4;
    saved.EmployerProvidentPercent = 5;
    EXPECT_EQ(settingsFile.read(), saved);
    EXPECT_FALSE(control<QGroupBox>(window.get(), "Frame3")->isVisible());
    for (const char *name : kButtons)
        EXPECT_TRUE(enabled(name)) << name;
    // Recalculated with the new rates.
    EXPECT_EQ(window->values().EmployeeProvidentPercent, 4);
    EXPECT_NE(shown(window.get(), "numProvFund"), "0.00");
    EXPECT_NE(shown(window.get(), "numTotCostComp"), "0.00");

    // A window opened afterwards reads what was saved; amounts start again at 0.
    window.reset();
    window = open(GetParam());
    EXPECT_EQ(shown(window.get(), "numPenContPerc"), "7.500");
    EXPECT_EQ(shown(window.get(), "numCCProvContPerc"), "5.000");
    EXPECT_EQ(shown(window.get(), "numNetMonSalReq"), "0.00");
    EXPECT_EQ(shown(window.get(), "numProvFund"), "0.00");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_P(PackageWindowTest, AfterAFailedLoadOkSavesOnlyWhatTheUserTyped)
{
    // A rate the panel cannot hold makes the load fail when the window
    // opens; the file is mended behind its back, then the user types one rate.
    const SettingsValues good = settingsFile.read();
    // An EmployerUIF of 250 makes the load fail with one message, and the field shows 0.000. The
    // good values are then written back without the window knowing.
    settingsFile.exec(QStringLiteral("UPDATE Setup SET EmployerUIF = 250"));
    window.reset();
    window = open(GetParam());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(shown(window.get(), "numEmpRUIF"), "0.000");
    settingsFile.write(good);

    button(window.get(), "cmdSettings")->click();
    type(window.get(), "numEmpEUIF", "2");
    button(window.get(), "cmdSetupOK")->click();

    SettingsValues expected = good;
    expected.EmployeeUIFPercent = 2;
    // OK must store the one rate typed on top of what the file holds, not the zeros the failed
    // load left in the panel, and no second message follows.
    EXPECT_EQ(settingsFile.read(), expected);
    EXPECT_EQ(messages.messages.size(), 1u);
    // The panel and the window now hold what the store holds.
    EXPECT_EQ(shown(window.get(), "numCCProvContPerc"), "3.000");
    EXPECT_EQ(window->values().EmployerProvidentPercent, 3);
}

// Print calculates first, so the gross is non-zero, then shows Frame1. Only cmdPrint stays enabled
// until cmdCancel closes the panel.
TEST_P(PackageWindowTest, PrintRecalculatesAndDisablesAllButPrintUntilThePanelCloses)
{
    type(window.get(), "numAge", "40");
    type(window.get(), "numNetMonSalReq", "20000");
    button(window.get(), "cmdPrint")->click();
    EXPECT_NE(shown(window.get(), "numGrossSal"), "0.00");
    EXPECT_TRUE(control<QFrame>(window.get(), "Frame1")->isVisible());
    for (const char *name : {"cmdOk", "cmdCalculate", "cmdSettings", "cmdRAExpl"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("cmdPrint"));
    button(window.get(), "cmdCancel")->click();
    EXPECT_FALSE(control<QFrame>(window.get(), "Frame1")->isVisible());
    for (const char *name : kButtons)
        EXPECT_TRUE(enabled(name)) << name;
}

// With no calculation yet, each amount in the explanation is R0.00. Unlike the setup and print
// panels, this panel leaves every button enabled.
TEST_P(PackageWindowTest, RAPanelDisablesNothingAndExplainsZerosBeforeAnyCalculation)
{
    button(window.get(), "cmdRAExpl")->click();
    auto *panel = control<QGroupBox>(window.get(), "Frame4");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), "R/A Explained(Annual Figures Shown)");
    for (const char *name : kButtons)
        EXPECT_TRUE(enabled(name)) << name;
    const std::map<QString, QString> texts = {
        {"Label2(0)", "The maximum R/A contribution allowed is the greater between A, B or C."},
        {"Label2(1)", "A:  R 3 500 less employee pension contributions "},
        {"Label2(4)", "ie: R 3 500 - R0.00 = R0.00"},
        {"Label2(2)", "B: R 1 750"},
        {"Label2(3)", "C: 15% of non-retirement funding income. "},
        {"Label2(5)", "ie: R 0.00 X 15% = R0.00"},
    };
    for (const auto &[name, text] : texts)
        EXPECT_EQ(control<QLabel>(window.get(), name)->text(), text) << name.toStdString();
    button(window.get(), "cmdRAOK")->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_P(PackageWindowTest, OkClosesTheWindow)
{
    // Deletion on close is turned off, so the unique_ptr still owns a live window whose visibility
    // can be read after OK closes it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    button(window.get(), "cmdOk")->click();
    EXPECT_FALSE(window->isVisible());
}

// kindName names each instance after its window, for example
// AllFour/PackageWindowTest.OkClosesTheWindow/frmVtrAnn.
INSTANTIATE_TEST_SUITE_P(AllFour, PackageWindowTest, ::testing::ValuesIn(kPackageKinds), kindName);

// The worked cases typed into the real windows: every result field as shown.
class PackageCalculateTest : public ::testing::Test, public PackageWindowFixture
{
protected:
    PackageCalculateTest() { settingsFile.write(pensionSettings()); }
};

TEST_F(PackageCalculateTest, WorkedCasesShowEveryResult)
{
    struct Case
    {
        // A reference is safe here because kPackageKinds lives for the whole program.
        const PackageKind &kind;
        const char *amount;
        const char *medicalAid; // both columns
        std::map<QString, QString> expected;
    };
    // The annual windows take twelve times the monthly amounts: 10 000 becomes 120 000, 20 000
    // becomes 240 000, and medical aid of 500 becomes 6 000.
    const Case cases[] = {
        {kPackageKinds[0], "10000", "500",
            {{"numPenDeduct", "1 401.80"}, {"numCCPenDeduct", "1 401.80"}, {"numProvFund", "0.00"},
                {"numCCProvFund", "0.00"}, {"numUIFCont", "100.00"}, {"numCCUIFCont", "100.00"},
                {"numCCSkillLev", "126.16"}, {"numTaxDeduct", "2 515.67"}, {"numGrossSal", "14 017.47"},
                {"numTotCostComp", "16 145.43"}, {"numRADeduct", "0.00"}}},
        {kPackageKinds[1], "120000", "6000",
            {{"numPenDeduct", "16 820.60"}, {"numCCPenDeduct", "16 820.60"}, {"numUIFCont", "1 200.00"},
                {"numCCUIFCont", "1 200.00"}, {"numCCSkillLev", "1 513.85"}, {"numTaxDeduct", "30 184.89"},
                {"numGrossSal", "168 205.49"}, {"numTotCostComp", "193 739.94"}}},
        {kPackageKinds[2], "20000", "500",
            {{"numPenDeduct", "1 950.00"}, {"numCCPenDeduct", "1 950.00"}, {"numUIFCont", "100.00"},
                {"numCCUIFCont", "100.00"}, {"numCCSkillLev", "175.50"}, {"numTaxDeduct", "4 319.00"},
                {"numGrossSal", "12 631.00"}, {"numTotCostComp", "22 225.50"}}},
        {kPackageKinds[3], "240000", "6000",
            {{"numPenDeduct", "23 400.00"}, {"numCCPenDeduct", "23 400.00"}, {"numUIFCont", "1 200.00"},
                {"numCCUIFCont", "1 200.00"}, {"numCCSkillLev", "2 106.00"}, {"numTaxDeduct", "51 828.00"},
                {"numGrossSal", "151 572.00"}, {"numTotCostComp", "266 706.00"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.windowName);
        auto window = open(c.kind);
        type(window.get(), "numAge", "40");
        type(window.get(), "numNetMonSalReq", c.amount);
        type(window.get(), "numMedAidCont", c.medicalAid);
        type(window.get(), "numCCMedAidCont", c.medicalAid);
        // Enter in the last field typed starts the calculation, in place of the Calculate button.
        pressEnter(edit(window.get(), "numCCMedAidCont"));
        for (const auto &[name, text] : c.expected)
            EXPECT_EQ(shown(window.get(), name), text) << name.toStdString();
        EXPECT_TRUE(control<QWidget>(window.get(), "numOnceOff")->isHidden());
        EXPECT_TRUE(messages.messages.empty());
    }
}

TEST_F(PackageCalculateTest, RAFieldTakesTheDeductionAllowed)
{
    auto window = open(kPackageKinds[0]);
    type(window.get(), "numAge", "40");
    type(window.get(), "numNetMonSalReq", "10000");
    type(window.get(), "numRADeduct", "500");
    button(window.get(), "cmdCalculate")->click();
    // Limit A is below 0 and 15 % of no other income is 0: limit B holds.
    EXPECT_EQ(shown(window.get(), "numRADeduct"), "145.83");
    // The 1 750 a year is held as a monthly figure, 1750 / 12 = 145.833..., shown as 145.83. The
    // next Calculate takes that figure as the amount entered.
    EXPECT_DOUBLE_EQ(window->values().RADeduction, 1750.0 / 12);
    // The next calculation starts from the deduction allowed.
    button(window.get(), "cmdCalculate")->click();
    EXPECT_DOUBLE_EQ(window->values().RAEntered, 1750.0 / 12);
}

TEST_F(PackageCalculateTest, RAExplanationOfTheWorkedPensionCase)
{
    // The worked case: 1 401.80 a month is 16 821.60 a year.
    settingsFile.write(pensionSettings());
    auto window = open(kPackageKinds[0]);
    type(window.get(), "numAge", "40");
    type(window.get(), "numNetMonSalReq", "10000");
    type(window.get(), "numMedAidCont", "500");
    type(window.get(), "numCCMedAidCont", "500");
    button(window.get(), "cmdCalculate")->click();
    button(window.get(), "cmdRAExpl")->click();
    // Line A is 3 500 - 16 821.60 = -13 321.60, with the minus written before the R.
    EXPECT_EQ(control<QLabel>(window.get(), "Label2(4)")->text(), "ie: R 3 500 - R16 821.60 = - R13 321.60");

    // Changing inputs afterwards does not change the explanation.
    type(window.get(), "numNetMonSalReq", "20000");
    button(window.get(), "cmdRAOK")->click();
    button(window.get(), "cmdRAExpl")->click();
    EXPECT_EQ(control<QLabel>(window.get(), "Label2(4)")->text(), "ie: R 3 500 - R16 821.60 = - R13 321.60");
}

TEST_F(PackageCalculateTest, RAExplanationLineCOfAGrossToNetCarBenefit)
{
    auto window = open(kPackageKinds[2]);
    type(window.get(), "numNetMonSalReq", "30000");
    type(window.get(), "numCompCar", "100000");
    button(window.get(), "cmdCalculate")->click();
    button(window.get(), "cmdRAExpl")->click();
    // Line C is 15 % of 21 600.00, which is 3 240.00.
    EXPECT_EQ(control<QLabel>(window.get(), "Label2(5)")->text(), "ie: R 21 600.00 X 15% = R3 240.00");
}

TEST_F(PackageCalculateTest, OnceOffLineForACarWithoutCost)
{
    for (const PackageKind &kind : kPackageKinds) {
        SCOPED_TRACE(kind.windowName);
        auto window = open(kind);
        // The annual windows get twelve times the monthly 30 000, that is 360 000.
        type(window.get(), "numNetMonSalReq", kind.monthly ? "30000" : "360000");
        type(window.get(), "numCompCar", "200000");
        button(window.get(), "cmdCalculate")->click();
        EXPECT_FALSE(control<QWidget>(window.get(), "numOnceOff")->isHidden());
        EXPECT_FALSE(control<QWidget>(window.get(), "lblOnceOffNote")->isHidden());
        EXPECT_EQ(shown(window.get(), "numOnceOff"), "200 000.00");

        // With a cost the line goes and the cost joins the total.
        const double totalWithoutCost = control<OutputField>(window.get(), "numTotCostComp")->value();
        // A cost of 2 500 hides the once-off line, sets it to 0.00, and adds exactly 2 500 to the
        // total from before.
        type(window.get(), "numCCCompCar", "2500");
        button(window.get(), "cmdCalculate")->click();
        EXPECT_TRUE(control<QWidget>(window.get(), "numOnceOff")->isHidden());
        EXPECT_EQ(shown(window.get(), "numOnceOff"), "0.00");
        EXPECT_DOUBLE_EQ(control<OutputField>(window.get(), "numTotCostComp")->value(), totalWithoutCost + 2500);
    }
}

// At 64 the medical deduction typed is cleared both on screen and in values(). At 65 it is kept
// and the rebate is 8 500.
TEST_F(PackageCalculateTest, MedicalDeductionsClearedBelow65)
{
    for (const PackageKind &kind : kPackageKinds) {
        SCOPED_TRACE(kind.windowName);
        auto window = open(kind);
        type(window.get(), "numAge", "64");
        type(window.get(), "numNetMonSalReq", "9000");
        type(window.get(), "numMedDeduct", "300");
        button(window.get(), "cmdCalculate")->click();
        EXPECT_EQ(shown(window.get(), "numMedDeduct"), "0.00");
        EXPECT_EQ(window->values().MedicalDeduction, 0);
        type(window.get(), "numAge", "65");
        type(window.get(), "numMedDeduct", "300");
        button(window.get(), "cmdCalculate")->click();
        EXPECT_EQ(edit(window.get(), "numMedDeduct")->value(), 300);
        EXPECT_EQ(window->values().Rebate, 8500);
    }
}

TEST_F(PackageCalculateTest, RefusalsClearEveryResult)
{
    for (const PackageKind &kind : kPackageKinds) {
        SCOPED_TRACE(kind.windowName);
        auto window = open(kind);
        type(window.get(), "numNetMonSalReq", "20000");
        type(window.get(), "numCompCar", "100000");
        button(window.get(), "cmdCalculate")->click();
        ASSERT_NE(shown(window.get(), "numGrossSal"), "0.00");
        // No amount: refused without a word.
        type(window.get(), "numNetMonSalReq", "0");
        button(window.get(), "cmdCalculate")->click();
        for (const char *name : kResults)
            EXPECT_EQ(shown(window.get(), name), "0.00") << name;
        EXPECT_TRUE(control<QWidget>(window.get(), "numOnceOff")->isHidden());
        EXPECT_TRUE(messages.messages.empty());
    }
}

// The net-to-gross window refuses a travel allowance of 3 000 against a required net of 2 500,
// with one message and no icon. The gross-to-net window, opened alongside with the same recorder,
// adds none.
TEST_F(PackageCalculateTest, FringeBenefitsAboveTheNetAreRefusedWithAMessage)
{
    auto window = open(kPackageKinds[0]);
    type(window.get(), "numNetMonSalReq", "2500");
    type(window.get(), "numTravAll", "3000");
    button(window.get(), "cmdCalculate")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::None);
    EXPECT_EQ(messages.last().title, "KR2004");
    EXPECT_EQ(messages.last().text, "Fringe benefits more than salary required!");
    for (const char *name : kResults)
        EXPECT_EQ(shown(window.get(), name), "0.00") << name;

    // The gross-to-net windows refuse nothing of the kind.
    auto vantorel = open(kPackageKinds[2]);
    type(vantorel.get(), "numNetMonSalReq", "2500");
    type(vantorel.get(), "numTravAll", "3000");
    button(vantorel.get(), "cmdCalculate")->click();
    EXPECT_EQ(messages.messages.size(), 1u);
}

// A search that finds nothing: the default NetToGrossSearchResult, which the window reports as no
// salary up to its bound.
salarypackage::NetToGrossSearchResult givesUp(const salarypackage::NetToGrossTerms &, double)
{
    return {};
}

TEST_F(PackageCalculateTest, NoSalaryUpToTheBoundIsReportedAndLeavesResultsAtZero)
{
    auto window = open(kPackageKinds[1]);
    type(window.get(), "numNetMonSalReq", "50000");
    type(window.get(), "numRADeduct", "800");
    button(window.get(), "cmdCalculate")->click();
    ASSERT_NE(shown(window.get(), "numGrossSal"), "0.00");
    // The R/A field is typed again because a calculation can replace it with the deduction
    // allowed. After the failed search it must still hold the 800 typed.
    type(window.get(), "numRADeduct", "800");
    window->setNetToGrossSearch(givesUp);
    button(window.get(), "cmdCalculate")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Information);
    EXPECT_EQ(messages.last().title, "KR2004");
    EXPECT_EQ(messages.last().text, "No salary up to R 1 000 000 000 gives this net salary with these settings.");
    for (const char *name : kResults)
        EXPECT_EQ(shown(window.get(), name), "0.00") << name;
    EXPECT_EQ(edit(window.get(), "numRADeduct")->value(), 800);
}

TEST_F(PackageCalculateTest, EscapeStopsALongSearchAndLeavesResultsAtZero)
{
    auto window = open(kPackageKinds[1]);
    type(window.get(), "numNetMonSalReq", "50000");
    button(window.get(), "cmdCalculate")->click();
    ASSERT_NE(shown(window.get(), "numGrossSal"), "0.00");

    // The window's own search, on a package that takes seconds to count.
    window->setNetToGrossSearch([](const salarypackage::NetToGrossTerms &, double) {
        // searchWithEscape over flatNetDecidedByRoundings ignores the window's own terms and runs
        // long enough for the timer to fire while it is still going.
        return searchWithEscape(flatNetDecidedByRoundings(), flatNetRequirement);
    });
    bool handledDuringSearch = false;
    // The timer fires only once the event loop runs, which is inside the search, so the search
    // must let events through. The click on Settings and the close are expected to be held back,
    // and Escape to stop the search.
    QTimer::singleShot(30, window.get(), [&] {
        handledDuringSearch = true;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Held back while the search runs: nothing may change under it.
        QTest::mouseClick(button(window.get(), "cmdSettings"), Qt::LeftButton);
        window->close();
        QTest::keyClick(window.get(), Qt::Key_Escape);
    });
    button(window.get(), "cmdCalculate")->click();

    EXPECT_TRUE(handledDuringSearch);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(control<QWidget>(window.get(), "Frame3")->isVisible());
    // The wait cursor set for the search must be taken away when the search stops.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Information);
    EXPECT_EQ(messages.last().title, "KR2004");
    EXPECT_EQ(messages.last().text, "The search for the gross salary was stopped; the results are left at 0.");
    for (const char *name : kResults)
        EXPECT_EQ(shown(window.get(), name), "0.00") << name;

    // The window carries on as before.
    window->setNetToGrossSearch(searchWithEscape);
    button(window.get(), "cmdCalculate")->click();
    EXPECT_NE(shown(window.get(), "numGrossSal"), "0.00");
    EXPECT_EQ(messages.messages.size(), 1u);
}

} // namespace
