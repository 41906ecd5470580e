/*
 * Runs the program as it would start from an installed prefix. The fixture points the user data
 * location at a temporary folder, decides paths for a program in <prefix>/bin, and records every
 * entry under the prefix before anything runs. start() builds a new main window on each call, so a
 * second call reads back what the first stored, as a restart would. Each test checks where the
 * settings and print stores land, what they hold, that no message was raised, and that the prefix
 * snapshot is unchanged at the end.
 */
#include "ApplicationPaths.h"
#include "CalculatorWindow.h"
#include "HelpSystem.h"
#include "MDIForm1.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "SettingsFile.h"
#include "SettingsStore.h"
#include "ShellCommands.h"
#include "ShellTestEnvironment.h"
#include "WidgetDriver.h"

#include <QDirIterator>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The program's files as `cmake --install` laid them out under a prefix that
// was then made read-only; the paths are decided for a program in
// <prefix>/bin, as the installed program decides them, and the user's data
// folder is a temporary one.
class InstalledLayoutTest : public ::testing::Test
{
protected:
    InstalledLayoutTest()
    {
        // This is set before AppDataLocation is looked up below. With the organization and
        // application names, it makes the user folder the one userFolder names under the temporary
        // home.
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("Kovrane"));
        QCoreApplication::setApplicationName(QStringLiteral("KR2004"));
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::forProgramIn(
            prefix + "/bin", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        environment.saveViewAbout(false);
        // The snapshot is taken before any start, so an equal one later shows that no entry under
        // the prefix was added, removed, resized or touched.
        prefixBefore = snapshot(prefix);
    }
    ~InstalledLayoutTest() override { delete mainWindow; }

    void start()
    {
        // The earlier window is deleted before the next is built, so two main windows never exist
        // at once.
        delete mainWindow;
        mainWindow = new MDIForm1(services);
        mainWindow->setEnvironment(environment.make());
        mainWindow->startUp();
    }

    QWidget *openMonthly() const
    {
        trigger(mainWindow, "mnuMonthly");
        return mainWindow->calculatorWindow(QStringLiteral("frmMonthly"));
    }

    // Every file and folder under a folder with its size and time.
    static QStringList snapshot(const QString &folder)
    {
        QStringList entries;
        // AllEntries with Hidden and Subdirectories takes every file and folder at any depth,
        // hidden ones too, while NoDotAndDotDot leaves out . and ..
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            entries << QStringLiteral("%1 %2 %3")
                           .arg(entry.filePath())
                           .arg(entry.size())
                           .arg(entry.lastModified().toMSecsSinceEpoch());
        }
        // The walk's order is not fixed, so the entries are sorted to make two snapshots equal
        // exactly when their entries are.
        entries.sort();
        return entries;
    }

    // What the installed settings script puts in a fresh store.
    SettingsValues shippedSettings() const
    {
        QTemporaryDir dir;
        const QString store = dir.filePath(QStringLiteral("shipped.mdb"));
        QFile script(dataFolder + "/settings_schema.sql");
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        {
            SqliteConnection connection(store, SqliteConnection::ReadWrite, true);
            QString error;
            EXPECT_TRUE(runSqlScript(connection.database(), QString::fromUtf8(script.readAll()), &error));
        }
        return storedSettings(store);
    }

    static SettingsValues storedSettings(const QString &store)
    {
        SettingsValues values;
        StoreFailure failure;
        // On a failed load the test fails and prints the store's own account of the problem.
        EXPECT_TRUE(SettingsStore(store).load(SettingsFields::AllFields, &values, &failure))
            << failure.problem.toStdString();
        return values;
    }

    const QString prefix = QStringLiteral(KR_TEST_INSTALL_PREFIX);
    const QString dataFolder = prefix + "/share/kr2004";
    QTemporaryDir home;
    const QString userFolder = home.filePath(QStringLiteral("data/Kovrane/KR2004"));
    QStringList prefixBefore;
    ShellTestEnvironment environment;
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    MDIForm1 *mainWindow = nullptr;
};

TEST_F(InstalledLayoutTest, FirstStartMakesTheStoresInTheUsersFolderWithTheShippedSettings)
{
    ASSERT_TRUE(QFileInfo(prefix + "/bin/kr2004").isExecutable()) << "not installed in " << prefix.toStdString();
    // The user folder must not exist yet, so this start is a first start.
    ASSERT_FALSE(QFileInfo::exists(userFolder));
    start();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(module.SettingsDbPath, userFolder + "/Settings.mdb");
    EXPECT_EQ(module.PrintDbPath, userFolder + "/Dideroru.mdb");
    EXPECT_EQ(module.HelpFilePath, dataFolder + "/kr2004.qhc");
    // The new store must hold exactly what running the shipped script on an empty store gives.
    EXPECT_EQ(storedSettings(module.SettingsDbPath), shippedSettings());
    EXPECT_TRUE(QFileInfo(module.PrintDbPath).isFile());

    // The about box tells the user where that is.
    QMdiSubWindow *about = mainWindow->commands()->showAboutBox(ShellCommands::AboutPlace::Menu);
    EXPECT_EQ(control<QLabel>(about->widget(), "settingsLocation")->text(),
        "Your settings are kept in " + module.SettingsDbPath);

    // The help opens from the installed, read-only collection.
    mainWindow->commands()->help()->showContents();
    EXPECT_TRUE(mainWindow->commands()->help()->window());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(snapshot(prefix), prefixBefore);
}

TEST_F(InstalledLayoutTest, ASavedSettingAndAPrintLandInTheUsersStoresAndOutliveTheNextStart)
{
    start();
    const SettingsValues shipped = shippedSettings();
    QWidget *monthly = openMonthly();
    ASSERT_TRUE(monthly);
    EXPECT_EQ(control<NumberEdit>(monthly, "numUIFLimit")->value(), shipped.UIFMonthlyLimit);

    // The UIF limit is changed through the calculator's settings and confirmed.
    control<QPushButton>(monthly, "cmdSettings")->click();
    typeInto(control<NumberEdit>(monthly, "numUIFLimit"), "9100");
    control<QPushButton>(monthly, "cmdSetupOK")->click();

    // Printing with an employee name puts the record in the print store in the user folder, while
    // the report file is read from the data folder.
    control<QPushButton>(monthly, "cmdPrint")->click();
    typeInto(control<QLineEdit>(monthly, "Text1"), "Installed User");
    control<QPushButton>(monthly, "cmdVR")->click();
    ReportControl *report = mainWindow->services().rptMainPrint;
    EXPECT_EQ(report->ReportFileName(), dataFolder + "/Monthly.rpt");
    EXPECT_TRUE(report->lastPreview());
    EXPECT_TRUE(messages.messages.empty());
    PrintTestFolder reader;
    const auto printed = reader.records(QStringLiteral("IRP5Mon"), userFolder + "/Dideroru.mdb");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed.front()["Employee"].toString(), " For : Installed User");

    // On a second start, the saved limit and the printed record must both be read back from the
    // user folder.
    start();
    monthly = openMonthly();
    ASSERT_TRUE(monthly);
    EXPECT_EQ(control<NumberEdit>(monthly, "numUIFLimit")->value(), 9100);
    EXPECT_EQ(storedSettings(userFolder + "/Settings.mdb").UIFMonthlyLimit, 9100);
    EXPECT_EQ(reader.records(QStringLiteral("IRP5Mon"), userFolder + "/Dideroru.mdb").front()["Employee"],
        " For : Installed User");
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(snapshot(prefix), prefixBefore);
}

} // namespace
