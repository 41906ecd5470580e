/*
 * Drives Alt+letter access keys on the real main window and checks where the keyboard ends up:
 * which control has the focus, which menu bar title is highlighted, and whether a menu popped up.
 * The fixture starts the shell and opens calculators as MDI children. Its helpers read each
 * outcome back by object name, with an empty string meaning "none". When a letter belongs to
 * several targets, each press moves to the next one without acting, and Space or Return then acts.
 * A derived fixture opens four calculators at once so that letters are shared widely. TearDown
 * closes any popups left open, and tests also call it mid-way to reset between cases.
 */
#include "CalculatorWindow.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// Alt+letter through the real key path (shortcut override, shortcut map,
// key press) on the real main window and its children.
class AccessKeysTest : public ShellFixture
{
protected:
    // Saves the about-box setting as off before start(), because start() reads it. With the
    // setting on, frmAbout opens with its OK button focused (see the about-box test), and that
    // would change where every key lands.
    void startWithoutAboutBox()
    {
        environment.saveViewAbout(false);
        start();
        showActive(mainWindow);
    }
    void TearDown() override
    {
        // activePopupWidget returns the topmost popup, so this loop closes nested submenus one
        // level at a time until no popup is left.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Presses the key where the keyboard focus is, as the keyboard would.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        // The key goes to the focus widget, because Qt looks up shortcuts from the focused
        // widget's context. The active window is used only when nothing has the focus.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : QApplication::activeWindow(), key, modifiers);
    }

    // The name of the menu that is open, or empty.
    static QString openMenu()
    {
        // For an open QMenu this is the menu's object name, such as "mnuVtr". Tests compare it
        // with "" to mean no menu is open.
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup->objectName() : QString();
    }

    // The menu title the menu bar's keyboard rests on without opening it,
    // or empty.
    QString highlightedTitle() const
    {
        QMenuBar *bar = mainWindow->menuBar();
        // A title counts as highlighted only while the bar holds the focus and no popup is open.
        // This separates "resting on mnuCarCalcs" from "mnuCarCalcs opened".
        return bar->hasFocus() && bar->activeAction() && !QApplication::activePopupWidget()
            ? bar->activeAction()->objectName()
            : QString();
    }

    static QString focusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }

    // Returns the widget inside the named MDI frame, or null when no frame appeared. Callers
    // assert on that null.
    QWidget *calculator(const char *name)
    {
        mainWindow->showCalculator(QString::fromLatin1(name));
        QMdiSubWindow *child = frame(QString::fromLatin1(name));
        return child ? child->widget() : nullptr;
    }
};

// Alt+C belongs both to the calculator's button and to a menu title. The three presses go button,
// then title, then back to the button, and the clicked spy stays at 0 until Space.
TEST_F(AccessKeysTest, ALetterSharedByAButtonAndAMenuMovesTheFocusBetweenThemInTurn)
{
    startWithoutAboutBox();
    QWidget *annual = calculator("frmAnnual");
    ASSERT_TRUE(annual);
    ASSERT_TRUE(annual->isAncestorOf(QApplication::focusWidget()));
    QSignalSpy calculate(control<QPushButton>(annual, "cmdCalculate"), &QPushButton::clicked);
    key(Qt::Key_C); // "&Calculate" and "&Car Calculations"
    EXPECT_EQ(focusName(), "cmdCalculate");
    EXPECT_EQ(openMenu(), "");
    key(Qt::Key_C);
    EXPECT_EQ(highlightedTitle(), "mnuCarCalcs");
    EXPECT_EQ(openMenu(), "");
    key(Qt::Key_C);
    EXPECT_EQ(focusName(), "cmdCalculate");
    EXPECT_EQ(highlightedTitle(), "");
    EXPECT_EQ(calculate.count(), 0);
    key(Qt::Key_Space, Qt::NoModifier); // now it acts
    EXPECT_EQ(calculate.count(), 1);

    // A letter with a single target acts at once: here it shows the print panel instead of moving
    // the focus.
    key(Qt::Key_P); // "&Print" is the letter's only target
    EXPECT_TRUE(control<QWidget>(annual, "fraPrint")->isVisible());
    EXPECT_EQ(openMenu(), "");

    // While the print panel is up, its own controls win the letter over the calculator's buttons
    // of the same letter. Return then presses Cancel, which hides the panel without a calculation.
    key(Qt::Key_C); // in the print panel: its "&Cancel", not the window's "&Calculate"
    EXPECT_EQ(focusName(), "cmdCancel");
    key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(control<QWidget>(annual, "fraPrint")->isVisible());
    EXPECT_EQ(calculate.count(), 1);

    key(Qt::Key_O); // "&OK" and "Vant&orel": the window stays
    EXPECT_EQ(focusName(), "cmdOk");
    EXPECT_TRUE(frame("frmAnnual"));
    EXPECT_EQ(openMenu(), "");
}

