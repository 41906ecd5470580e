/*
 * Tests the main window's menus for the four salary package windows, started through ShellFixture
 * with a fresh settings file. Each menu item must open its window as the active one, showing the
 * installed settings and no results. The windows must cascade inside the MDI area, and the mnuNew
 * item must close an open package window so that the next one opened starts from zero.
 */
#include "NumberEdit.h"
#include "OutputField.h"
#include "SettingsFile.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class PackageMenusTest : public ShellFixture
{
protected:
    // The settings file is made before start is called, so the windows read its installed values,
    // such as a UIF limit of 8099.
    PackageMenusTest() { SettingsFile::make(applicationFolder.filePath(QStringLiteral("Settings.mdb"))); }
};

TEST_F(PackageMenusTest, KovraneAndVantorelMenusOpenTheFourWindowsInCascade)
{
    start();
    const std::pair<const char *, const char *> items[] = {{"mnuKvrMon", "frmKovraneMon"},
        {"mnuKvrAnn", "frmKovraneAnn"}, {"mnuVtrMon", "frmVtrMon"}, {"mnuVtrAnn", "frmVtrAnn"}};
    for (const auto &[item, windowName] : items) {
        trigger(mainWindow, item);
        QMdiSubWindow *window = frame(windowName);
        ASSERT_TRUE(window) << windowName;
        EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), window);
        // The settings as installed, nothing calculated.
        EXPECT_EQ(control<NumberEdit>(window->widget(), "numUIFLimit")->text(), "8099");
        EXPECT_EQ(control<OutputField>(window->widget(), "numTotCostComp")->text(), "0.00");
    }
    // Cascaded: each later window stands further right, and all of them
    // inside the main window (a pile too tall for it starts again at the top).
    const QPoint first = frame("frmKovraneMon")->pos();
    const QPoint last = frame("frmVtrAnn")->pos();
    EXPECT_GT(last.x(), first.x());
    for (const auto &[item, windowName] : items)
        EXPECT_TRUE(mainWindow->mdiArea()->viewport()->rect().contains(frame(windowName)->geometry())) << windowName;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PackageMenusTest, InitialiseAllClosesAPackageWindowAndItReopensEmpty)
{
    start();
    trigger(mainWindow, "mnuVtrMon");
    ASSERT_TRUE(frame("frmVtrMon"));
    QWidget *window = frame("frmVtrMon")->widget();
    typeInto(control<NumberEdit>(window, "numNetMonSalReq"), "20000");
    control<QPushButton>(window, "cmdCalculate")->click();
    // A real result is produced first, so the zeros after reopening show that the window was made
    // anew and not merely shown again.
    EXPECT_NE(control<OutputField>(window, "numGrossSal")->text(), "0.00");
    trigger(mainWindow, "mnuNew");
    EXPECT_FALSE(frame("frmVtrMon"));
    trigger(mainWindow, "mnuVtrMon");
    ASSERT_TRUE(frame("frmVtrMon"));
    window = frame("frmVtrMon")->widget();
    EXPECT_EQ(control<NumberEdit>(window, "numNetMonSalReq")->text(), "0.00");
    EXPECT_EQ(control<OutputField>(window, "numGrossSal")->text(), "0.00");
}

} // namespace
