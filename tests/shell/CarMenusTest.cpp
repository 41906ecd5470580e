/*
 * Exercises the travel allowance (frmCarAll1) and car comparison (frmCarComparison) calculators
 * inside the main window's MDI area. Their menu items open them and cascade the frames already
 * open. The comparison recalculates from the travel allowance's changes only when it becomes
 * active again. Entered values live on in the shared module after the frames close, until mnuNew
 * closes the windows and resets it.
 */
#include "CalculatorWindow.h"
#include "NumberEdit.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The travel allowance and the car comparison inside the main window: their
// menu items, the cascade, activation, and "&Initialise All".
class CarMenusTest : public ShellFixture
{
protected:
    // Looks up an open calculator by name. The helper text() reads a line edit in that window.
    QWidget *window(const char *name) { return mainWindow->calculatorWindow(QString::fromLatin1(name)); }
    QString text(const char *windowName, const char *field)
    {
        return control<QLineEdit>(window(windowName), QString::fromLatin1(field))->text();
    }
};

TEST_F(CarMenusTest, MenuItemsOpenTheWindowsAndCascade)
{
    start();
    trigger(mainWindow, "mnuAnnual");
    frame("frmAnnual")->move(300, 200);
    trigger(mainWindow, "mnuCarAll1");
    ASSERT_TRUE(frame("frmCarAll1"));
    // The annual frame was placed at (300, 200), so a different position after another window
    // opens shows the frames were cascaded.
    EXPECT_NE(frame("frmAnnual")->pos(), QPoint(300, 200)); // cascaded
    trigger(mainWindow, "mnuCarComparison");
    ASSERT_TRUE(frame("frmCarComparison"));
    EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), frame("frmCarComparison"));
    EXPECT_EQ(frame("frmCarAll1")->widget()->windowTitle(), "Travel Allowance");
    EXPECT_EQ(frame("frmCarComparison")->widget()->windowTitle(), "Car Comparison");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CarMenusTest, TheComparisonRecalculatesWhenTheUserComesBack)
{
    start();
    trigger(mainWindow, "mnuCarComparison");
    typeInto(control<NumberEdit>(window("frmCarComparison"), "silgEdit1"), "150000");
    typeInto(control<NumberEdit>(window("frmCarComparison"), "silgEdit8"), "100000");
    typeInto(control<NumberEdit>(window("frmCarComparison"), "silgEdit9"), "60000");
    typeInto(control<NumberEdit>(window("frmCarComparison"), "silgEdit10"), "40000");
    typeInto(control<NumberEdit>(window("frmCarComparison"), "silgEdit11"), "10000");
    control<QPushButton>(window("frmCarComparison"), "cmdCalculate")->click();
    EXPECT_EQ(text("frmCarComparison", "silgEdit19"), "39595");

    // Leaving out the fuel in the travel allowance window changes the
    // comparison as soon as it is active again.
    trigger(mainWindow, "mnuCarAll1");
    control<QCheckBox>(window("frmCarAll1"), "Check1")->click();
    // Unticking Check1 in the travel allowance window leaves the comparison's result as it was
    // while the comparison is inactive. Activating it again produces the new figure.
    EXPECT_EQ(text("frmCarComparison", "silgEdit19"), "39595");
    mainWindow->mdiArea()->setActiveSubWindow(frame("frmCarComparison"));
    EXPECT_EQ(text("frmCarComparison", "silgEdit19"), "41154");
}

TEST_F(CarMenusTest, ValuesOutliveTheWindowsUntilInitialiseAll)
{
    start();
    trigger(mainWindow, "mnuCarAll1");
    typeInto(control<NumberEdit>(window("frmCarAll1"), "silgEdit1"), "100000");
    control<QRadioButton>(window("frmCarAll1"), "Option4")->click();
    control<QCheckBox>(window("frmCarAll1"), "Check2")->click();
    trigger(mainWindow, "mnuCarComparison");
    typeInto(control<NumberEdit>(window("frmCarComparison"), "silgEdit1"), "150000");
    // Closing both frames must keep their values, which the reopened windows then show.
    frame("frmCarAll1")->close();
    frame("frmCarComparison")->close();
    ASSERT_FALSE(frame("frmCarAll1"));

    trigger(mainWindow, "mnuCarAll1");
    trigger(mainWindow, "mnuCarComparison");
    EXPECT_EQ(text("frmCarAll1", "silgEdit1"), "100000");
    EXPECT_TRUE(control<QRadioButton>(window("frmCarAll1"), "Option4")->isChecked());
    EXPECT_EQ(text("frmCarComparison", "silgEdit1"), "150000");
    // silgEdit2 was never typed. Its 29700 is filled in when the window reopens from the values
    // stored earlier.
    EXPECT_EQ(text("frmCarComparison", "silgEdit2"), "29700");

    // mnuNew closes both frames and resets the shared module fields asserted below.
    trigger(mainWindow, "mnuNew");
    EXPECT_FALSE(frame("frmCarAll1"));
    EXPECT_FALSE(frame("frmCarComparison"));
    EXPECT_EQ(module.TravelInput[1].VehicleValue, 0);
    EXPECT_EQ(module.TravelInput[1].Method, 0);
    EXPECT_EQ(module.IncludeMaintenance, 1);
    EXPECT_EQ(module.PresentTaxableIncome, 0);

    trigger(mainWindow, "mnuCarAll1");
    trigger(mainWindow, "mnuCarComparison");
    EXPECT_EQ(text("frmCarAll1", "silgEdit1"), "0");
    // Reopening after the reset shows the default choices: Option3 and Check2 ticked, and zero in
    // the value fields.
    EXPECT_TRUE(control<QRadioButton>(window("frmCarAll1"), "Option3")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(window("frmCarAll1"), "Check2")->isChecked());
    EXPECT_EQ(text("frmCarComparison", "silgEdit1"), "0");
    EXPECT_EQ(text("frmCarComparison", "silgEdit2"), "0");
}

} // namespace
