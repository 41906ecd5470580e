/*
 * Drives the real main window with key strokes and clicks to check that each calculator keeps its
 * focused field across Ctrl+F6, Ctrl+Shift+F6, Ctrl+F4, title clicks and the Window menu. It also
 * checks that print panels open on their name box, that an armed menu title draws highlighted and
 * that Tile lays calculators out without overlap. SetUp starts and activates the main window;
 * TearDown closes any popup still open so it does not catch the next test's keys. Keys always go
 * to whatever holds focus, so each step acts where the user's keyboard would be. The last test
 * calls tilePlaces directly on sizes.
 */
#include "ChildTile.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// The keyboard paths of a user who works in several calculators at once,
// through real key strokes and clicks on the real main window.
class KeyboardPathsTest : public ShellFixture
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

    // Opens the calculator or brings it forward by name, then returns its content widget, or null
    // when no frame carries that name.
    QWidget *calculator(const char *name)
    {
        mainWindow->showCalculator(QString::fromLatin1(name));
        QMdiSubWindow *child = frame(QString::fromLatin1(name));
        return child ? child->widget() : nullptr;
    }

    // Falls back to the active window when nothing has focus, so shortcuts still reach the main
    // window.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : QApplication::activeWindow(), key, modifiers);
    }

    static QString focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    QString activeName() const
    {
        QMdiSubWindow *active = mainWindow->mdiArea()->activeSubWindow();
        return active ? active->widget()->objectName() : QString();
    }

    // Moves the keyboard to the field with Tab, as a user does.
    static void tabTo(QWidget *field)
    {
        // At most 60 Tabs, so a field that Tab never reaches ends the loop and the assertion
        // reports it.
        for (int i = 0; i < 60 && QApplication::focusWidget() != field; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), field);
    }
};

