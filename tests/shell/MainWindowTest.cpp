/*
 * Drives the main window through its menus and checks the menus, database paths and calculator
 * windows that result. The fixture starts the window on a temporary application folder and a test
 * environment. Tests open calculators by triggering named menu actions, edit and click named
 * controls, and read results back through the window's calculator lookup and its MDI area. Closing
 * a child only posts its deletion, so tests flush deferred deletes before checking that it has
 * gone. One test builds its own installed layout to show that a user folder which cannot be made
 * is reported once while start-up still completes.
 */
#include "CalculatorWindow.h"
#include "MDIForm1.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "RecordingMessageService.h"
#include "ShellTestEnvironment.h"
#include "WidgetDriver.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a new temporary folder, settings file and main window. The services hold pointers
// to the module and message recorder declared above them.
class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest()
    {
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        // No about box and no help hint: these tests are about the rest.
        environment.saveViewAbout(false);
        // The window is built, given its environment and then started, in that order, as
        // everywhere in these tests.
        mainWindow = new MDIForm1(services);
        mainWindow->setEnvironment(environment.make());
        mainWindow->startUp();
    }
    // The destructor body runs before the members are destroyed, so the window goes while the
    // module and recorder it points at still exist.
    ~MainWindowTest() override { delete mainWindow; }

    QTemporaryDir folder;
    ShellTestEnvironment environment;
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    MDIForm1 *mainWindow;
};

