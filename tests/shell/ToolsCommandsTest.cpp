/*
 * Checks the calculator and printer-setup menu commands against a test environment that records
 * launches and printer dialogs instead of running them. Each test arranges which programs exist,
 * whether a launch succeeds and whether printers are installed. It then starts a fresh main
 * window, triggers the command, and reads back what was recorded and which messages were raised.
 */
#include "ShellFixture.h"
#include "WidgetDriver.h"

namespace {

class ToolsCommandsTest : public ShellFixture
{
protected:
    // Saved before any start, so no about box appears in these tests.
    ToolsCommandsTest() { environment.saveViewAbout(false); }
};

// The single message expected both when no calculator is found and when one fails to start.
const QString kCalculatorMissing
    = QStringLiteral("The Microsoft Calculator is not installed or in the Windows directory");

TEST_F(ToolsCommandsTest, MsCalculatorStartsTheFirstCalculatorOnTheSearchPath)
{
    // The expected choice follows which names are present, not the install order. In the second
    // case, the second of two installed names is the one started, and with none of the expected
    // names nothing starts.
    const struct
    {
        QStringList installed;
        const char *started; // empty: none
    } cases[] = {
        {{"xcalc"}, "xcalc"},
        {{"xcalc", "kcalc"}, "kcalc"},
        {{"qalculate-gtk", "galculator", "gnome-calculator"}, "gnome-calculator"},
        {{"calc", "bc"}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.installed.join(' ').toStdString());
        // Each case empties the program folder, installs its names, clears what earlier cases
        // recorded and starts a new window.
        QDir(environment.programFolder()).removeRecursively();
        for (const QString &program : c.installed)
            environment.installProgram(program);
        environment.started.clear();
        messages.messages.clear();
        start();
        trigger(mainWindow, "mnuMSCalculator");
        // An empty expected name means no launch and exactly one message.
        if (*c.started) {
            ASSERT_EQ(environment.started.size(), 1u);
            EXPECT_EQ(environment.started[0].first, QDir(environment.programFolder()).filePath(c.started));
            // The program is started by its full path in the program folder, with no arguments.
            EXPECT_TRUE(environment.started[0].second.isEmpty());
            EXPECT_TRUE(messages.messages.empty());
        } else {
            EXPECT_TRUE(environment.started.empty());
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.last().text, kCalculatorMissing);
        }
    }
}

TEST_F(ToolsCommandsTest, ACalculatorThatWillNotStartIsReportedAndTheProgramCarriesOn)
{
    environment.installProgram("gnome-calculator");
    // The program is found, but its launch reports failure.
    environment.startSucceeds = false;
    start();
    trigger(mainWindow, "mnuMSCalculator");
    ASSERT_EQ(messages.messages.size(), 1u);
    // Reported with no icon, unlike the error shown at start-up.
    EXPECT_EQ(messages.last().icon, MessageIcon::None);
    EXPECT_EQ(messages.last().title, "KR2004");
    EXPECT_EQ(messages.last().text, kCalculatorMissing);
    trigger(mainWindow, "mnuAnnual");
    EXPECT_TRUE(mainWindow->calculatorWindow("frmAnnual"));
}

TEST_F(ToolsCommandsTest, PrinterSetupWorksOnThePrinterThatDirectPrintsUse)
{
    start();
    trigger(mainWindow, "mnuPrinterSet");
    ASSERT_EQ(environment.printerDialogs.size(), 1u);
    ASSERT_TRUE(mainWindow->services().printer);
    // The dialog works on the same printer object the services hold, and the main window is its
    // owner.
    EXPECT_EQ(environment.printerDialogs[0].first, mainWindow->services().printer);
    EXPECT_EQ(environment.printerDialogs[0].second, mainWindow);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ToolsCommandsTest, PrinterSetupWithNoPrinterInstalledSaysSoInsteadOfAnEmptyList)
{
    // Printer detection reports none, so no dialog is recorded and an information message is
    // expected instead.
    environment.printersInstalled = false;
    start();
    trigger(mainWindow, "mnuPrinterSet");
    EXPECT_TRUE(environment.printerDialogs.empty());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Information);
    EXPECT_EQ(messages.last().title, "KR2004");
    EXPECT_TRUE(messages.last().text.startsWith("No printer is installed")) << messages.last().text.toStdString();
}

} // namespace
