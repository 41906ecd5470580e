/*
 * Checks makeUserStores, which prepares the per-user settings and print-data stores, and the
 * moveIntoFreePlace helper. Each test lays out an installed program under a temporary root, may
 * ship its own scripts or plant files in the user folder, and calls makeUserStores. It then checks
 * the outcome's ready, problem, remedy and setAside against what is left on disk. Stores are read
 * back through SettingsStore and PrintTestFolder, so a test passes only when the stores are whole,
 * not merely present.
 */
#include "UserStores.h"
#include "ApplicationPaths.h"
#include "OrdinaryUser.h"
#include "PrintDataStore.h"
#include "PrintTestFolder.h"
#include "SettingsFile.h"
#include "SettingsStore.h"
#include "SqliteConnection.h"
#include "StartLock.h"
#include "StorePlacement.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// An installed layout in a temporary folder: <prefix>/bin, the shipped files
// in <prefix>/share/kr2004, and the user's data folder.
class UserStoresTest : public ::testing::Test
{
protected:
    // Only bin and the shipped data folder are made. The user folder is left missing, so each test
    // is a first start unless it makes that folder itself.
    UserStoresTest()
    {
        QDir().mkpath(root.filePath(QStringLiteral("prefix/bin")));
        QDir().mkpath(dataFolder());
    }

    QString dataFolder() const { return root.filePath(QStringLiteral("prefix/share/kr2004")); }
    QString userFolder() const { return root.filePath(QStringLiteral("data/Kovrane/KR2004")); }
    // Because the data folder exists beside bin, this is the installed layout, and the stores
    // belong in userFolder(). The paths are worked out again on each call from the same folders.
    ApplicationPaths paths() const
    {
        return ApplicationPaths::forProgramIn(root.filePath(QStringLiteral("prefix/bin")), userFolder());
    }

    // An ASSERT failure here returns only from this helper, not from the test. The script is
    // flushed and closed when the QFile leaves scope, before makeUserStores reads it.
    void ship(const QString &scriptName, const QByteArray &script) const
    {
        QFile file(QDir(dataFolder()).filePath(scriptName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
    }

    // Loads only the check fields. A failed load is reported as a non-fatal EXPECT, and the
    // default value is still returned, so the caller's comparison fails too.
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
    // Example: the shipped script inserts UIFLimit 4321, so reading the new settings store back
    // must give 4321 rather than any built-in default.
    const UserStoresOutcome outcome = makeUserStores(paths());
    ASSERT_TRUE(outcome.ready) << outcome.problem.toStdString();
    EXPECT_TRUE(outcome.setAside.isEmpty());
    EXPECT_EQ(uifLimitIn(paths().settingsDbPath()), 4321);
    PrintTestFolder reader;
    EXPECT_EQ(reader.records(QStringLiteral("IRP5Ann"), paths().printDbPath()).size(), 1u);
    // The QDir's default name sort puts Dideroru.mdb first. The exact list also shows that no
    // temporary or journal file was left behind.
    EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), QStringList({"Dideroru.mdb", "Settings.mdb"}));
}

