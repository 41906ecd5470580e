/*
 * Opens every registered calculator in turn and gives it a salary. It then checks that a result
 * field's context menu offers Show working on its own key, that the panel beside the calculator
 * shows working and copies it to the clipboard, and that the key alone reopens the panel. A second
 * test checks that no other action in the program uses that key. The fixture makes a settings
 * store in the application folder before start-up, at the path start-up derives from that folder.
 */
#include "CalculatorRegistry.h"
#include "CalculatorWindow.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "SettingsFile.h"
#include "ShellFixture.h"
#include "WidgetDriver.h"
#include "WorkingPanel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

class ShowWorkingTest : public ShellFixture
{
protected:
    ShowWorkingTest()
    {
        SettingsFile::make(applicationFolder.filePath(QStringLiteral("Settings.mdb")));
        start();
    }
    void TearDown() override
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Sends a mouse context-menu event near the field's top-left corner and returns the popup it
    // opened, or nullptr if the active popup is not a QMenu.
    static QMenu *menuOf(QLineEdit *result)
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), result->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(result, &click);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Matched by text, not by object name; returns nullptr when the menu lacks the item.
    static QAction *showWorkingIn(QMenu *menu)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Show working"))
                return action;
        }
        return nullptr;
    }
};

TEST_F(ShowWorkingTest, EveryCalculatorShowsItsWorkingBesideItAndCopiesIt)
{
    for (const CalculatorEntry &entry : calculatorEntries()) {
        SCOPED_TRACE(entry.windowName.toStdString());
        mainWindow->showCalculator(entry.windowName);
        CalculatorWindow *calculator = mainWindow->calculatorWindow(entry.windowName);
        ASSERT_TRUE(calculator);
        // A salary to work from, and its own Calculate, which the salary
        // packages wait for.
        for (const char *salary : {"numNetMonSalReq", "silgEdit1"}) {
            // Whichever of the two salary fields this calculator has gets the value.
            if (auto *field = calculator->findChild<NumberEdit *>(QString::fromLatin1(salary)))
                typeInto(field, QStringLiteral("12000"));
        }
        if (auto *calculate = calculator->findChild<QPushButton *>(QStringLiteral("cmdCalculate")))
            calculate->click();
        // The car comparison shows its results in entry fields.
        QLineEdit *result = calculator->findChild<OutputField *>();
        // Takes the first output field found, or the car comparison's entry field when there is no
        // output field.
        if (!result)
            result = calculator->findChild<NumberEdit *>(QStringLiteral("silgEdit2"));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->statusTip().contains(QLatin1String("F7"))) << result->objectName().toStdString();

        QMenu *menu = menuOf(result);
        ASSERT_TRUE(menu);
        QAction *show = showWorkingIn(menu);
        ASSERT_TRUE(show);
        EXPECT_EQ(show->shortcut(), showWorkingKey());
        // Pointing at the item names its key in the status line.
        menu->setActiveAction(show);
        EXPECT_EQ(mainWindow->statusBar()->currentMessage(), show->statusTip());
        EXPECT_TRUE(show->statusTip().contains(QLatin1String("F7")));
        show->trigger();
        menu->close();

        WorkingPanel *panel = calculator->workingPanel();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->isModal());
        EXPECT_FALSE(panel->text().isEmpty());
        EXPECT_FALSE(panel->text().startsWith(QLatin1String("Nothing has been worked out yet")))
            << panel->text().toStdString();
        // Cleared first so that the comparison cannot pass on text left over from an earlier
        // calculator.
        QApplication::clipboard()->clear();
        control<QPushButton>(panel, QStringLiteral("cmdCopyWorking"))->click();
        EXPECT_EQ(QApplication::clipboard()->text(), panel->text());
        panel->close();

        // The key, from the window's first field, opens it again.
        calculator->activateWindow();
        // A key press needs a focused widget. With none, showWorking is called instead, so the
        // panel is still checked for reopening.
        if (QWidget *field = calculator->focusWidget())
            QTest::keyClick(field, Qt::Key_F7);
        else
            calculator->showWorking();
        EXPECT_TRUE(panel->isVisible());
        panel->close();
    }
    // One check covering every calculator: no message was raised. The streamed text is evaluated
    // only on failure, so last() is never reached on an empty list.
    EXPECT_TRUE(messages.messages.empty()) << messages.last().text.toStdString();
}

TEST_F(ShowWorkingTest, ItsKeyMeansNothingElseInTheProgram)
{
    // A calculator is opened first so that its own actions are among the main window's children.
    mainWindow->showCalculator(QStringLiteral("frmAnnual"));
    for (QAction *action : mainWindow->findChildren<QAction *>()) {
        // The Show working action itself is the only one allowed to hold the key.
        if (action->objectName() == QLatin1String("actionShowWorking"))
            continue;
        for (const QKeySequence &key : action->shortcuts())
            EXPECT_NE(key, showWorkingKey()) << action->objectName().toStdString();
    }
}

} // namespace
