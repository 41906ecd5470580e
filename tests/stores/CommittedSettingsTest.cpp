/*
 * Checks that the settings store, opened in either of two modes, reads only committed data. A save
 * that died half way, with its rollback journal beside it, is not seen; a change committed only to
 * a write-ahead log is seen; and in a read-only folder both are read without changing any file.
 * The fixture makes a store with the employee UIF at 1, and helpers copy each crash state into a
 * separate folder so the live store stays intact. An immutable second reader shows what the main
 * file alone holds, and byte snapshots show whether a reader wrote anything. The suite runs once
 * per open mode.
 */
#include "OrdinaryUser.h"
#include "SettingsFile.h"
#include "SettingsStore.h"
#include "SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>

namespace {

// The files of a folder and their bytes, to show a reader left it as it was.
std::map<QString, QByteArray> contentsOf(const QString &folder)
{
    // Hidden files are included so journal or log files beside the store count. A file that cannot
    // be opened is recorded with a marker, so a change in readability also shows.
    std::map<QString, QByteArray> contents;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return contents;
}

void run(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    // An ASSERT here returns only from this helper, but the failure is still recorded on the test.
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
}

void copyFiles(const QString &from, const QString &to, const QStringList &suffixes)
{
    for (const QString &suffix : suffixes)
        ASSERT_TRUE(QFile::copy(from + suffix, to + suffix)) << (from + suffix).toStdString();
}

// The employee's UIF rate exactly as the file holds it, with no journal or
// log looked at: what the old reader saw.
double uifInFileAlone(const QString &path)
{
    const QString name = QStringLiteral("file-alone");
    double uif = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // The path is turned into a file: URI so the immutable parameter can be passed. URI
        // handling is also switched on in the connect options, or the parameter would not be read.
        db.setDatabaseName(QStringLiteral("file:")
            + QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded(QUrl::RemoveScheme))
            + QStringLiteral("?immutable=1"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        QSqlQuery query(db);
        // Any failure leaves the -1 sentinel, which no expected value equals.
        if (db.open() && query.exec(QStringLiteral("SELECT EmployeeUIF FROM Setup")) && query.next())
            uif = query.value(0).toDouble();
    }
    // Removed only after the block has destroyed the query and the database handle, so the
    // connection is no longer in use.
    QSqlDatabase::removeDatabase(name);
    return uif;
}

double uifReadBy(const QString &path, SqliteConnection::OpenMode mode)
{
    SettingsValues values;
    StoreFailure failure;
    // A failed load reports its problem and detail and returns -1, so the value check fails too.
    if (!SettingsStore(path).load(SettingsFields::CheckFields, &values, &failure, mode)) {
        ADD_FAILURE() << failure.problem.toStdString() << " / " << failure.detail.toStdString();
        return -1;
    }
    return values.EmployeeUIFPercent;
}

// A settings store with the employee's UIF at 1 %, committed, in a folder of
// its own.
class CommittedSettingsTest : public ::testing::TestWithParam<SqliteConnection::OpenMode>
{
protected:
    CommittedSettingsTest()
    {
        QDir().mkpath(folder());
        SettingsFile::make(livePath());
        SqliteConnection connection(livePath());
        // Committed at once, outside any explicit transaction, so 1 is the baseline that both
        // crash states start from.
        run(connection.database(), QStringLiteral("UPDATE Setup SET EmployeeUIF = 1"));
        QDir().mkpath(crashFolder());
    }

    QString folder() const { return root.filePath(QStringLiteral("live")); }
    QString livePath() const { return folder() + QStringLiteral("/Settings.mdb"); }
    QString crashFolder() const { return root.filePath(QStringLiteral("crashed")); }
    QString crashedPath() const { return crashFolder() + QStringLiteral("/Settings.mdb"); }

    // What a save that died half way leaves: a save of 2 % whose changed
    // pages are already in the file, with the journal that undoes them. The
    // save fills enough other pages that SQLite must write before the end.
    void leaveAHalfFinishedSave()
    {
        SqliteConnection saving(livePath());
        const QSqlDatabase db = saving.database();
        // A one-page cache makes SQLite spill changed pages into the file before the commit, which
        // is how the file alone comes to hold 2.
        run(db, QStringLiteral("PRAGMA cache_size = 1"));
        run(db, QStringLiteral("BEGIN"));
        run(db, QStringLiteral("UPDATE Setup SET EmployeeUIF = 2"));
        run(db, QStringLiteral("CREATE TABLE Filler (b BLOB)"));
        // About 160 KB of filler in 40 rows gives enough dirty pages to force those spills.
        for (int i = 0; i < 40; ++i)
            run(db, QStringLiteral("INSERT INTO Filler VALUES (zeroblob(4000))"));
        // Both files are copied while the transaction is still open, journal first, so the copy is
        // a crash in the middle of a save.
        copyFiles(livePath(), crashedPath(), {QStringLiteral("-journal"), QString()});
        // Rolling back leaves the live store at 1 for the steps that follow.
        run(db, QStringLiteral("ROLLBACK"));
    }

