/*
 * Tests a store that loads and saves eight numeric settings in the first record of a "Setup"
 * table, either all eight or the four a check window uses, and the layer that turns its failures
 * into user messages. The fixture writes distinct values into a temporary SettingsFile before each
 * test, so every load and save through SettingsStore can be compared with what file.read() finds
 * on disk. A parameterised suite breaks the file six ways and checks that a load leaves the
 * caller's values untouched, a save leaves the file's bytes as they were, and both give the same
 * reason. The SettingsAccess tests run loadSettingsOrReport and saveSettingsOrReport against a
 * RecordingMessageService to check message count, icon, title and wording, and that success shows
 * nothing.
 */
#include "SettingsStore.h"
#include "MessageService.h"
#include "RecordingMessageService.h"
#include "SettingsAccess.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Eight different values, so a field read or written under the wrong name shows.
SettingsValues distinct()
{
    SettingsValues v;
    v.EmployeePensionPercent = 7.5;
    v.EmployerPensionPercent = 12.25;
    v.EmployeeUIFPercent = 1.125;
    v.EmployerUIFPercent = 2.5;
    v.SkillsLevyPercent = 0.75;
    v.EmployeeProvidentPercent = 5;
    v.EmployerProvidentPercent = 6.5;
    v.UIFMonthlyLimit = 10500;
    return v;
}

class SettingsStoreTest : public ::testing::Test
{
protected:
    // Runs before every TEST_F, so each test starts from these non-default values rather than the
    // shipped record.
    SettingsStoreTest() { file.write(distinct()); }

    SettingsFile file;
    // Built from file.path(), so it depends on file being declared first; members are initialised
    // in declaration order.
    SettingsStore store {file.path()};
};

TEST_F(SettingsStoreTest, ShippedRecordIsWhatAFreshStoreHolds)
{
    // A SettingsFile that is never written holds the shipped record, so this test ignores the
    // fixture's file.
    SettingsFile fresh;
    SettingsValues read;
    StoreFailure failure;
    ASSERT_TRUE(SettingsStore(fresh.path()).load(SettingsFields::AllFields, &read, &failure))
        << failure.problem.toStdString();
    EXPECT_EQ(read, fresh.read());
    EXPECT_EQ(read.UIFMonthlyLimit, 8099);
}

TEST_F(SettingsStoreTest, LoadsAllEightFieldsByName)
{
    SettingsValues read;
    StoreFailure failure;
    ASSERT_TRUE(store.load(SettingsFields::AllFields, &read, &failure)) << failure.problem.toStdString();
    EXPECT_EQ(read, distinct());
}

// Check fields are the two UIF rates, the skills levy and the UIF limit; the other four are given
// negative markers, so any write to them by the load shows.
TEST_F(SettingsStoreTest, ChecksLoadTheirFourAndLeaveTheOtherValuesAlone)
{
    SettingsValues read;
    read.EmployeePensionPercent = -1;
    read.EmployerPensionPercent = -2;
    read.EmployeeProvidentPercent = -3;
    read.EmployerProvidentPercent = -4;
    StoreFailure failure;
    ASSERT_TRUE(store.load(SettingsFields::CheckFields, &read, &failure)) << failure.problem.toStdString();
    SettingsValues expected = distinct();
    expected.EmployeePensionPercent = -1;
    expected.EmployerPensionPercent = -2;
    expected.EmployeeProvidentPercent = -3;
    expected.EmployerProvidentPercent = -4;
    EXPECT_EQ(read, expected);
}

TEST_F(SettingsStoreTest, ACheckSavesItsFourFieldsAndTheOtherFourKeepWhatTheyHeld)
{
    // A default SettingsValues has 0 in every field; 0 is inside the UIF limit's 0 to 999999
    // range, so the save is accepted.
    SettingsValues saved; // the pension and provident rates of a check window are 0
    saved.EmployeeUIFPercent = 1;
    saved.EmployerUIFPercent = 1.5;
    saved.SkillsLevyPercent = 2;
    saved.UIFMonthlyLimit = 0;
    StoreFailure failure;
    ASSERT_TRUE(store.save(SettingsFields::CheckFields, saved, &failure)) << failure.problem.toStdString();
    SettingsValues expected = distinct();
    expected.EmployeeUIFPercent = 1;
    expected.EmployerUIFPercent = 1.5;
    expected.SkillsLevyPercent = 2;
    expected.UIFMonthlyLimit = 0;
    EXPECT_EQ(file.read(), expected);
}

