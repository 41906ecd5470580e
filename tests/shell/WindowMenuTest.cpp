/*
 * Checks the Window menu: its place and letter on the menu bar, its list of open calculators with
 * the active one checked, cycling through them with Ctrl+F6 and Ctrl+Shift+F6, and where cascading
 * puts the windows. The listing helper opens the menu through the bar, reads the items by
 * object-name prefix and closes the popup again, so one test can call it several times. A last
 * test checks cascadePlaces directly on plain sizes.
 */
#include "ChildCascade.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QMenu>
#include <QMenuBar>

namespace {

class WindowMenuTest : public ShellFixture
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
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    QMdiArea *area() const { return mainWindow->mdiArea(); }
    // Empty when no subwindow is active; otherwise the object name of the calculator widget inside
    // the active frame.
    QString activeName() const
    {
        QMdiSubWindow *active = area()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }

    // The listed windows as the menu shows them when it opens, with a * on
    // the checked one.
    QStringList listed()
    {
        QMenu *menu = control<QMenu>(mainWindow, "mnuWindow");
        // The items are read only after the bar has opened the menu, and the popup is closed again
        // before returning so the next call can open it afresh.
        mainWindow->menuBar()->setActiveAction(menu->menuAction());
        QStringList items;
        for (QAction *item : menu->actions()) {
            if (item->objectName().startsWith(QLatin1String("mnuWindowList")))
                items << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
        }
        TearDown();
        return items;
    }
};

TEST_F(WindowMenuTest, StandsBeforeHelpWithALetterOfItsOwn)
{
    QStringList titles;
    QList<int> letters;
    for (QAction *title : mainWindow->menuBar()->actions()) {
        titles << title->objectName();
        // The Window title itself is left out, so the check is that no other title uses its
        // letter.
        if (title->objectName() != QLatin1String("mnuWindow"))
            letters << QKeySequence::mnemonic(title->text())[0].key();
    }
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles.mid(titles.size() - 2), QStringList({"mnuWindow", "mnuHelp"}));
    EXPECT_EQ(control<QMenu>(mainWindow, "mnuWindow")->title(), "&Window");
    EXPECT_FALSE(letters.contains(Qt::Key_W));

    QTest::keyClick(mainWindow, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), control<QMenu>(mainWindow, "mnuWindow"));
}

TEST_F(WindowMenuTest, ListsTheOpenCalculatorsWithTheActiveOneChecked)
{
    EXPECT_TRUE(listed().isEmpty());
    mainWindow->showCalculator(QStringLiteral("frmAnnual"));
    mainWindow->showCalculator(QStringLiteral("frmCompCar"));
    mainWindow->showCalculator(QStringLiteral("frmKovraneMon"));
    const QString annual = frame(QStringLiteral("frmAnnual"))->windowTitle();
    const QString car = frame(QStringLiteral("frmCompCar"))->windowTitle();
    const QString kovrane = frame(QStringLiteral("frmKovraneMon"))->windowTitle();
    // Items are numbered in the order the windows were opened, and the last one opened is the
    // active, checked one.
    EXPECT_EQ(listed(), QStringList({"&1 " + annual, "&2 " + car, "&3 " + kovrane + " *"}));

    // Choosing the first item activates that calculator and moves the check to it.
    trigger(mainWindow, QStringLiteral("mnuWindowList(0)"));
    EXPECT_EQ(activeName(), "frmAnnual");
    EXPECT_EQ(listed(), QStringList({"&1 " + annual + " *", "&2 " + car, "&3 " + kovrane}));

    // Closing a frame drops it from the list, leaving two of the three.
    frame(QStringLiteral("frmCompCar"))->close();
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(WindowMenuTest, CtrlF6AndCtrlShiftF6GoRoundTheOpenCalculators)
{
    for (const char *name : {"frmAnnual", "frmMonthly", "frmWeekly"})
        mainWindow->showCalculator(QString::fromLatin1(name));
    // The last calculator opened is active, so the cycle starts there.
    ASSERT_EQ(activeName(), "frmWeekly");
    QStringList forward;
    for (int i = 0; i < 3; ++i) {
        // Sent to whatever has focus, as a user's key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
        forward << activeName();
    }
    // Three presses visit three different windows and come back to the starting one. The order in
    // between is not fixed here.
    EXPECT_EQ(forward.size(), 3);
    EXPECT_EQ(forward.last(), "frmWeekly");
    EXPECT_EQ(QSet<QString>(forward.begin(), forward.end()).size(), 3);
    // One step forward and then one step back returns to the same window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(activeName(), "frmWeekly");
    // The keyboard goes with the window.
    EXPECT_TRUE(area()->activeSubWindow()->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(WindowMenuTest, CascadeKeepsEveryTitleBarInSightAndEveryWindowInside)
{
    const char *names[] = {"frmAnnual", "frmKovraneMon", "frmKovraneAnn", "frmVtrMon", "frmVtrAnn", "frmCompCar"};
    for (const char *name : names)
        mainWindow->showCalculator(QString::fromLatin1(name));
    mainWindow->showCalculator(QStringLiteral("frmKovraneAnn")); // to the front again: cascades
    ASSERT_EQ(activeName(), "frmKovraneAnn");

    // Stacking order runs from bottom to top, so the last entry is the frontmost window.
    const QList<QMdiSubWindow *> pile = area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(pile.size(), 6);
    EXPECT_EQ(pile.last()->widget()->objectName(), "frmKovraneAnn"); // the active one on top
    const QRect inside = area()->viewport()->rect();
    for (qsizetype i = 0; i < pile.size(); ++i) {
        const QMdiSubWindow *window = pile[i];
        SCOPED_TRACE(window->widget()->objectName().toStdString());
        EXPECT_TRUE(inside.contains(window->geometry()))
            << "at " << window->y() << " of height " << window->height() << " in " << inside.height();
        // The title's first letters show: no window above covers them.
        const int titleBar = window->widget()->geometry().top();
        const QRect titleStart(window->x(), window->y(), 80, titleBar);
        for (qsizetype above = i + 1; above < pile.size(); ++above)
            EXPECT_FALSE(pile[above]->geometry().intersects(titleStart))
                << "covered by " << pile[above]->widget()->objectName().toStdString();
    }
}

TEST(CascadePlaces, EachWindowOneTitleBarFurtherAndStartingAgainAtTheBottom)
{
    // Four equal frames with a step of 25. In the 240-high area, the third frame at 50 would reach
    // 250. In the 310-wide area, the second frame is held at x 10, because 310 minus 300 leaves
    // only that much room.
    const QList<QSize> frames = {{300, 200}, {300, 200}, {300, 200}, {300, 200}};
    EXPECT_EQ(cascadePlaces(frames, {1000, 800}, 25), (QList<QPoint> {{0, 0}, {25, 25}, {50, 50}, {75, 75}}));
    // 50 + 200 would pass 240: the third starts a pile of its own at the
    // top, clear of the start of the first two title bars.
    EXPECT_EQ(cascadePlaces(frames, {1000, 240}, 25), (QList<QPoint> {{0, 0}, {25, 25}, {125, 0}, {150, 25}}));
    // Never past the right edge while the area is wide enough.
    EXPECT_EQ(cascadePlaces({{300, 200}, {300, 200}}, {310, 800}, 25), (QList<QPoint> {{0, 0}, {10, 25}}));
}

} // namespace
