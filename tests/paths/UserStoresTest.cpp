#include "UserStores.h"
#include "ApplicationPaths.h"
#include "PrintTestFolder.h"
#include "SettingsFile.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installed layout in a temporary folder: <prefix>/bin, the shipped files
// in <prefix>/share/kr2004, and the user's data folder.
class UserStoresTest : public ::testing::Test
{
protected:
    UserStoresTest()
    {
        QDir().mkpath(root.filePath(QStringLiteral("prefix/bin")));
        QDir().mkpath(dataFolder());
    }

    QString dataFolder() const { return root.filePath(QStringLiteral("prefix/share/kr2004")); }
    QString userFolder() const { return root.filePath(QStringLiteral("data/Kovrane/KR2004")); }
    ApplicationPaths paths() const
    {
        return ApplicationPaths::forProgramIn(root.filePath(QStringLiteral("prefix/bin")), userFolder());
    }

    void ship(const QString &scriptName, const QByteArray &script) const
    {
        QFile file(QDir(dataFolder()).filePath(scriptName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
    }

    static double uifLimitIn(const QString &store)
    {
        SettingsValues values;
        StoreFailure failure;
        EXPECT_TRUE(SettingsStore(store).load(SettingsFields::CheckFields, &values, &failure))
            << failure.problem.toStdString();
        return values.UIFMonthlyLimit;
    }

    QTemporaryDir root;
};

TEST_F(UserStoresTest, TheFirstStartMakesBothStoresFromTheShippedScripts)
{
    // A shipped script of its own proves it is the one read; the print-data
    // script is not shipped here, so the copy in the program makes that store.
    ship(QStringLiteral("settings_schema.sql"),
        "CREATE TABLE Setup (PensionCont REAL, EmployerPenCont REAL, EmployeeUIF REAL, EmployerUIF REAL, "
        "SkillLevy REAL, ProvCont REAL, EmployerProvCont REAL, UIFLimit REAL);\n"
        "INSERT INTO Setup VALUES (0, 0, 1, 1, 1, 0, 0, 4321);\n");
    QString reason;
    ASSERT_TRUE(makeMissingUserStores(paths(), &reason)) << reason.toStdString();
    EXPECT_EQ(uifLimitIn(paths().settingsDbPath()), 4321);
    PrintTestFolder reader;
    EXPECT_EQ(reader.records(QStringLiteral("IRP5Ann"), paths().printDbPath()).size(), 1u);
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), QStringList({"Dideroru.mdb", "Settings.mdb"}));
}

TEST_F(UserStoresTest, AStoreThatIsThereIsNeverTouched)
{
    QDir().mkpath(userFolder());
    SettingsFile::make(paths().settingsDbPath());
    {
        SettingsStore store(paths().settingsDbPath());
        SettingsValues saved;
        saved.UIFMonthlyLimit = 5555;
        StoreFailure failure;
        ASSERT_TRUE(store.save(SettingsFields::CheckFields, saved, &failure));
    }
    QFile settings(paths().settingsDbPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();

    for (int start = 0; start < 2; ++start) {
        QString reason;
        ASSERT_TRUE(makeMissingUserStores(paths(), &reason)) << reason.toStdString();
    }
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), before);
    EXPECT_EQ(uifLimitIn(paths().settingsDbPath()), 5555);
    EXPECT_TRUE(QFile::exists(paths().printDbPath()));
}

TEST_F(UserStoresTest, AFailureSaysWhyAndLeavesNoHalfMadeStore)
{
    const struct
    {
        const char *what;
        QByteArray settingsScript;
        bool blockFolder;
    } cases[] = {
        {"user folder cannot be made", QByteArray(), true},
        {"shipped script is broken", "CREATE TABLE Setup (UIFLimit REAL);\nNOT SQL AT ALL;\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.filePath(QStringLiteral("data"))).removeRecursively();
        QFile::remove(root.filePath(QStringLiteral("data")));
        if (c.blockFolder) {
            QFile blocker(root.filePath(QStringLiteral("data")));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        if (!c.settingsScript.isEmpty())
            ship(QStringLiteral("settings_schema.sql"), c.settingsScript);
        QString reason;
        EXPECT_FALSE(makeMissingUserStores(paths(), &reason));
        EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(c.blockFolder ? userFolder() : paths().settingsDbPath())))
            << reason.toStdString();
        EXPECT_FALSE(QFile::exists(paths().settingsDbPath()));
        EXPECT_FALSE(QFile::exists(paths().settingsDbPath() + ".new"));
    }
}

} // namespace