// Only two fields are set and the rest stay at their defaults; with AllFields every one is
// written, so the file must equal saved field for field.
TEST_F(SettingsStoreTest, APackageWindowSavesAllEight)
{
    SettingsValues saved;
    saved.EmployeePensionPercent = 100;
    saved.UIFMonthlyLimit = 999999;
    StoreFailure failure;
    ASSERT_TRUE(store.save(SettingsFields::AllFields, saved, &failure)) << failure.problem.toStdString();
    EXPECT_EQ(file.read(), saved);
}

TEST_F(SettingsStoreTest, WorksOnTheFirstRecordOnly)
{
    // A second row full of 50s must be ignored by both load and save; deleting the lowest rowid
    // afterwards exposes that row, and its 50 proves the save did not reach it.
    file.exec(QStringLiteral("INSERT INTO Setup VALUES (1, 1, 50, 50, 50, 1, 1, 1)"));
    SettingsValues read;
    StoreFailure failure;
    ASSERT_TRUE(store.load(SettingsFields::AllFields, &read, &failure));
    EXPECT_EQ(read, distinct());
    SettingsValues saved;
    ASSERT_TRUE(store.save(SettingsFields::AllFields, saved, &failure));
    EXPECT_EQ(file.read(), saved);
    file.exec(QStringLiteral("DELETE FROM Setup WHERE rowid = (SELECT min(rowid) FROM Setup)"));
    EXPECT_EQ(file.read().EmployeeUIFPercent, 50);
}

// How a file can be broken, and the reason a load and a save give for it.
struct BrokenFile
{
    const char *name;
    void (*breakIt)(const SettingsFile &);
    const char *reason;
};

const BrokenFile kBrokenFiles[] = {
    {"missing", [](const SettingsFile &f) { f.remove(); }, "the file does not exist"},
    {"not a database",
        [](const SettingsFile &f) {
            // Plain text with no database header, repeated to fill several pages.
            f.overwriteWith(QByteArray("These are not the settings you are looking for.\n").repeated(100));
        },
        "the file is not a settings database or it is damaged"},
    {"empty", [](const SettingsFile &f) { f.overwriteWith(QByteArray()); }, "the file holds no table \"Setup\""},
    {"no table", [](const SettingsFile &f) { f.exec(QStringLiteral("DROP TABLE Setup")); },
        "the file holds no table \"Setup\""},
    {"no record", [](const SettingsFile &f) { f.exec(QStringLiteral("DELETE FROM Setup")); },
        "the table \"Setup\" holds no record"},
    // The engine calls this a disk error on reading and an unopenable file on
    // writing; the user is told the same plain thing for both.
    {"a folder",
        [](const SettingsFile &f) {
            // Removing the file and making a folder at the same path puts a folder where the store
            // expects a file.
            f.remove();
            QDir().mkpath(f.path());
        },
        "it is a folder, not a file"},
};

class BrokenSettingsFileTest : public ::testing::TestWithParam<BrokenFile>
{
protected:
    SettingsFile file;
};

TEST_P(BrokenSettingsFileTest, LoadGivesTheReasonAndLeavesTheValues)
{
    GetParam().breakIt(file);
    // read starts as distinct(), so a failed load that touched any field would show in the
    // comparison below.
    SettingsValues read = distinct();
    StoreFailure failure;
    EXPECT_FALSE(SettingsStore(file.path()).load(SettingsFields::CheckFields, &read, &failure));
    EXPECT_EQ(failure.problem.toStdString(), GetParam().reason);
    EXPECT_EQ(read, distinct());
}

TEST_P(BrokenSettingsFileTest, SaveGivesTheReasonAndLeavesTheFileAsItWas)
{
    GetParam().breakIt(file);
    // Bytes and existence are taken before the save; a failed save must neither create a missing
    // file nor change a damaged one.
    const QByteArray before = file.bytes();
    const bool existed = QFile::exists(file.path());
    StoreFailure failure;
    EXPECT_FALSE(SettingsStore(file.path()).save(SettingsFields::CheckFields, distinct(), &failure));
    EXPECT_EQ(failure.problem.toStdString(), GetParam().reason);
    EXPECT_EQ(QFile::exists(file.path()), existed);
    EXPECT_EQ(file.bytes(), before);
}

// gtest parameter names may hold only letters, digits and underscores, so spaces become
// underscores: "not a database" becomes not_a_database.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSettingsFileTest, ::testing::ValuesIn(kBrokenFiles), [](const auto &info) {
    std::string name = info.param.name;
    for (char &c : name)
        if (c == ' ')
            c = '_';
    return name;
});