// Separators become "-" so that the layout of a menu is compared and not just the texts of its
// items.
QStringList captionsOf(const QList<QAction *> &actions)
{
    QStringList captions;
    for (QAction *action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

TEST_F(MainWindowTest, HasEveryMenuInOrder)
{
    EXPECT_EQ(mainWindow->windowTitle(), "Kovrane 2004");
    EXPECT_EQ(captionsOf(mainWindow->menuBar()->actions()),
        QStringList({"&File", "&Kovrane", "Vant&orel", "&Mirrowens", "&Car Calculations", "Co&mpany House",
            "&MS-Calculator", "&Window", "&Help"}));
    // Menus are looked up by object name, and each list gives the expected items in order,
    // separators included.
    const std::pair<const char *, QStringList> menus[] = {
        {"mnuFile", {"&Initialise All", "&Check a payroll file…", "-", "&Printer Setup", "-", "E&xit"}},
        {"mnuKvr", {"&Monthly", "&Annual"}},
        {"mnuVtr", {"&Monthly", "&Annual"}},
        {"mnuMirrowen", {"&Annual", "&Monthly", "&Weekly", "&Daily"}},
        {"mnuCarCalcs", {"&Company car", "Car Allowance", "Car Comparison"}},
        {"mnuHelp", {"C&ontents", "&Search For Help On...", "-", "&About Kovrane2004..."}},
    };
    for (const auto &[name, captions] : menus)
        EXPECT_EQ(captionsOf(control<QMenu>(mainWindow, name)->actions()), captions) << name;
    // These are actions, some with no submenu, so they are looked for as QAction children rather
    // than as menus.
    for (const char *name : {"mnuNew", "Space1", "mnuPrinterSet", "mnuExit", "mnuAnnual", "mnuCompHouse",
             "mnuMSCalculator", "mnuAbout", "mnuHelpSearchForHelpOn"})
        EXPECT_TRUE(mainWindow->findChild<QAction *>(name)) << name;
}

// Start-up alone places both database paths inside the application folder and opens no calculator
// window.
TEST_F(MainWindowTest, StartUpFixesThePathsInTheApplicationFolder)
{
    EXPECT_EQ(module.PrintDbPath, folder.path() + "/Dideroru.mdb");
    EXPECT_EQ(module.SettingsDbPath, folder.path() + "/Settings.mdb");
    EXPECT_TRUE(module.HelpFilePath.startsWith(folder.path() + "/"));
    EXPECT_TRUE(mainWindow->mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, AnnualCheckOpensFromItsMenuAndKeepsItsValuesWhenChosenAgain)
{
    trigger(mainWindow, "mnuAnnual");
    CalculatorWindow *annual = mainWindow->calculatorWindow("frmAnnual");
    ASSERT_TRUE(annual);
    // Before anything is calculated, all three results read zero with two decimals.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(control<OutputField>(annual, QStringLiteral("numAns(%1)").arg(i))->text(), "0.00");
    control<NumberEdit>(annual, "silgEdit2")->setText("60000");
    control<QPushButton>(annual, "cmdCalculate")->click();
    // Choosing the menu again must reuse the existing window: the same pointer, still one
    // subwindow, and both the typed salary and the result kept. The result groups thousands with a
    // space.
    trigger(mainWindow, "mnuAnnual");
    EXPECT_EQ(mainWindow->calculatorWindow("frmAnnual"), annual);
    EXPECT_EQ(mainWindow->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(control<NumberEdit>(annual, "silgEdit2")->text(), "60000");
    EXPECT_EQ(control<OutputField>(annual, "numAns(2)")->text(), "5 400.00");
}

TEST_F(MainWindowTest, InitialiseAllClosesTheCheckAndItReopensWithDefaults)
{
    trigger(mainWindow, "mnuAnnual");
    control<NumberEdit>(mainWindow->calculatorWindow("frmAnnual"), "silgEdit2")->setText("60000");
    // A non-zero module total, so that the reset done by Initialise All can be seen.
    module.AnnualTax = 123;
    trigger(mainWindow, "mnuNew");
    // The closed window is deleted only through a posted deferred delete, so without this flush
    // the lookup could still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(module.AnnualTax, 0);
    EXPECT_FALSE(mainWindow->calculatorWindow("frmAnnual"));
    trigger(mainWindow, "mnuAnnual");
    CalculatorWindow *annual = mainWindow->calculatorWindow("frmAnnual");
    ASSERT_TRUE(annual);
    // The reopened window is a new one and shows the default salary and end date, not the values
    // typed before.
    EXPECT_EQ(control<NumberEdit>(annual, "silgEdit2")->text(), "0");
    EXPECT_EQ(control<QLineEdit>(annual, "dtEndDate")->text(), "29/02/2004");
}

TEST_F(MainWindowTest, OkClosesTheCheckAndExitClosesEveryChild)
{
    trigger(mainWindow, "mnuAnnual");
    control<QPushButton>(mainWindow->calculatorWindow("frmAnnual"), "cmdOk")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(mainWindow->calculatorWindow("frmAnnual"));
    trigger(mainWindow, "mnuAnnual");
    // Exit is triggered with a calculator open, so it must close that child as well as hide the
    // main window.
    trigger(mainWindow, "mnuExit");
    EXPECT_TRUE(mainWindow->mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(mainWindow->isVisible());
}

// Services are built by hand because program and user folders are separate here, while the fixture
// knows only one application folder.
TEST(InstalledStartUpTest, StoresThatCannotBeMadeAreReportedAndTheProgramCarriesOn)
{
    // An installed layout whose user data folder lies under a regular file.
    QTemporaryDir root;
    QDir().mkpath(root.filePath("prefix/bin"));
    QDir().mkpath(root.filePath("prefix/share/kr2004"));
    QFile blocker(root.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // This path cannot be created because one of its parent components is the plain file made just
    // above.
    const QString userFolder = root.filePath("blocker/Kovrane/KR2004");

    ShellTestEnvironment environment;
    environment.saveViewAbout(false);
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    services.module = &module;
    services.messages = &messages;
    services.paths = ApplicationPaths::forProgramIn(root.filePath("prefix/bin"), userFolder);
    MDIForm1 mainWindow(services);
    mainWindow.setEnvironment(environment.make());
    mainWindow.startUp();

    // Exactly one error is raised, and it names the folder. The settings path still points into
    // that folder, and calculators still open.
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, "KR2004");
    EXPECT_TRUE(messages.last().text.contains(userFolder)) << messages.last().text.toStdString();
    EXPECT_EQ(module.SettingsDbPath, userFolder + "/Settings.mdb");
    trigger(&mainWindow, "mnuAnnual");
    EXPECT_TRUE(mainWindow.calculatorWindow("frmAnnual"));
}

} // namespace