// With no calculator open, no control competes for these letters, so each press opens its menu
// directly. TearDown closes that menu before the next letter.
TEST_F(AccessKeysTest, WithNoCalculatorActiveTheSameLettersOpenTheMenus)
{
    startWithoutAboutBox();
    const std::pair<Qt::Key, const char *> cases[]
        = {{Qt::Key_O, "mnuVtr"}, {Qt::Key_C, "mnuCarCalcs"}, {Qt::Key_K, "mnuKvr"}, {Qt::Key_H, "mnuHelp"}};
    for (const auto &[letter, menu] : cases) {
        key(letter);
        EXPECT_EQ(openMenu(), menu);
        TearDown();
    }
}

// Even with a calculator active, a letter none of its controls uses goes straight to the menu and
// opens it.
TEST_F(AccessKeysTest, ALetterTheCalculatorDoesNotUseStillOpensItsMenu)
{
    startWithoutAboutBox();
    ASSERT_TRUE(calculator("frmAnnual"));
    key(Qt::Key_K);
    EXPECT_EQ(openMenu(), "mnuKvr");
}

// Escape inside the print panel only hides the panel. The MDI frame around the calculator must
// survive.
TEST_F(AccessKeysTest, EscapeInThePrintPanelOfACalculatorInTheMainWindowCancels)
{
    startWithoutAboutBox();
    QWidget *annual = calculator("frmAnnual");
    key(Qt::Key_P);
    auto *panel = control<QWidget>(annual, "fraPrint");
    ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(frame("frmAnnual"));
}

// Clicking cmdPrint must leave the focus inside the panel. The asserted precondition guarantees
// that the A and E keys are resolved against the panel's radio buttons.
TEST_F(AccessKeysTest, ThePrintPanelsLanguageKeysChooseTheLanguage)
{
    startWithoutAboutBox();
    QWidget *annual = calculator("frmAnnual");
    control<QPushButton>(annual, "cmdPrint")->click();
    ASSERT_TRUE(control<QWidget>(annual, "fraPrint")->isAncestorOf(QApplication::focusWidget()));
    key(Qt::Key_A);
    EXPECT_TRUE(control<QRadioButton>(annual, "Option2")->isChecked());
    key(Qt::Key_E);
    EXPECT_TRUE(control<QRadioButton>(annual, "Option1")->isChecked());
    EXPECT_EQ(openMenu(), "");
}

// The calculator's "&Settings" shows the Frame3 panel and moves the focus into it.
TEST_F(AccessKeysTest, TheSetupPanelsOkTakesItsTurnAndTheDisabledButtonsLeaveTheirLettersToTheMenus)
{
    startWithoutAboutBox();
    QWidget *monthly = calculator("frmMonthly");
    ASSERT_TRUE(monthly);
    key(Qt::Key_S); // "&Settings"
    auto *panel = control<QGroupBox>(monthly, "Frame3");
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));

    // A disabled button takes no turn, so the menu sharing the letter opens at once. The two
    // Escapes then back out of the menu, and the frame must still exist afterwards.
    key(Qt::Key_O); // the window's "&OK" is disabled while the panel is up
    EXPECT_EQ(openMenu(), "mnuVtr");
    key(Qt::Key_Escape, Qt::NoModifier);
    key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(frame("frmMonthly"));

    // K is shared by the panel's "O&K" and a menu title, so the first press only focuses the
    // button. Return then presses it, which hides the panel.
    key(Qt::Key_K); // "O&K" and "&Kovrane"
    ASSERT_TRUE(panel->isVisible());
    auto *ok = qobject_cast<QPushButton *>(QApplication::focusWidget());
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->text(), "O&K");
    key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(openMenu(), "");
}