TEST_F(SettingsStoreTest, AFieldThatHoldsNoNumberOrTooMuchFailsTheLoad)
{
    // Each statement spoils one check field; percents must lie in 0 to 100 and the UIF limit in 0
    // to 999999, and NULL counts as no number.
    const std::pair<const char *, const char *> cases[] = {
        {"UPDATE Setup SET SkillLevy = 'lots'", "the field \"SkillLevy\" holds no number"},
        {"UPDATE Setup SET EmployeeUIF = 100.5", "the field \"EmployeeUIF\" holds 100.5, outside 0 to 100"},
        {"UPDATE Setup SET UIFLimit = -1", "the field \"UIFLimit\" holds -1, outside 0 to 999999"},
        {"UPDATE Setup SET UIFLimit = NULL", "the field \"UIFLimit\" holds no number"},
    };
    for (const auto &[sql, expected] : cases) {
        // The file is rewritten before each case, so a field spoiled by an earlier case cannot be
        // the one that fails a later case.
        file.write(distinct());
        file.exec(QString::fromLatin1(sql));
        SettingsValues read;
        StoreFailure failure;
        EXPECT_FALSE(store.load(SettingsFields::CheckFields, &read, &failure)) << sql;
        EXPECT_EQ(failure.problem.toStdString(), expected) << sql;
    }
}

TEST_F(SettingsStoreTest, AFieldOutsideTheChecksFourDoesNotFailTheirLoad)
{
    // PensionCont lies outside the check fields, so a CheckFields load skips it while an AllFields
    // load reads it and fails.
    file.exec(QStringLiteral("UPDATE Setup SET PensionCont = 'lots'"));
    SettingsValues read;
    StoreFailure failure;
    EXPECT_TRUE(store.load(SettingsFields::CheckFields, &read, &failure)) << failure.problem.toStdString();
    EXPECT_FALSE(store.load(SettingsFields::AllFields, &read, &failure));
}

TEST_F(SettingsStoreTest, AValueNoPanelCouldHoldIsNotSaved)
{
    SettingsValues saved = distinct();
    // One past the upper limit of 999999; the range is checked before writing, so the file keeps
    // the fixture's values.
    saved.UIFMonthlyLimit = 1000000;
    StoreFailure failure;
    EXPECT_FALSE(store.save(SettingsFields::CheckFields, saved, &failure));
    EXPECT_EQ(failure.problem.toStdString(), "the field \"UIFLimit\" holds 1000000, outside 0 to 999999");
    EXPECT_EQ(file.read(), distinct());
}

TEST_F(SettingsStoreTest, ASaveWhileAnotherProgramHoldsTheFileWaitsThenReportsAndWritesNothing)
{
    // A second connection takes an exclusive lock that stays held while the save runs, so the save
    // cannot get the file.
    SqliteConnection other(file.path());
    QSqlQuery lock(other.database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    StoreFailure failure;
    EXPECT_FALSE(store.save(SettingsFields::CheckFields, SettingsValues(), &failure));
    EXPECT_EQ(failure.problem, "another program is saving to the file and it stayed locked");
    // problem carries the user's wording and detail the engine's own error text.
    EXPECT_EQ(failure.detail, "database is locked");
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    // Once the lock is rolled back the file must still hold the fixture's values, proving the
    // failed save wrote nothing.
    EXPECT_EQ(file.read(), distinct());
}

TEST(SettingsAccessTest, AFailedLoadIsReportedNamingTheFileAndGivesZeros)
{
    SettingsFile file;
    file.write(distinct());
    // With every row deleted the load fails; loadSettingsOrReport then returns a default
    // SettingsValues, all zeros, and shows one Error message.
    file.exec(QStringLiteral("DELETE FROM Setup"));
    RecordingMessageService messages;
    const SettingsValues read = loadSettingsOrReport(file.path(), SettingsFields::AllFields, messages);
    EXPECT_EQ(read, SettingsValues());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, applicationTitle());
    EXPECT_EQ(messages.last().text,
        "The settings could not be read from " + file.path()
            + ": the table \"Setup\" holds no record.\nThe window carries on with settings of 0.\n\n"
              "Replace the file with a copy from a backup, or install the program again.");
}

TEST(SettingsAccessTest, AFailedSaveIsReportedNamingTheFile)
{
    SettingsFile file;
    // With the file gone the save must fail and must not create a new file.
    file.remove();
    RecordingMessageService messages;
    EXPECT_FALSE(saveSettingsOrReport(file.path(), SettingsFields::CheckFields, distinct(), messages));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().text,
        "The settings could not be saved to " + file.path()
            + ": the file does not exist.\nThe stored settings are unchanged; this window goes on with the values in "
              "its Setup panel.\n\nPut the program's settings file back in its place from a backup, or install the "
              "program again.");
    EXPECT_TRUE(messages.last().text.contains(file.path()));
    EXPECT_FALSE(QFile::exists(file.path()));
}