TEST_F(UserStoresTest, AStoreThatIsThereIsNeverTouched)
{
    QDir().mkpath(userFolder());
    // Saving 5555 makes this store differ from a freshly made one, so a remade store would show up
    // in the limit check below.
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

    // Two starts in a row: the first makes the missing print store, and the second must leave both
    // existing stores alone.
    for (int start = 0; start < 2; ++start) {
        const UserStoresOutcome outcome = makeUserStores(paths());
        ASSERT_TRUE(outcome.ready) << outcome.problem.toStdString();
        EXPECT_TRUE(outcome.setAside.isEmpty());
    }
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The byte-for-byte comparison shows the file was not written at all, which is stricter than
    // finding the same values.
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
        // Each case starts from a clean tree. QFile::remove also clears a blocking file left by an
        // earlier case, which removeRecursively would not delete.
        QDir(root.filePath(QStringLiteral("data"))).removeRecursively();
        QFile::remove(root.filePath(QStringLiteral("data")));
        // A plain file named data stands where a folder is needed, so the user folder beneath it
        // cannot be made.
        if (c.blockFolder) {
            QFile blocker(root.filePath(QStringLiteral("data")));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        if (!c.settingsScript.isEmpty())
            ship(QStringLiteral("settings_schema.sql"), c.settingsScript);
        const UserStoresOutcome outcome = makeUserStores(paths());
        EXPECT_FALSE(outcome.ready);
        // The problem must name the folder that could not be made, or else the settings store
        // whose script failed.
        EXPECT_TRUE(
            outcome.problem.contains(QDir::toNativeSeparators(c.blockFolder ? userFolder() : paths().settingsDbPath())))
            << outcome.problem.toStdString();
        // A folder that cannot be written is named with what to change; a
        // broken script is no matter of rights.
        EXPECT_EQ(outcome.remedy.contains(QDir::toNativeSeparators(userFolder())), c.blockFolder)
            << outcome.remedy.toStdString();
        // Neither failure may leave a store behind. For the broken script, the folder must also
        // hold no temporary file from the attempt.
        EXPECT_FALSE(QFile::exists(paths().settingsDbPath()));
        if (!c.blockFolder) {
            EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), QStringList()) << "a half-made store was left";
        }
    }
}

TEST_F(UserStoresTest, ManyCopiesStartingAtOnceAllEndWithOneWholeStoreEach)
{
    // Each round is a first start of eight copies at the same moment.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        QDir(root.filePath(QStringLiteral("data"))).removeRecursively();
        // The outcomes are sized before any thread starts, so the reference each thread holds
        // stays valid, and each thread writes only its own element.
        std::vector<UserStoresOutcome> outcomes(8);
        std::vector<std::thread> copies;
        for (UserStoresOutcome &outcome : outcomes)
            copies.emplace_back([this, &outcome] { outcome = makeUserStores(paths()); });
        for (std::thread &copy : copies)
            copy.join();
        for (const UserStoresOutcome &outcome : outcomes) {
            EXPECT_TRUE(outcome.ready) << outcome.problem.toStdString();
            EXPECT_TRUE(outcome.setAside.isEmpty()) << outcome.setAside.join(' ').toStdString();
        }
        // Exactly two files must remain, so no copy may overwrite or set aside another copy's
        // finished store.
        EXPECT_EQ(QDir(userFolder()).entryList(QDir::Files), QStringList({"Dideroru.mdb", "Settings.mdb"}));
        // A positive limit shows the surviving settings store is a whole database with its record.
        EXPECT_GT(uifLimitIn(paths().settingsDbPath()), 0);
    }
}