// The about box is shown at start with Command1 focused. Since its own target already has the
// focus, the first Alt+O moves on to the title, and the second comes back to Command1 without
// closing the box. Only Return closes it.
TEST_F(AccessKeysTest, TheAboutBoxsOkSharesItsKeyWithAMenuAndClosesOnlyWhenPressed)
{
    environment.saveViewAbout(true);
    start();
    showActive(mainWindow);
    ASSERT_TRUE(frame("frmAbout"));
    ASSERT_EQ(focusName(), "Command1");
    key(Qt::Key_O); // its "&OK" has the focus already: the turn passes to "Vant&orel"
    EXPECT_EQ(highlightedTitle(), "mnuVtr");
    key(Qt::Key_O);
    EXPECT_EQ(focusName(), "Command1");
    EXPECT_TRUE(frame("frmAbout"));
    key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(frame("frmAbout"));
    EXPECT_EQ(openMenu(), "");
}

// Alt alone only highlights the first title, mnuFile, while F10 opens it as a popup. The test
// covers both, with an Escape and TearDown in between to reset.
TEST_F(AccessKeysTest, AltAloneAndF10StillReachTheMenuBar)
{
    startWithoutAboutBox();
    ASSERT_TRUE(calculator("frmAnnual"));
    QMenuBar *bar = mainWindow->menuBar();
    key(Qt::Key_Alt, Qt::NoModifier);
    ASSERT_TRUE(bar->activeAction());
    EXPECT_EQ(bar->activeAction()->objectName(), "mnuFile");
    key(Qt::Key_Escape, Qt::NoModifier);
    TearDown();

    ASSERT_TRUE(calculator("frmAnnual"));
    key(Qt::Key_F10, Qt::NoModifier);
    EXPECT_EQ(openMenu(), "mnuFile");
}

} // namespace

namespace {

// The key strokes of the report: with several calculators open, none of them
// may press a button, tick a box or close a window while a menu title shares
// its letter.
class SharedLettersTest : public AccessKeysTest
{
protected:
    // Four calculators are opened so that their access letters overlap with each other and with
    // the menu titles. An ASSERT failure here ends SetUp early.
    void SetUp() override
    {
        startWithoutAboutBox();
        for (const char *name : {"frmKovraneAnn", "frmVtrAnn", "frmCompCar", "frmCompHouse"})
            ASSERT_TRUE(calculator(name));
    }

    // The ticks of every box of the window, in order.
    static std::vector<bool> ticks(const QWidget *window)
    {
        // Collects the boxes in findChildren order. Comparing two snapshots is valid only because
        // the window's widget tree does not change between them.
        std::vector<bool> ticked;
        for (const QCheckBox *box : window->findChildren<QCheckBox *>())
            ticked.push_back(box->isChecked());
        return ticked;
    }
};

// Each case reactivates its window through calculator(), then checks that one press moved the
// focus to the expected control and did nothing else. The frame must stay open, no box may change
// its tick, cmdCalculate must not fire, and no menu may open.
TEST_F(SharedLettersTest, TheFirstPressOnlyMovesTheFocusToTheCalculatorsControl)
{
    struct Case
    {
        const char *window;
        Qt::Key letter;
        const char *control;
    };
    const Case cases[] = {
        {"frmVtrAnn", Qt::Key_O, "cmdOk"},
        {"frmVtrAnn", Qt::Key_C, "cmdCalculate"},
        {"frmCompCar", Qt::Key_O, "cmdOk"},
        {"frmCompCar", Qt::Key_C, "cmdCalculate"},
        {"frmCompCar", Qt::Key_M, "Check2"}, // "E&mployee"
        {"frmCompHouse", Qt::Key_F, "Check2"}, // "&Furnished"
        {"frmCompHouse", Qt::Key_M, "Check4"}, // "E&mployer"
        {"frmCompHouse", Qt::Key_C, "cmdCalculate"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.control);
        // This window was already opened by SetUp. The next assertion requires that calling
        // calculator() again leaves the keyboard focus inside it.
        QWidget *window = calculator(c.window);
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
        const std::vector<bool> before = ticks(window);
        QSignalSpy calculate(control<QPushButton>(window, "cmdCalculate"), &QPushButton::clicked);
        key(c.letter);
        EXPECT_TRUE(frame(QString::fromLatin1(c.window)));
        EXPECT_EQ(focusName(), c.control);
        EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(ticks(window), before);
        EXPECT_EQ(calculate.count(), 0);
        EXPECT_EQ(openMenu(), "");
    }
}

// M is shared by frmCompHouse's Check4 and three menu titles. Five presses visit all four targets
// and land on Check4 again, without ticking a box, starting anything or changing the active frame.
TEST_F(SharedLettersTest, ALetterOfAControlAndThreeMenuTitlesGoesRoundAllFourAndOpensNothing)
{
    QWidget *house = calculator("frmCompHouse");
    const std::vector<bool> before = ticks(house);
    const char *turns[] = {"Check4", "mnuMirrowen", "mnuCompHouse", "mnuMSCalculator", "Check4"};
    for (const char *expected : turns) {
        key(Qt::Key_M);
        // The "mnu" prefix of the expected name decides the check: a menu title is compared with
        // the highlighted title, and a control with the focus widget.
        const bool onMenuBar = QString::fromLatin1(expected).startsWith(QLatin1String("mnu"));
        EXPECT_EQ(onMenuBar ? highlightedTitle() : focusName(), expected);
        EXPECT_EQ(openMenu(), "");
    }
    EXPECT_EQ(ticks(house), before);
    EXPECT_TRUE(environment.started.empty());
    EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), frame("frmCompHouse"));

    // Once the box holds the focus, Space toggles it. The tick snapshot then differs from the one
    // taken at the start.
    key(Qt::Key_Space, Qt::NoModifier); // the box acts once it is chosen
    EXPECT_NE(ticks(house), before);
}

