/*
 * Drives the main window through its menus to check how the company car and company house windows
 * open, cascade, keep their values and take focus. Each test calls start() first, then triggers
 * menu actions on mainWindow by object name and finds the resulting subwindows with frame() or
 * window(). The entered values live in the shared module rather than in the windows, so closing
 * and reopening a window shows them again. mnuNew closes both windows and resets those module
 * values to their defaults. Messages shown during a test are recorded in messages, which the first
 * test expects to stay empty.
 */
#include "CalculatorWindow.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The company car and company house windows inside the main window.
class BenefitMenusTest : public ShellFixture
{
protected:
    // Settles pending work before looking the calculator window up by its object name, so a window
    // opened by a menu trigger just before can be found.
    CalculatorWindow *window(const char *name) const
    {
        settle();
        return mainWindow->calculatorWindow(QString::fromLatin1(name));
    }
};

TEST_F(BenefitMenusTest, TheMenuItemsOpenTheWindowsAndCascadeTheChildren)
{
    start();
    trigger(mainWindow, "mnuAnnual");
    QMdiSubWindow *annual = frame("frmAnnual");
    ASSERT_TRUE(annual);
    // Puts the annual window at a known spot, so any later change of position shows that opening
    // the car window cascaded the children.
    annual->move(300, 200);
    trigger(mainWindow, "mnuCompCar");
    QMdiSubWindow *car = frame("frmCompCar");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->windowTitle(), "Company Motor Vehicle");
    EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), car);
    EXPECT_NE(annual->pos(), QPoint(300, 200)); // cascaded

    // Moves it back before opening the house window, so the second cascade check does not depend
    // on the first one.
    annual->move(300, 200);
    trigger(mainWindow, "mnuCompHouse");
    QMdiSubWindow *house = frame("frmCompHouse");
    ASSERT_TRUE(house);
    EXPECT_EQ(house->windowTitle(), "Company House");
    EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), house);
    EXPECT_NE(annual->pos(), QPoint(300, 200));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(BenefitMenusTest, ValuesSurviveClosingAndInitialiseAllResetsThem)
{
    start();
    trigger(mainWindow, "mnuCompCar");
    CalculatorWindow *car = window("frmCompCar");
    ASSERT_TRUE(car);
    typeInto(control<NumberEdit>(car, "silgEdit1"), "200000");
    typeInto(control<NumberEdit>(car, "silgEdit3"), "12");
    control<QCheckBox>(car, "Check2")->click();
    // OK closes the frame; the values typed above stay in the module.
    control<QPushButton>(car, "cmdOk")->click();
    EXPECT_FALSE(frame("frmCompCar"));

    trigger(mainWindow, "mnuCompHouse");
    CalculatorWindow *house = window("frmCompHouse");
    ASSERT_TRUE(house);
    typeInto(control<NumberEdit>(house, "silgEdit1"), "120000");
    typeInto(control<NumberEdit>(house, "silgEdit4"), "12");
    control<QCheckBox>(house, "Check2")->click();
    // Closing the frame directly, without OK, must keep the house values just as OK keeps the car
    // values.
    frame("frmCompHouse")->close();

    trigger(mainWindow, "mnuCompCar");
    trigger(mainWindow, "mnuCompHouse");
    car = window("frmCompCar");
    house = window("frmCompHouse");
    ASSERT_TRUE(car && house);
    EXPECT_EQ(control<NumberEdit>(car, "silgEdit1")->text(), "200000");
    EXPECT_TRUE(control<QCheckBox>(car, "Check2")->isChecked());
    // The result shows without Calculate being pressed, so reopening the window worked it out from
    // the held values.
    EXPECT_EQ(control<OutputField>(car, "sidbEdit1(0)")->text(), "41760");
    EXPECT_EQ(control<NumberEdit>(house, "silgEdit1")->text(), "120000");
    EXPECT_TRUE(control<QCheckBox>(house, "Check2")->isChecked());
    EXPECT_EQ(control<OutputField>(house, "sidbEdit1")->text(), "15000");

    // The new-session menu closes both windows and resets the module: the amounts go to 0, and the
    // who-pays settings go to 1, which the windows show as Check1 and Check3 ticked.
    trigger(mainWindow, "mnuNew");
    EXPECT_FALSE(frame("frmCompCar"));
    EXPECT_FALSE(frame("frmCompHouse"));
    EXPECT_EQ(module.CompCarValue, 0);
    EXPECT_EQ(module.CompCarFuelPaidBy, 1);
    EXPECT_EQ(module.HouseFurnishing, 1);
    EXPECT_EQ(module.HouseAmount, 0);
    trigger(mainWindow, "mnuCompCar");
    trigger(mainWindow, "mnuCompHouse");
    car = window("frmCompCar");
    house = window("frmCompHouse");
    ASSERT_TRUE(car && house);
    EXPECT_EQ(control<NumberEdit>(car, "silgEdit1")->text(), "0");
    EXPECT_TRUE(control<QCheckBox>(car, "Check1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(car, "Check3")->isChecked());
    EXPECT_EQ(control<OutputField>(car, "sidbEdit1(0)")->text(), "0");
    EXPECT_EQ(control<NumberEdit>(house, "silgEdit4")->text(), "0");
    EXPECT_TRUE(control<QCheckBox>(house, "Check1")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(house, "Check3")->isChecked());
    EXPECT_EQ(control<OutputField>(house, "sidbEdit1")->text(), "0");
}

TEST_F(BenefitMenusTest, ComingBackToAWindowPutsTheFocusOnItsFirstField)
{
    start();
    // Focus only reaches a widget in the active window, so the main window must be shown active
    // before focusWidget can be compared.
    showActive(mainWindow);
    trigger(mainWindow, "mnuCompCar");
    CalculatorWindow *car = window("frmCompCar");
    ASSERT_TRUE(car);
    // Moves focus off the first field in each window, so the checks below show that reopening from
    // the menu brings it back to silgEdit1.
    control<NumberEdit>(car, "silgEdit3")->setFocus();
    trigger(mainWindow, "mnuCompHouse");
    CalculatorWindow *house = window("frmCompHouse");
    ASSERT_TRUE(house);
    control<NumberEdit>(house, "silgEdit3")->setFocus();
    trigger(mainWindow, "mnuCompCar");
    EXPECT_EQ(QApplication::focusWidget(), control<NumberEdit>(car, "silgEdit1"));
    trigger(mainWindow, "mnuCompHouse");
    EXPECT_EQ(QApplication::focusWidget(), control<NumberEdit>(house, "silgEdit1"));
}

} // namespace
