/*
 * Tests the car comparison window on a module of its own through BenefitWindowFixture. Inputs are
 * typed into NumberEdit fields, Calculate works out the six results, and the tests read those
 * results back with taxes(). Entered values go straight into the shared module, and the window
 * works its results out again each time it is activated. Tests simulate that with reactivate() and
 * check what changes only then.
 */
#include "BenefitWindowFixture.h"
#include "NumberEdit.h"
#include "frmCarComparison.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class CarComparisonWindowTest : public BenefitWindowFixture<frmCarComparison>
{
protected:
    void type(const char *field, const QString &entry) { typeInto(find<QLineEdit>(field), entry); }
    void click(const char *button) { find<QAbstractButton>(button)->click(); }
    void reactivate()
    {
        // Sends the activation event straight to the window, so its activation handling runs
        // without depending on a window manager.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window, &activate);
    }
    QStringList taxes()
    {
        // The six result fields in a fixed order, so each test can compare all of them in one
        // list.
        return {text("silgEdit2"), text("silgEdit4"), text("silgEdit5"), text("silgEdit6"), text("silgEdit7"),
            text("silgEdit19")};
    }
    // The travel allowance of the worked example: 60 000, 10 000 to 40 000 km.
    void enterAllowance()
    {
        type("silgEdit9", "60000");
        type("silgEdit10", "40000");
        type("silgEdit11", "10000");
    }
};

TEST_F(CarComparisonWindowTest, OpensWithTheSharedValuesAndNoResults)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Car Comparison");
    EXPECT_TRUE(find<QRadioButton>("Option3")->isChecked());
    // Checks every one of the 19 number fields for a start value of 0, a limit of 99 999 999 and
    // being enabled.
    for (int n = 1; n <= 19; ++n) {
        auto *field = find<NumberEdit>(QStringLiteral("silgEdit%1").arg(n));
        EXPECT_EQ(field->text(), "0") << n;
        EXPECT_EQ(field->maximum(), 99999999) << n;
        EXPECT_TRUE(field->isEnabled()) << n;
    }
    EXPECT_EQ(find<QPushButton>("cmdOk")->text(), "&OK");
    EXPECT_FALSE(find<QWidget>("Frame1")->isVisible());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CarComparisonWindowTest, CompanyCarAgainstTheDeemedAllowance)
{
    open();
    type("silgEdit1", "150000");
    type("silgEdit3", "200000");
    type("silgEdit8", "100000");
    enterAllowance();
    click("cmdCalculate");
    // 0.018 x 12 x 200 000 falls a fraction short of 43 200 in double
    // arithmetic and shows rounded down; the taxes use the unrounded amounts.
    EXPECT_EQ(taxes(), QStringList({"29700", "43199", "96000", "45216", "65280", "39595"}));
    // Compared exactly against the same double expression, because the displayed value is rounded
    // down and would not show the tiny shortfall.
    EXPECT_EQ(window->results().CarTaxable1, 0.018 * 12 * 200000);
    EXPECT_DOUBLE_EQ(window->results().TaxWithAllowance, 39595.2);
    EXPECT_EQ(module.PresentTaxableIncome, 150000);
    EXPECT_EQ(module.ComparisonCarValue, 200000);
    EXPECT_EQ(module.TravelInput[3].VehicleValue, 100000);
    EXPECT_EQ(module.TravelInput[3].Days, 0); // the record itself keeps no period

    // The travel allowance window's flags reach the deemed cost here too.
    module.IncludeFuel = 0;
    click("cmdCalculate");
    EXPECT_EQ(text("silgEdit19"), "41154"); // deduction 27 488
}

TEST_F(CarComparisonWindowTest, ActualCostsClearTheVehicleValue)
{
    open();
    type("silgEdit1", "150000");
    type("silgEdit8", "100000");
    enterAllowance();
    click("Option4");
    EXPECT_EQ(module.TravelInput[3].Method, 1);
    EXPECT_EQ(text("silgEdit19"), "0"); // choosing the method does not calculate
    type("silgEdit12", "18000");
    type("silgEdit13", "10000");
    type("silgEdit14", "3000");
    type("silgEdit15", "4000");
    type("silgEdit16", "1000");
    type("silgEdit17", "20000");
    click("cmdCalculate");
    EXPECT_EQ(text("silgEdit19"), "42936");
    EXPECT_EQ(module.TravelResult.TravelDeduction, 22800);
    // The module's vehicle value is cleared at once, but the field keeps showing 100 000 until the
    // next activation refreshes it.
    EXPECT_EQ(module.TravelInput[3].VehicleValue, 0);
    EXPECT_EQ(text("silgEdit8"), "100000");
    reactivate();
    EXPECT_EQ(text("silgEdit8"), "0");
    EXPECT_EQ(text("silgEdit19"), "42936");
}

TEST_F(CarComparisonWindowTest, ALowIncomePaysNoTaxAndNoIncomeChangesNothing)
{
    open();
    type("silgEdit1", "20000");
    type("silgEdit3", "50000");
    click("cmdCalculate");
    // The scale tax on 20 000 (3 600) is below the rebate; the cars' values
    // lift it above.
    EXPECT_EQ(taxes(), QStringList({"0", "10799", "24000", "144", "2520", "0"}));

    type("silgEdit1", "150000");
    click("cmdCalculate");
    const QStringList before = taxes();
    type("silgEdit1", "0");
    type("silgEdit3", "90000");
    click("cmdCalculate");
    // With income 0, neither Calculate nor a new activation changes the results from the 150 000
    // run.
    reactivate();
    EXPECT_EQ(taxes(), before);
}

TEST_F(CarComparisonWindowTest, RecalculatesOnEveryActivation)
{
    // Values placed in the module before the window exists, so opening it must show them and
    // calculate at activation.
    module.PresentTaxableIncome = 150000;
    module.TravelInput[3].VehicleValue = 100000;
    module.TravelInput[3].Allowance = 60000;
    module.TravelInput[3].OpenKm = 10000;
    module.TravelInput[3].CloseKm = 40000;
    open();
    EXPECT_EQ(text("silgEdit1"), "150000");
    EXPECT_EQ(text("silgEdit19"), "39595");
    module.IncludeMaintenance = 0;
    reactivate();
    EXPECT_EQ(text("silgEdit19"), "40966"); // deduction 27 984
}

TEST_F(CarComparisonWindowTest, OnlyOneOfWearAndTearOrLease)
{
    open();
    type("silgEdit18", "4000");
    // With a real message box the keys after the first go to the box.
    type("silgEdit17", "2");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().title, "Single Payment");
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().text, "Only one amount for either Wear & Tear or Lease payments will be accepted");
    EXPECT_EQ(text("silgEdit17"), "0");
    EXPECT_EQ(module.TravelInput[3].WearTear, 0);
    EXPECT_EQ(module.TravelInput[3].Lease, 4000);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("silgEdit17"));
}

TEST_F(CarComparisonWindowTest, InputsSurviveClosing)
{
    open();
    type("silgEdit1", "150000");
    type("silgEdit3", "200000");
    type("silgEdit9", "60000");
    click("Option4");
    click("cmdOk");
    open();
    EXPECT_EQ(text("silgEdit1"), "150000");
    EXPECT_EQ(text("silgEdit3"), "200000");
    EXPECT_EQ(text("silgEdit9"), "60000");
    EXPECT_TRUE(find<QRadioButton>("Option4")->isChecked());
    // The result shows without Calculate because reopening activates the window, which works it
    // out again.
    EXPECT_EQ(text("silgEdit6"), "45216"); // worked out again on activation
}

} // namespace