// Starts from an empty MDI area, where M is shared only by menu titles. Return on the highlighted
// mnuCompHouse title opens the frmCompHouse window and starts nothing.
TEST_F(SharedLettersTest, AMenuTitleReachedInTurnOpensWithEnter)
{
    mainWindow->mdiArea()->closeAllSubWindows();
    settle();
    mainWindow->activateWindow();
    key(Qt::Key_M);
    EXPECT_EQ(highlightedTitle(), "mnuMirrowen");
    key(Qt::Key_M);
    EXPECT_EQ(highlightedTitle(), "mnuCompHouse");
    EXPECT_FALSE(frame("frmCompHouse"));
    key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(frame("frmCompHouse"));
    EXPECT_TRUE(environment.started.empty());

    key(Qt::Key_Escape, Qt::NoModifier);
    key(Qt::Key_M); // from the house's "E&mployer" round to "&Mirrowens"
    key(Qt::Key_M);
    ASSERT_EQ(highlightedTitle(), "mnuMirrowen");
    // Down on a highlighted title opens that title's menu as a popup.
    key(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(openMenu(), "mnuMirrowen");
}

TEST_F(SharedLettersTest, NoAccessKeyClosesAFilledInWindow)
{
    messages.answer = false; // no preview in place of the missing printer
    // For each window, the test types into the focused field and then presses Alt with every
    // letter A to Z. No press may close the window.
    for (const char *name : {"frmVtrAnn", "frmCompCar", "frmCompHouse"}) {
        SCOPED_TRACE(name);
        QWidget *window = calculator(name);
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(field);
        typeInto(field, QStringLiteral("12345"));
        const QString typed = field->text();
        // Qt::Key_A to Qt::Key_Z are consecutive and equal to the ASCII capitals, so char(letter)
        // prints 'A' to 'Z'.
        for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) {
            key(static_cast<Qt::Key>(letter));
            TearDown(); // whatever menu opened goes again
            ASSERT_TRUE(frame(QString::fromLatin1(name))) << "Alt+" << char(letter) << " closed it";
            // A letter may have opened or activated another window, so the checked frame is made
            // active again before the next letter.
            mainWindow->mdiArea()->setActiveSubWindow(frame(QString::fromLatin1(name)));
        }
        // Spaces are stripped from both texts, so a grouped display such as "12 345" still equals
        // the typed "12345".
        EXPECT_EQ(field->text().remove(' '), QString(typed).remove(' '));
        EXPECT_EQ(control<QWidget>(window, field->objectName())->isVisible(), true);
    }
}

} // namespace
