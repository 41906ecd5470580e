/*
 * Covers the monthly, weekly and daily calculators opened from the Mirrowens menu. Each one
 * becomes active, filled from a Settings.mdb made in the application folder, without moving the
 * frames already open. Choosing an open calculator again keeps the same window and its inputs
 * until mnuNew closes it. Without the file, a single message names the path, and the calculator
 * still opens with a zero limit.
 */
#include "CalculatorWindow.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "SettingsAccess.h"
#include "SettingsFile.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CheckMenusTest : public ShellFixture
{
protected:
    QString settingsPath() const { return applicationFolder.filePath(QStringLiteral("Settings.mdb")); }
};

TEST_F(CheckMenusTest, TheMirrowensMenuOpensTheThreeChecksWithoutRearrangingTheOthers)
{
    // The store must exist before start(), so that the calculators read their limits from it.
    SettingsFile::make(settingsPath());
    start();
    trigger(mainWindow, "mnuAnnual");
    QMdiSubWindow *annual = frame("frmAnnual");
    ASSERT_TRUE(annual);
    // The annual frame is placed at a known point, so the final position check proves that opening
    // the three checks did not cascade it.
    annual->move(40, 30);
    const std::pair<const char *, const char *> items[]
        = {{"mnuMonthly", "frmMonthly"}, {"mnuWeekly", "frmWeekly"}, {"mnuDaily", "frmDaily"}};
    for (const auto &[item, windowName] : items) {
        trigger(mainWindow, item);
        QMdiSubWindow *check = frame(windowName);
        ASSERT_TRUE(check) << windowName;
        EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), check);
        // "8099" must come from the made settings file; the missing-file test shows "0" in its
        // place.
        EXPECT_EQ(control<NumberEdit>(check->widget(), "numUIFLimit")->text(), "8099");
        EXPECT_EQ(control<OutputField>(check->widget(), "numMAns1")->text(), "0.00");
    }
    EXPECT_EQ(annual->pos(), QPoint(40, 30));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CheckMenusTest, ChoosingAnOpenCheckAgainKeepsItsValuesAndInitialiseAllClosesIt)
{
    SettingsFile::make(settingsPath());
    start();
    trigger(mainWindow, "mnuWeekly");
    CalculatorWindow *weekly = mainWindow->calculatorWindow("frmWeekly");
    ASSERT_TRUE(weekly);
    typeInto(control<NumberEdit>(weekly, "sidbEdit2"), "2000");
    control<QPushButton>(weekly, "cmdCalculate")->click();
    trigger(mainWindow, "mnuWeekly");
    // Comparing pointers proves the menu item reused the open window instead of building a new
    // one.
    EXPECT_EQ(mainWindow->calculatorWindow("frmWeekly"), weekly);
    EXPECT_EQ(control<NumberEdit>(weekly, "sidbEdit2")->text(), "2000");
    trigger(mainWindow, "mnuNew");
    EXPECT_FALSE(frame("frmWeekly"));
    trigger(mainWindow, "mnuWeekly");
    ASSERT_TRUE(frame("frmWeekly"));
    // After mnuNew the reopened window starts from "0.00" and not from the earlier "2000".
    EXPECT_EQ(control<NumberEdit>(frame("frmWeekly")->widget(), "sidbEdit2")->text(), "0.00");
}

TEST_F(CheckMenusTest, WithoutASettingsStoreTheCheckSaysSoAndStillOpens)
{
    start();
    trigger(mainWindow, "mnuMonthly");
    ASSERT_TRUE(frame("frmMonthly"));
    // Exactly one message is shown, and the window opens anyway. startsWith is used because the
    // text goes on after the first line.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.last().text.startsWith(
        "The settings could not be read from " + settingsPath() + ": the file does not exist.\n"))
        << messages.last().text.toStdString();
    EXPECT_EQ(control<NumberEdit>(frame("frmMonthly")->widget(), "numUIFLimit")->text(), "0");
}

} // namespace