TEST_F(KeyboardPathsTest, CtrlF6AndBackGivesEachCalculatorItsFieldAgain)
{
    QWidget *package = calculator("frmKovraneMon");
    auto *salary = control<QLineEdit>(package, "numNetMonSalReq");
    tabTo(salary);
    QWidget *monthly = calculator("frmMonthly");
    auto *bonus = control<QLineEdit>(monthly, "silgEdit12");
    tabTo(bonus);

    // Ctrl+F6 goes back to the package; the digits must land in its salary field, leaving numAge
    // at "0". Spaces are removed because the field's shown text may group digits.
    key(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(activeName(), "frmKovraneMon");
    EXPECT_EQ(focusName(), "numNetMonSalReq");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15000"));
    EXPECT_EQ(salary->text().remove(' '), "15000");
    EXPECT_EQ(control<QLineEdit>(package, "numAge")->text(), "0");

    key(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(activeName(), "frmMonthly");
    EXPECT_EQ(focusName(), "silgEdit12");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    EXPECT_EQ(bonus->text(), "42");
}

TEST_F(KeyboardPathsTest, AClickOnTheTitleGivesTheFieldBackAndAClickOnAFieldTakesThatField)
{
    QWidget *annual = calculator("frmAnnual");
    tabTo(control<QWidget>(annual, "silgEdit4"));
    QWidget *weekly = calculator("frmWeekly");
    ASSERT_EQ(activeName(), "frmWeekly");
    // Side by side, so a click can reach either title.
    frame("frmWeekly")->move(frame("frmAnnual")->geometry().right() + 10, 0);

    QMdiSubWindow *annualFrame = frame("frmAnnual");
    // Halfway across the frame and halfway between the frame's top and the content's top, which is
    // inside the title bar.
    const QPoint onTitle(annualFrame->width() / 2, annual->geometry().top() / 2);
    QTest::mouseClick(annualFrame, Qt::LeftButton, Qt::NoModifier, onTitle);
    ASSERT_EQ(activeName(), "frmAnnual");
    EXPECT_EQ(focusName(), "silgEdit4");

    auto *hours = control<QLineEdit>(weekly, "silgEdit22");
    // A click in a field of the other window activates it and takes that field rather than the one
    // it last had.
    QTest::mouseClick(hours, Qt::LeftButton);
    ASSERT_EQ(activeName(), "frmWeekly");
    EXPECT_EQ(focusName(), "silgEdit22");
}

TEST_F(KeyboardPathsTest, TheWindowMenuAndClosingTheWindowAboveGiveTheFieldBack)
{
    QWidget *daily = calculator("frmDaily");
    tabTo(control<QWidget>(daily, "sidbEdit4"));
    calculator("frmVtrAnn");
    ASSERT_EQ(activeName(), "frmVtrAnn");

    // Ctrl+F4 closes the active frmVtrAnn, and the daily calculator must get its field back.
    key(Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(activeName(), "frmDaily");
    EXPECT_EQ(focusName(), "sidbEdit4");

    calculator("frmCarAll1");
    auto *windowMenu = mainWindow->findChild<QMenu *>(QStringLiteral("mnuWindow"));
    ASSERT_TRUE(windowMenu);
    // Emitted by hand so whatever fills the menu on opening runs without a popup; the list's first
    // action then leads to frmDaily.
    emit windowMenu->aboutToShow();
    trigger(mainWindow, QStringLiteral("mnuWindowList(0)"));
    ASSERT_EQ(activeName(), "frmDaily");
    EXPECT_EQ(focusName(), "sidbEdit4");
}

TEST_F(KeyboardPathsTest, TheCompanyCarStillStartsAtItsFirstFieldWhenComingBack)
{
    // Its own rule: every activation puts the keyboard on the car value.
    QWidget *car = calculator("frmCompCar");
    // Tab leaves the keyboard on silgEdit3, yet coming back must put it on silgEdit1.
    tabTo(control<QWidget>(car, "silgEdit3"));
    calculator("frmAnnual");
    key(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(activeName(), "frmCompCar");
    EXPECT_EQ(focusName(), "silgEdit1");
}

TEST_F(KeyboardPathsTest, TheTravelAllowancePrintPanelTakesANameWithASpace)
{
    QWidget *travel = calculator("frmCarAll1");
    // Counts presses of the print-to-printer button; Return in the name box must not press it.
    QSignalSpy toPrinter(control<QPushButton>(travel, "cmdPD"), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(control<QWidget>(travel, "Frame1")->isVisible());
    EXPECT_EQ(focusName(), "Text3");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jan de Wet"));
    // Return must neither print nor close the panel, and the typed name keeps its spaces.
    key(Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>(travel, "Text3")->text(), "Jan de Wet");
    EXPECT_EQ(toPrinter.count(), 0);
    EXPECT_TRUE(control<QWidget>(travel, "Frame1")->isVisible());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(KeyboardPathsTest, EveryPrintPanelOpensOnItsNameBox)
{
    for (const char *name : {"frmAnnual", "frmMonthly", "frmWeekly", "frmDaily", "frmKovraneMon", "frmKovraneAnn",
             "frmVtrMon", "frmVtrAnn", "frmCompCar", "frmCarAll1", "frmCarComparison", "frmCompHouse"}) {
        QWidget *window = calculator(name);
        // Each panel must put the keyboard on a writable line edit whose panel is shown; endsWith
        // allows text already in the box, and Cancel closes the panel before the next calculator.
        control<QPushButton>(window, "cmdPrint")->click();
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(box) << name;
        EXPECT_TRUE(box->parentWidget()->isVisible()) << name;
        EXPECT_FALSE(box->isReadOnly()) << name;
        QTest::keyClicks(box, QStringLiteral("A B"));
        EXPECT_TRUE(box->text().endsWith("A B")) << name;
        control<QPushButton>(window, "cmdCancel")->click();
    }
}

TEST_F(KeyboardPathsTest, AnArmedMenuTitleIsHighlightedAsAnOpenOne)
{
    calculator("frmAnnual");
    QMenuBar *bar = mainWindow->menuBar();
    QAction *title = mainWindow->findChild<QAction *>(QStringLiteral("mnuCarCalcs"));
    ASSERT_TRUE(title);
    const QRect place = bar->actionGeometry(title);
    const QColor highlight = bar->palette().color(QPalette::Active, QPalette::Highlight);
    // Counts pixels of the title's rectangle that equal the palette highlight; more than a quarter
    // counts as highlighted, e.g. a 60 by 20 title needs over 300 such pixels.
    auto highlighted = [&] {
        const QImage image = bar->grab(place).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == highlight;
        }
        return count > place.width() * place.height() / 4;
    };
    EXPECT_FALSE(highlighted());

    // Two presses of the same access key move from the first menu with it to the next, leaving
    // that title armed with no popup open.
    key(Qt::Key_C, Qt::AltModifier); // "&Calculate" first
    key(Qt::Key_C, Qt::AltModifier); // then "&Car Calculations", armed
    ASSERT_EQ(bar->activeAction(), title);
    ASSERT_FALSE(QApplication::activePopupWidget());
    EXPECT_TRUE(highlighted());

    key(Qt::Key_Escape);
    EXPECT_FALSE(highlighted());
}

TEST_F(KeyboardPathsTest, TileLaysTheCalculatorsSideBySideWithoutOverlapActiveInFront)
{
    // The active one first, then the others as they were opened.
    const char *const order[] = {"frmMonthly", "frmAnnual", "frmCompCar", "frmCompHouse", "frmDaily"};
    for (const char *name : {"frmAnnual", "frmMonthly", "frmCompCar", "frmCompHouse", "frmDaily"})
        calculator(name);
    mainWindow->mdiArea()->setActiveSubWindow(frame("frmMonthly"));
    // Just room for three in the first row and two in the second.
    QList<QSize> sizes;
    for (const char *name : order)
        sizes.append(frame(QString::fromLatin1(name))->size());
    const QSize room(sizes[0].width() + sizes[1].width() + sizes[2].width() + 2,
        qMax(sizes[0].height(), qMax(sizes[1].height(), sizes[2].height())) + qMax(sizes[3].height(), sizes[4].height())
            + 2);
    // Grows or shrinks the main window by the difference, so the viewport is exactly room.
    mainWindow->resize(mainWindow->size() + room - mainWindow->mdiArea()->viewport()->size());
    ASSERT_EQ(mainWindow->mdiArea()->viewport()->size(), room);
    trigger(mainWindow, QStringLiteral("mnuTile"));

    const QRect area(QPoint(0, 0), room);
    const QList<QMdiSubWindow *> frames = mainWindow->mdiArea()->subWindowList();
    for (QMdiSubWindow *one : frames) {
        const std::string name = one->widget()->objectName().toStdString();
        EXPECT_TRUE(area.contains(one->geometry())) << name;
        // Each frame keeps the size it had; its index in order picks the size recorded for it.
        EXPECT_EQ(one->size(), sizes[std::find(std::begin(order), std::end(order), name) - std::begin(order)])
            << name << " kept its size";
        for (QMdiSubWindow *other : frames) {
            if (one != other) {
                EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                    << name << " over " << other->widget()->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(activeName(), "frmMonthly");
    EXPECT_EQ(frame("frmMonthly")->pos(), QPoint(0, 0));
    EXPECT_FALSE(mainWindow->mdiArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(mainWindow->mdiArea()->verticalScrollBar()->isVisible());
}

TEST(TilePlaces, FillRowsAndKeepEveryWindowInsideASmallArea)
{
    // 700 px holds two 300-wide frames, so the third starts a row at 250, the taller of the first
    // row; the 500-wide fourth cannot fit beside it and goes to 450. With 400 px height the third
    // would end at 450 and moves up to 200, and the fourth moves from 450 to 300.
    const QList<QSize> frames {{300, 200}, {300, 250}, {300, 200}, {500, 100}};
    // Two a row, the third under the taller of the first row.
    EXPECT_EQ(tilePlaces(frames, QSize(700, 1000)), (QList<QPoint> {{0, 0}, {300, 0}, {0, 250}, {0, 450}}));
    // Too low for the last rows: they move up just enough to stay inside.
    EXPECT_EQ(tilePlaces(frames, QSize(700, 400)), (QList<QPoint> {{0, 0}, {300, 0}, {0, 200}, {0, 300}}));
    // Narrower than a window: it stays at the left edge.
    EXPECT_EQ(tilePlaces({{300, 200}}, QSize(200, 100)), (QList<QPoint> {{0, 0}}));
}

} // namespace
