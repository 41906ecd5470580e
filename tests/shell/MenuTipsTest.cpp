/*
 * Checks that every menu title and item carries a status tip, and that the status line shows the
 * tip of whatever the keyboard or pointer is on. The fixture starts the window without the about
 * box and shows it active, so that key presses and popups reach it. Teardown closes any popup left
 * open, so the next test starts with none.
 */
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

class MenuTipsTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        environment.saveViewAbout(false);
        start();
        showActive(mainWindow);
    }
    void TearDown() override
    {
        // Closing one popup can leave another one active, so this loops until none remains.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    QString statusLine() const { return mainWindow->statusBar()->currentMessage(); }
    QMenu *menu(const char *name) const { return control<QMenu>(mainWindow, QString::fromLatin1(name)); }
};

TEST_F(MenuTipsTest, EveryMenuAndItemHasATip)
{
    ASSERT_TRUE(control<QStatusBar>(mainWindow, "statusBar"));
    for (QAction *title : mainWindow->menuBar()->actions()) {
        EXPECT_FALSE(title->statusTip().isEmpty()) << title->text().toStdString();
        // A title with no menu only needs its own tip.
        if (!title->menu())
            continue;
        for (QAction *item : title->menu()->actions()) {
            if (!item->isSeparator()) {
                EXPECT_FALSE(item->statusTip().isEmpty()) << item->text().toStdString();
            }
        }
    }
    const std::pair<const char *, const char *> named[] = {
        {"mnuKvrMon", "Net-to-gross salary package, monthly amounts"},
        {"mnuVtrAnn", "Gross-to-net salary package, annual amounts"},
        {"mnuWeekly", "Tax check for one week's pay, with UIF and skills levy"},
    };
    for (const auto &[name, tip] : named)
        EXPECT_EQ(control<QAction>(mainWindow, QString::fromLatin1(name))->statusTip(), tip);
}

TEST_F(MenuTipsTest, TheStatusBarFollowsTheKeyboardThroughAMenu)
{
    // Alt with the title's letter opens the menu with its first item current, so that item's tip
    // shows at once. Down then moves to the second item.
    QTest::keyClick(mainWindow, Qt::Key_K, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), menu("mnuKvr"));
    EXPECT_EQ(statusLine(), "Net-to-gross salary package, monthly amounts");
    QTest::keyClick(menu("mnuKvr"), Qt::Key_Down);
    EXPECT_EQ(statusLine(), "Net-to-gross salary package, annual amounts");
}

TEST_F(MenuTipsTest, TheStatusBarFollowsThePointer)
{
    QMenu *checks = menu("mnuMirrowen");
    mainWindow->menuBar()->setActiveAction(checks->menuAction());
    ASSERT_EQ(QApplication::activePopupWidget(), checks);
    QAction *daily = control<QAction>(mainWindow, "mnuDaily");
    QTest::mouseMove(checks, checks->actionGeometry(daily).center());
    EXPECT_EQ(statusLine(), "Tax check for one day's pay, with UIF and skills levy");

    // Closes the open menu so the bar's own hover is tested with no popup in the way. The
    // framework calls TearDown again later, when the loop finds nothing to close.
    TearDown();
    QMenuBar *bar = mainWindow->menuBar();
    const QPoint overHouse = bar->actionGeometry(control<QAction>(mainWindow, "mnuCompHouse")).center();
    // Sent straight to the bar, with its global position mapped by the bar itself, so the hover
    // over an action that has no submenu is seen without opening anything.
    QMouseEvent move(
        QEvent::MouseMove, overHouse, bar->mapToGlobal(overHouse), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    EXPECT_EQ(statusLine(), "Taxable value of a company house fringe benefit");
}

} // namespace