    // Another tool put the store in WAL mode and committed 2 %, which is
    // still in the log only.
    void leaveACommittedChangeInTheLog()
    {
        SqliteConnection writing(livePath());
        const QSqlDatabase db = writing.database();
        run(db, QStringLiteral("PRAGMA journal_mode = WAL"));
        // With automatic checkpoints off, the committed 2 stays in the log instead of moving into
        // the main file.
        run(db, QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        run(db, QStringLiteral("UPDATE Setup SET EmployeeUIF = 2"));
        copyFiles(livePath(), crashedPath(), {QStringLiteral("-wal"), QString()});
    }

    QTemporaryDir root;
};

TEST_P(CommittedSettingsTest, ASaveThatDiedHalfWayIsNotSeen)
{
    leaveAHalfFinishedSave();
    // Confirms the spill really happened; otherwise the test would pass with no half-finished save
    // to hide.
    ASSERT_EQ(uifInFileAlone(crashedPath()), 2) << "the fixture holds no half-finished save";
    const auto before = contentsOf(crashFolder());
    EXPECT_EQ(uifReadBy(crashedPath(), GetParam()), 1);
    // The unchanging mode must leave every byte in the folder as it was. The other mode rolls the
    // journal back, as the else branch checks.
    if (GetParam() == SqliteConnection::Unchanging) {
        EXPECT_EQ(contentsOf(crashFolder()), before) << "the batch wrote beside a store it only reads";
    } else {
        // The program's own store is mended, as any SQLite reader would.
        EXPECT_FALSE(QFile::exists(crashedPath() + "-journal"));
        EXPECT_EQ(uifInFileAlone(crashedPath()), 1);
    }
}

TEST_P(CommittedSettingsTest, CommittedChangesInAWriteAheadLogAreSeen)
{
    leaveACommittedChangeInTheLog();
    // Confirms the 2 lives only in the log, so reading 2 proves the reader looked at it.
    ASSERT_EQ(uifInFileAlone(crashedPath()), 1) << "the change is not in the log alone";
    const auto before = contentsOf(crashFolder());
    EXPECT_EQ(uifReadBy(crashedPath(), GetParam()), 2);
    if (GetParam() == SqliteConnection::Unchanging) {
        EXPECT_EQ(contentsOf(crashFolder()), before) << "the batch wrote beside a store it only reads";
    }
}

TEST_P(CommittedSettingsTest, InAReadOnlyFolderTheCommittedSettingsAreReadAndNothingChanges)
{
    leaveAHalfFinishedSave();
    // The half-finished save is moved to a folder of its own, so each of the two crash states sits
    // alone.
    QDir().mkpath(root.filePath(QStringLiteral("log")));
    const QString logged = root.filePath(QStringLiteral("log/Settings.mdb"));
    ASSERT_TRUE(QFile::rename(crashedPath(), logged));
    ASSERT_TRUE(QFile::rename(crashedPath() + "-journal", logged + "-journal"));
    // A second copy, this time of a commit held in the log, is then made at the crashed path.
    leaveACommittedChangeInTheLog();
    struct Case
    {
        QString path;
        double committed;
    };
    // The journal case must read the committed 1, and the log case the committed 2.
    const Case cases[] = {{logged, 1}, {crashedPath(), 2}};
    for (const Case &c : cases) {
        const QString place = QFileInfo(c.path).absolutePath();
        // The folder and the file are made read-only before the snapshot. Both modes must then
        // read the committed value and leave the bytes unchanged, unlike the rollback the
        // read-only mode does in the first test.
        OrdinaryUser::makeReadOnly(place);
        QFile::setPermissions(c.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const auto before = contentsOf(place);
        OrdinaryUser user(root.path());
        EXPECT_EQ(uifReadBy(c.path, GetParam()), c.committed) << c.path.toStdString();
        EXPECT_EQ(contentsOf(place), before) << c.path.toStdString();
    }
}

// Each test runs once with the read-only mode, named Windows, and once with the unchanging mode,
// named Batch.
INSTANTIATE_TEST_SUITE_P(WindowsAndBatch, CommittedSettingsTest,
    ::testing::Values(SqliteConnection::ReadOnly, SqliteConnection::Unchanging),
    [](const ::testing::TestParamInfo<SqliteConnection::OpenMode> &info) {
        return info.param == SqliteConnection::ReadOnly ? std::string("Windows") : std::string("Batch");
    });

} // namespace
