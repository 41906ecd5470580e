#include "CalculatorWindow.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"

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
    void startWithoutAboutBox()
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

    // Presses the key where the keyboard focus is, as the keyboard would.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : QApplication::activeWindow(), key, modifiers);
    }

    // The name of the menu that is open, or empty.
    static QString openMenu()
    {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup->objectName() : QString();
    }

    QWidget *calculator(const char *name)
    {
        mainWindow->showCalculator(QString::fromLatin1(name));
        QMdiSubWindow *child = frame(QString::fromLatin1(name));
        return child ? child->widget() : nullptr;
    }
};

TEST_F(AccessKeysTest, InAnActiveCalculatorAltAndALetterPressesItsButton)
{
    startWithoutAboutBox();
    QWidget *annual = calculator("frmAnnual");
    ASSERT_TRUE(annual);
    ASSERT_TRUE(annual->isAncestorOf(QApplication::focusWidget()));
    QSignalSpy calculate(control<QPushButton>(annual, "cmdCalculate"), &QPushButton::clicked);
    key(Qt::Key_C); // "&Calculate", not "&Car Calculations"
    EXPECT_EQ(calculate.count(), 1);
    EXPECT_EQ(openMenu(), "");

    key(Qt::Key_P); // "&Print"
    EXPECT_TRUE(control<QWidget>(annual, "fraPrint")->isVisible());
    EXPECT_EQ(openMenu(), "");

    key(Qt::Key_C); // in the print panel: its "&Cancel", not the window's "&Calculate"
    EXPECT_FALSE(control<QWidget>(annual, "fraPrint")->isVisible());
    EXPECT_EQ(calculate.count(), 1);

    key(Qt::Key_O); // "&OK", not "Vant&orel"
    EXPECT_FALSE(frame("frmAnnual"));
    EXPECT_EQ(openMenu(), "");
}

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

TEST_F(AccessKeysTest, ALetterTheCalculatorDoesNotUseStillOpensItsMenu)
{
    startWithoutAboutBox();
    ASSERT_TRUE(calculator("frmAnnual"));
    key(Qt::Key_K);
    EXPECT_EQ(openMenu(), "mnuKvr");
}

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

TEST_F(AccessKeysTest, TheSetupPanelsOkWinsAndTheDisabledButtonsLeaveTheirLettersToTheMenus)
{
    startWithoutAboutBox();
    QWidget *monthly = calculator("frmMonthly");
    ASSERT_TRUE(monthly);
    key(Qt::Key_S); // "&Settings"
    auto *panel = control<QGroupBox>(monthly, "Frame3");
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));

    key(Qt::Key_O); // the window's "&OK" is disabled while the panel is up
    EXPECT_EQ(openMenu(), "mnuVtr");
    key(Qt::Key_Escape, Qt::NoModifier);
    key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(frame("frmMonthly"));

    key(Qt::Key_K); // "O&K"
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(openMenu(), "");
}

TEST_F(AccessKeysTest, TheAboutBoxsOkTakesItsKey)
{
    environment.saveViewAbout(true);
    start();
    showActive(mainWindow);
    ASSERT_TRUE(frame("frmAbout"));
    key(Qt::Key_O);
    EXPECT_FALSE(frame("frmAbout"));
    EXPECT_EQ(openMenu(), "");
}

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
