/*
 * Tests the shell's start-up boxes: the about box with its "do not display again" check box, and
 * the F1 help hint. A tick in the box is the inverse of the stored viewAbout preference. It is
 * saved when the about box closes by OK, by its close box or by closing the main window, and it
 * decides whether the next start() shows the box. The hint appears when the clock's minute is a
 * multiple of five. The fixture's check() and clickOk() reach the about box's controls.
 */
#include "ShellFixture.h"
#include "VersionText.h"
#include "WidgetDriver.h"
#include "frmF1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class AboutBoxTest : public ShellFixture
{
protected:
    QCheckBox *check() const { return control<QCheckBox>(frame("frmAbout")->widget(), "Check1"); }
    void clickOk() const { control<QPushButton>(frame("frmAbout")->widget(), "Command1")->click(); }
};

TEST(VersionTextTest, WritesMinorInTwoDigitsAndRevisionInThree)
{
    // The minor number is padded to at least two digits and the revision to at least three. Wider
    // values such as 123 and 4567 are kept whole.
    const struct
    {
        int major, minor, revision;
        const char *text;
    } cases[] = {
        {1, 0, 0, "Version: 1.00.000"},
        {2, 5, 7, "Version: 2.05.007"},
        {3, 12, 45, "Version: 3.12.045"},
        {10, 123, 4567, "Version: 10.123.4567"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(versionText(c.major, c.minor, c.revision), c.text);
}

TEST_F(AboutBoxTest, FirstStartShowsTheAboutBoxCentredAQuarterDown)
{
    start();
    QMdiSubWindow *about = frame("frmAbout");
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), "About Kovrane 2004...");
    EXPECT_EQ(
        about->pos(), QPoint((mainWindow->width() - about->width()) / 2, (mainWindow->height() - about->height()) / 4));
    EXPECT_EQ(control<QLabel>(about->widget(), "Label1(3)")->text(), "Version: 1.00.000");
    EXPECT_EQ(check()->text(), "Do not display this message again on start up");
    EXPECT_FALSE(check()->isChecked());
    EXPECT_EQ(control<QPushButton>(about->widget(), "Command1")->text(), "&OK");
    // Fixed border, no minimise or maximise button.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutBoxTest, TickingTheBoxAndClosingMeansTheNextStartShowsNoAboutBox)
{
    start();
    check()->click();
    clickOk();
    EXPECT_FALSE(frame("frmAbout"));
    EXPECT_FALSE(environment.store()->viewAbout());
    start();
    EXPECT_FALSE(frame("frmAbout"));
    // With the preference off, and no hint at the fixture's default time, the start opens no
    // sub-window at all.
    EXPECT_TRUE(mainWindow->mdiArea()->subWindowList().isEmpty());
}

TEST_F(AboutBoxTest, TheCheckBoxDecidesAcrossCloseAndNewStart)
{
    // The stored preference before; the clicks on the box; the preference
    // after OK, and whether the next start shows the about box.
    const struct
    {
        bool before;
        int clicks;
        bool after;
    } cases[] = {
        {true, 0, true},
        {true, 1, false},
        {true, 2, true},
        {false, 0, false},
        {false, 1, true},
        {false, 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before << ", clicks " << c.clicks);
        environment.saveViewAbout(c.before);
        start();
        // Opened from the menu because a start with the preference off shows no about box.
        trigger(mainWindow, "mnuAbout");
        EXPECT_EQ(check()->isChecked(), !c.before);
        for (int i = 0; i < c.clicks; ++i)
            check()->click();
        clickOk();
        EXPECT_EQ(environment.store()->viewAbout(), c.after);
        start();
        EXPECT_EQ(frame("frmAbout") != nullptr, c.after);
    }
}

TEST_F(AboutBoxTest, ItsCloseBoxSavesToo)
{
    start();
    check()->click();
    frame("frmAbout")->close();
    // Ticked and closed by the close box, the box still saves false.
    EXPECT_FALSE(environment.store()->viewAbout());
}

TEST_F(AboutBoxTest, ClosingTheMainWindowWithTheAboutBoxOpenSaves)
{
    start();
    check()->click();
    mainWindow->close();
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_FALSE(environment.store()->viewAbout());
}

TEST_F(AboutBoxTest, APreferenceThatCannotBeSavedIsReportedAndTheAboutBoxStillCloses)
{
    // A folder where the settings file should be: nothing can be written.
    ASSERT_TRUE(QDir().mkpath(environment.settingsFile()));
    start();
    ASSERT_TRUE(frame("frmAbout"));
    check()->click();
    clickOk();
    EXPECT_FALSE(frame("frmAbout"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, "KR2004");
    // The message names the settings path with the platform's native separators.
    EXPECT_EQ(messages.last().text,
        QStringLiteral("Your choice whether to show the about box at start-up could not be saved in %1.")
            .arg(QDir::toNativeSeparators(environment.settingsFile())));
}

TEST_F(AboutBoxTest, TheMenuPutsItAtAFixedPlaceAndMovesAnOpenOneWithoutReloading)
{
    environment.saveViewAbout(false);
    start();
    trigger(mainWindow, "mnuAnnual");
    trigger(mainWindow, "mnuAbout");
    QMdiSubWindow *about = frame("frmAbout");
    ASSERT_TRUE(about);
    // The fixed place is 100 units at 1440 per inch: at 96 dpi, 100 × 96 / 1440 = 6 pixels, since
    // integer division drops the 0.67.
    const QPoint fixedPlace(100 * mainWindow->logicalDpiX() / 1440, 100 * mainWindow->logicalDpiY() / 1440);
    EXPECT_EQ(about->pos(), fixedPlace);
    EXPECT_TRUE(check()->isChecked());

    // The user clears the box and moves the window, then works elsewhere.
    check()->click();
    about->move(300, 200);
    trigger(mainWindow, "mnuAnnual");
    ASSERT_NE(mainWindow->mdiArea()->activeSubWindow(), about);
    trigger(mainWindow, "mnuAbout");
    // The open sub-window is reused, not reloaded, so the unsaved clear of the box survives. It is
    // also moved back and activated.
    EXPECT_EQ(frame("frmAbout"), about);
    EXPECT_EQ(about->pos(), fixedPlace);
    EXPECT_EQ(mainWindow->mdiArea()->activeSubWindow(), about);
    EXPECT_FALSE(check()->isChecked());
    // Nothing is saved until it closes.
    EXPECT_FALSE(environment.store()->viewAbout());
}

TEST_F(AboutBoxTest, InitialiseAllLeavesTheAboutBoxAndTheHintOpen)
{
    // 9:00 has minute 0, so the hint shows at start too.
    environment.timeOfDay = QTime(9, 0);
    start();
    // A new calculation leaves both boxes open.
    trigger(mainWindow, "mnuNew");
    EXPECT_TRUE(frame("frmAbout"));
    EXPECT_TRUE(frame("frmF1"));
}

TEST_F(AboutBoxTest, TheHelpHintShowsWhenTheMinuteIsAMultipleOfFive)
{
    environment.saveViewAbout(false);
    const struct
    {
        QTime time;
        bool shown;
    } cases[] = {
        {QTime(10, 35), true},
        {QTime(10, 36), false},
        {QTime(0, 0), true},
        {QTime(23, 55, 59), true},
        {QTime(12, 59), false},
        {QTime(8, 1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time.toString().toStdString());
        environment.timeOfDay = c.time;
        start();
        QMdiSubWindow *hint = frame("frmF1");
        EXPECT_EQ(hint != nullptr, c.shown);
        if (hint) {
            EXPECT_EQ(hint->pos(),
                QPoint((mainWindow->width() - hint->width()) / 2, (mainWindow->height() - hint->height()) / 4));
        }
    }
}

TEST_F(AboutBoxTest, TheHintHasItsTextAndOnlyItsOkButtonClosesIt)
{
    environment.saveViewAbout(false);
    environment.timeOfDay = QTime(10, 35);
    start();
    QMdiSubWindow *hint = frame("frmF1");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->windowTitle(), "F1 for Help");
    // The stored message keeps its ampersand. The label turns "&Help" into an underlined H.
    EXPECT_EQ(frmF1::message(),
        "Kovrane's Help is one of its most powerful features. You can press the F1 key at the top of your "
        "keyboard anytime for on-screen HELP or click on the word &Help and Contents for a full menu of all "
        "the Kovrane HELP options. ");
    // Shown with the H of Help underlined and no ampersand.
    const QString shown = control<QLabel>(hint->widget(), "Label1")->text();
    EXPECT_TRUE(shown.startsWith("Kovrane's Help is one of its most powerful features."));
    EXPECT_TRUE(shown.contains("click on the word <u>H</u>elp and Contents"));
    EXPECT_FALSE(shown.contains("&H"));
    EXPECT_TRUE(shown.endsWith("the Kovrane HELP options. "));

    // No close, system-menu, minimise or maximise buttons, so the OK button is the only way to
    // close the hint.
    EXPECT_FALSE(hint->windowFlags()
        & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(hint->systemMenu());
    EXPECT_EQ(hint->minimumSize(), hint->maximumSize());

    auto *ok = control<QPushButton>(hint->widget(), "CSCmdBtn1");
    EXPECT_EQ(ok->text(), "&OK");
    ok->click();
    EXPECT_FALSE(frame("frmF1"));
}

TEST_F(AboutBoxTest, TheAboutBoxAndTheHintTakeTheKeyboardAndCloseWithEnterOrEscape)
{
    // Which box start-up shows, the key pressed wherever the focus is.
    const struct
    {
        const char *box;
        Qt::Key key;
    } cases[] = {
        {"frmAbout", Qt::Key_Return},
        {"frmAbout", Qt::Key_Escape},
        {"frmF1", Qt::Key_Enter},
        {"frmF1", Qt::Key_Escape},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        const bool about = QString::fromLatin1(c.box) == "frmAbout";
        environment.saveViewAbout(about);
        // 10:36 with the preference on shows only the about box. 10:35 with it off shows only the
        // hint.
        environment.timeOfDay = about ? QTime(10, 36) : QTime(10, 35);
        start();
        // Activating the main window gives the application a focus widget to check.
        showActive(mainWindow);
        QMdiSubWindow *box = frame(c.box);
        ASSERT_TRUE(box);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_TRUE(box->isAncestorOf(focus));
        EXPECT_EQ(focus->objectName(), about ? "Command1" : "CSCmdBtn1");
        // Return, keypad Enter and Escape each close whichever box holds the focus.
        QTest::keyClick(focus, c.key);
        EXPECT_FALSE(frame(c.box));
    }
}

TEST_F(AboutBoxTest, EnterPressesOkAlsoWithTheFocusOnTheCheckBox)
{
    start();
    check()->setFocus();
    // Space ticks the box, and Return still presses OK, which saves false.
    QTest::keyClick(check(), Qt::Key_Space);
    QTest::keyClick(check(), Qt::Key_Return);
    EXPECT_FALSE(frame("frmAbout"));
    EXPECT_FALSE(environment.store()->viewAbout());
}

} // namespace