TEST_F(UserStoresTest, AnEmptyOrDamagedStoreIsKeptAsideUnderADatedNameAndMadeAgain)
{
    const struct
    {
        const char *what;
        bool settings;
        QByteArray contents;
        const char *said;
    } cases[] = {
        {"settings file of no bytes", true, QByteArray(), "empty"},
        {"settings file that is no database", true, QByteArray(4096, 'x'), "damaged"},
        {"print-data file of no bytes", false, QByteArray(), "empty"},
        {"print-data file that is no database", false, "SQLite format 3" + QByteArray(100, '\xff'), "damaged"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(root.filePath(QStringLiteral("data"))).removeRecursively();
        QDir().mkpath(userFolder());
        // The same planting and checks cover both stores; only which path gets the bad file
        // changes.
        const QString store = c.settings ? paths().settingsDbPath() : paths().printDbPath();
        {
            QFile bad(store);
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
            bad.write(c.contents);
            // A journal beside it belongs to it, never to the new store.
            QFile journal(store + QStringLiteral("-journal"));
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
            journal.write(QByteArray(512, '\x17'));
        }
        const UserStoresOutcome outcome = makeUserStores(paths());
        ASSERT_TRUE(outcome.ready) << outcome.problem.toStdString();
        // A journal set aside with the store also matches the pattern, so names ending in -journal
        // are dropped before counting the kept copy.
        QStringList kept = QDir(userFolder()).entryList({QFileInfo(store).fileName() + ".damaged-*"}, QDir::Files);
        kept.removeIf([](const QString &name) { return name.endsWith(QStringLiteral("-journal")); });
        ASSERT_EQ(kept.size(), 1) << kept.join(' ').toStdString();
        const QString aside = QDir(userFolder()).filePath(kept.front());
        QFile keptFile(aside);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        // The kept copy must hold exactly the bad bytes, so nothing was lost or repaired on the
        // way aside.
        EXPECT_EQ(keptFile.readAll(), c.contents);
        EXPECT_FALSE(QFile::exists(store + QStringLiteral("-journal")));
        ASSERT_EQ(outcome.setAside.size(), 1);
        // Example: "The settings file <store> was empty. It was kept as <aside> and made again.",
        // with both paths in native separators.
        EXPECT_EQ(outcome.setAside.front(),
            QStringLiteral("%1 %2 was %3. It was kept as %4 and made again.")
                .arg(c.settings ? "The settings file" : "The print-data file", QDir::toNativeSeparators(store), c.said,
                    QDir::toNativeSeparators(aside)));
        EXPECT_GT(uifLimitIn(paths().settingsDbPath()), 0);
        PrintTestFolder reader;
        EXPECT_EQ(reader.records(QStringLiteral("IRP5Ann"), paths().printDbPath()).size(), 1u);

        // The next start finds sound stores and leaves them be.
        EXPECT_TRUE(makeUserStores(paths()).setAside.isEmpty());
    }
}

// A database that opens but whose Setup table has no row counts as damaged, not as a sound store.
TEST_F(UserStoresTest, ASettingsFileWithoutItsRecordIsRemade)
{
    QDir().mkpath(userFolder());
    SettingsFile::make(paths().settingsDbPath());
    {
        SqliteConnection connection(paths().settingsDbPath());
        QSqlQuery query(connection.database());
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM Setup")));
    }
    const UserStoresOutcome outcome = makeUserStores(paths());
    ASSERT_TRUE(outcome.ready) << outcome.problem.toStdString();
    ASSERT_EQ(outcome.setAside.size(), 1);
    EXPECT_TRUE(outcome.setAside.front().contains(" was damaged. It was kept as "))
        << outcome.setAside.front().toStdString();
    EXPECT_GT(uifLimitIn(paths().settingsDbPath()), 0);
}

TEST_F(UserStoresTest, AFolderInAStoresPlaceIsKeptAsideLikeADamagedFileAndTheStoreMadeAgain)
{
    // mkpath puts a folder where the settings file belongs. The file inside it shows later that
    // the whole folder was moved, not emptied.
    QDir().mkpath(paths().settingsDbPath());
    QFile inside(paths().settingsDbPath() + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    const UserStoresOutcome outcome = makeUserStores(paths());
    ASSERT_TRUE(outcome.ready) << outcome.problem.toStdString();
    const QStringList kept = QDir(userFolder()).entryList({"Settings.mdb.damaged-*"}, QDir::Dirs);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QFile::exists(QDir(userFolder()).filePath(kept.front() + QStringLiteral("/notes.txt"))));
    ASSERT_EQ(outcome.setAside.size(), 1);
    EXPECT_TRUE(outcome.setAside.front().contains(
        QDir::toNativeSeparators(paths().settingsDbPath()) + QStringLiteral(" was a folder. It was kept as ")))
        << outcome.setAside.front().toStdString();
    EXPECT_GT(uifLimitIn(paths().settingsDbPath()), 0);
}

// In a data folder the user may not write, every message about the per-user
// stores names the file and the folder and points to what can work there,
// never to installing again, which does not touch that folder.
TEST_F(UserStoresTest, InAReadOnlyDataFolderTheAdviceNamesTheFolderAndARemedyThatCanWorkThere)
{
    // Sound stores are made first, while the folder can still be written, so each later failure is
    // about rights alone.
    ASSERT_TRUE(makeUserStores(paths()).ready);
    const QString settings = paths().settingsDbPath();
    const QString folder = QDir::toNativeSeparators(userFolder());
    // Every remedy must name the user folder and XDG_DATA_HOME and must never advise installing
    // again.
    auto expectUsefulAdvice = [&](const QString &said) {
        EXPECT_TRUE(said.contains(folder)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("XDG_DATA_HOME"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("install the program again"))) << said.toStdString();
    };
    // Both save and load are expected to fail. Their two failures are returned so each remedy can
    // be checked.
    auto settingsFailures = [&]() {
        std::vector<StoreFailure> failures(2);
        SettingsValues values;
        EXPECT_FALSE(SettingsStore(settings).save(SettingsFields::CheckFields, values, &failures[0]));
        EXPECT_FALSE(SettingsStore(settings).load(SettingsFields::CheckFields, &values, &failures[1]))
            << "the load is expected to fail";
        return failures;
    };
    const QString readOnlySettings
        = QStringLiteral("%1 or its folder %2 cannot be written").arg(QDir::toNativeSeparators(settings), folder);

    {
        SCOPED_TRACE("sound stores");
        OrdinaryUser::makeReadOnly(userFolder());
        OrdinaryUser user(root.path());
        StoreFailure failure;
        EXPECT_FALSE(SettingsStore(settings).save(SettingsFields::CheckFields, SettingsValues(), &failure));
        EXPECT_TRUE(failure.problem.contains(readOnlySettings)) << failure.problem.toStdString();
        expectUsefulAdvice(failure.remedy);
        QString reason;
        EXPECT_FALSE(
            PrintDataStore(paths().printDbPath())
                .write(PrintRecord(QStringLiteral("IRP5Ann")).label(QStringLiteral("Employee"), QStringLiteral("Jan")),
                    &reason));
        expectUsefulAdvice(reason);
        EXPECT_TRUE(reason.contains(QDir::toNativeSeparators(paths().printDbPath()))) << reason.toStdString();
    }
    // Write rights are given back between scenes so the next scene can plant its own files.
    QFile::setPermissions(userFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        SCOPED_TRACE("a damaged settings file");
        QFile damaged(settings);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        OrdinaryUser::makeReadOnly(userFolder());
        OrdinaryUser user(root.path());
        // The damaged file cannot be set aside in a read-only folder, so the start is not ready
        // and has to explain why.
        const UserStoresOutcome start = makeUserStores(paths());
        EXPECT_FALSE(start.ready);
        expectUsefulAdvice(start.remedy);
        for (const StoreFailure &failure : settingsFailures())
            expectUsefulAdvice(failure.remedy);
    }
    QFile::setPermissions(userFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        SCOPED_TRACE("a folder in the settings file's place");
        QFile::remove(settings);
        QDir().mkpath(settings);
        OrdinaryUser::makeReadOnly(userFolder());
        OrdinaryUser user(root.path());
        const UserStoresOutcome start = makeUserStores(paths());
        EXPECT_FALSE(start.ready);
        EXPECT_TRUE(start.problem.contains(QDir::toNativeSeparators(settings) + QStringLiteral(" is a folder")))
            << start.problem.toStdString();
        expectUsefulAdvice(start.remedy);
        // Only this scene's remedy must also say that the folder in the store's place should be
        // moved aside.
        const QString moveItAside = QStringLiteral("the folder %1 moved aside").arg(QDir::toNativeSeparators(settings));
        EXPECT_TRUE(start.remedy.contains(moveItAside)) << start.remedy.toStdString();
        for (const StoreFailure &failure : settingsFailures()) {
            expectUsefulAdvice(failure.remedy);
            EXPECT_TRUE(failure.remedy.contains(moveItAside)) << failure.remedy.toStdString();
        }
    }

    // A damaged store that came with the program is a shipped file at fault.
    SettingsFile beside;
    // Unlike the per-user cases above, here the remedy is expected to advise installing again.
    beside.overwriteWith(QByteArray(4096, 'x'));
    StoreFailure failure;
    SettingsValues values;
    EXPECT_FALSE(SettingsStore(beside.path()).load(SettingsFields::CheckFields, &values, &failure));
    EXPECT_TRUE(failure.remedy.contains(QStringLiteral("install the program again"))) << failure.remedy.toStdString();
}

TEST_F(UserStoresTest, AStartClearsWhatAKilledStartLeftButNothingElseAndNothingAnotherStartIsBuilding)
{
    QDir().mkpath(userFolder());
    // A leftover has the shape <store>.<six characters>.new, possibly with -journal. Each name in
    // others breaks that shape in one part and must survive.
    const QStringList leftovers
        = {"Settings.mdb.aB3dE9.new", "Settings.mdb.aB3dE9.new-journal", "Dideroru.mdb.Zz1234.new"};
    const QStringList others = {"Settings.mdb.damaged-20260101-000000", "Settings.mdb.notes.new",
        "Other.mdb.aB3dE9.new", "Settings.mdb.aB3dE9.new.txt"};
    auto place = [&](const QStringList &names) {
        for (const QString &name : names) {
            QFile file(QDir(userFolder()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("half made");
        }
    };
    auto present = [&](const QStringList &names) {
        QStringList found;
        for (const QString &name : names) {
            if (QFile::exists(QDir(userFolder()).filePath(name)))
                found << name;
        }
        return found;
    };
    place(leftovers);
    place(others);
    {
        // Another copy's start holds the lock: what it may be building stays.
        const StartLock otherStart(userFolder(), 0);
        // The lock is held on this thread. The start on the other thread must still report ready
        // while leaving the leftovers in place.
        ASSERT_TRUE(otherStart.held());
        std::thread waiting([&] {
            const UserStoresOutcome outcome = makeUserStores(paths());
            EXPECT_TRUE(outcome.ready) << outcome.problem.toStdString();
        });
        // The thread is joined before the files are checked, so its start has fully ended.
        waiting.join();
        EXPECT_EQ(present(leftovers), leftovers);
    }
    // Once the lock is released, a start removes exactly the leftovers and nothing in others.
    const UserStoresOutcome outcome = makeUserStores(paths());
    ASSERT_TRUE(outcome.ready) << outcome.problem.toStdString();
    EXPECT_TRUE(outcome.setAside.isEmpty());
    EXPECT_EQ(present(leftovers), QStringList());
    EXPECT_EQ(present(others), others);
    EXPECT_GT(uifLimitIn(paths().settingsDbPath()), 0);
}

// moveIntoFreePlace returns Taken when the target exists and leaves both files as they were. It
// returns Placed when the target is free and then moves the source there.
TEST(StorePlacementTest, AFileIsNeverMovedOverOneAlreadyInPlace)
{
    QTemporaryDir folder;
    const QString winner = folder.filePath(QStringLiteral("store"));
    const QString loser = folder.filePath(QStringLiteral("store.mine.new"));
    for (const QString &path : {winner, loser}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path.toUtf8());
    }
    QString error;
    EXPECT_EQ(moveIntoFreePlace(loser, winner, &error), Placement::Taken);
    QFile kept(winner);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), winner.toUtf8());
    EXPECT_TRUE(QFile::exists(loser));

    const QString free = folder.filePath(QStringLiteral("other"));
    EXPECT_EQ(moveIntoFreePlace(loser, free, &error), Placement::Placed);
    EXPECT_FALSE(QFile::exists(loser));
    EXPECT_TRUE(QFile::exists(free));
}

} // namespace