TEST(SettingsAccessTest, AMessageSaysWhatIsWrongAndWhatToDoWithTheEnginesWordsLast)
{
    SettingsFile file;
    // A schema entry that no longer parses, named with markup.
    {
        SqliteConnection connection(file.path());
        QSqlQuery query(connection.database());
        // writable_schema allows a row to be put straight into sqlite_master; its CREATE statement
        // is cut short, so every later open finds the schema unreadable.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(query.exec(QStringLiteral(
            "INSERT INTO sqlite_master VALUES ('table', '<b>x</b>', '<b>x</b>', 0, 'CREATE TABLE x (')")));
    }
    RecordingMessageService messages;
    loadSettingsOrReport(file.path(), SettingsFields::CheckFields, messages);
    EXPECT_FALSE(saveSettingsOrReport(file.path(), SettingsFields::CheckFields, distinct(), messages));
    ASSERT_EQ(messages.messages.size(), 2u);
    // Both messages share this remedy, and the engine's text comes only after "Details: ".
    const QString remedy = "\n\nReplace the file with a copy from a backup, or install the program again.\n\nDetails: ";
    const QString load = messages.messages[0].text;
    const QString save = messages.messages[1].text;
    EXPECT_TRUE(load.startsWith("The settings could not be read from " + file.path()
        + ": the file is not a settings database or it is damaged.\nThe window carries on with settings of 0."
        + remedy))
        << load.toStdString();
    EXPECT_TRUE(save.startsWith("The settings could not be saved to " + file.path()
        + ": the file is not a settings database or it is damaged.\nThe stored settings are unchanged; this window "
          "goes on with the values in its Setup panel."
        + remedy))
        << save.toStdString();
    // The engine's words must sit after "Details: ", and no "Unable to" wording may appear in
    // either message.
    for (const QString &text : {load, save}) {
        EXPECT_TRUE(text.section("Details: ", 1).contains("malformed database schema")) << text.toStdString();
        EXPECT_FALSE(text.contains("Unable to")) << text.toStdString();
    }
}

TEST(SettingsAccessTest, AGoodLoadAndSaveShowNothing)
{
    SettingsFile file;
    RecordingMessageService messages;
    // A load, a change to one check field, a save and a reload make a full round trip; success
    // must add no message.
    SettingsValues values = loadSettingsOrReport(file.path(), SettingsFields::CheckFields, messages);
    values.SkillsLevyPercent = 3;
    EXPECT_TRUE(saveSettingsOrReport(file.path(), SettingsFields::CheckFields, values, messages));
    EXPECT_EQ(loadSettingsOrReport(file.path(), SettingsFields::CheckFields, messages).SkillsLevyPercent, 3);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(SettingsAccessTest, AFileThatCannotBeMadeInItsFolderNamesTheFolderAndWhatToChange)
{
    // A plain file where the data folder should be: no user, root included,
    // can make the folder, so nothing can be put back or reinstalled there.
    QTemporaryDir root;
    // A plain file named share stands where a folder is needed, so the folders below it can never
    // be made.
    const QString blocker = root.filePath(QStringLiteral("share"));
    QFile blocking(blocker);
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const QString folder = blocker + QStringLiteral("/Kovrane/KR2004");
    const QString store = folder + QStringLiteral("/Settings.mdb");
    RecordingMessageService messages;
    loadSettingsOrReport(store, SettingsFields::CheckFields, messages);
    EXPECT_FALSE(saveSettingsOrReport(store, SettingsFields::CheckFields, distinct(), messages));
    ASSERT_EQ(messages.messages.size(), 2u);
    for (const auto &message : messages.messages) {
        // The message names the folder that cannot be written instead of only saying the file is
        // missing.
        EXPECT_TRUE(message.text.contains(": the file does not exist and its folder " + folder + " cannot be written."))
            << message.text.toStdString();
        EXPECT_TRUE(
            message.text.endsWith("Make sure your user account may create and change files in the folder " + folder
                + " (or ask whoever looks after this computer to allow it), or set "
                  "XDG_DATA_HOME to a folder you can write, then start the program again."))
            << message.text.toStdString();
        // Reinstalling cannot help when the folder cannot be made, so this remedy must not be
        // offered.
        EXPECT_FALSE(message.text.contains("install the program again")) << message.text.toStdString();
    }
}

} // namespace
