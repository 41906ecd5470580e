#include "PrintDataStore.h"
#include "PrintTestFolder.h"
#include "SqliteConnection.h"

#include <QFile>
#include <QSqlQuery>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

PrintRecord annualRecord(const QString &name, double salary)
{
    PrintRecord record(QStringLiteral("IRP5Ann"));
    record.label(QStringLiteral("Employee"), QStringLiteral(" For : ") + name)
        .value(QStringLiteral("AgeNum"), 40)
        .value(QStringLiteral("SalNum"), salary)
        .value(QStringLiteral("SDateNum"), QStringLiteral("01/03/2003"));
    return record;
}

void execute(const QString &store, const QString &sql)
{
    SqliteConnection connection(store);
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
}

TEST(PrintDataStoreTest, EditsTheOneRecordInPlaceAndLeavesOtherTablesAlone)
{
    PrintTestFolder folder;
    PrintDataStore store(folder.storePath());
    QString reason;
    PrintRecord car(QStringLiteral("compcar"));
    car.value(QStringLiteral("TPName"), QStringLiteral("Car owner"));
    ASSERT_TRUE(store.write(car, &reason)) << reason.toStdString();
    ASSERT_TRUE(store.write(annualRecord(QStringLiteral("First"), 1000), &reason));
    ASSERT_TRUE(store.write(annualRecord(QStringLiteral("Second"), 120000.5), &reason));

    const auto rows = folder.records(QStringLiteral("IRP5Ann"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["Employee"].toString(), " For : Second");
    EXPECT_EQ(rows[0]["AgeNum"].toInt(), 40);
    EXPECT_EQ(rows[0]["SalNum"].toDouble(), 120000.5);
    EXPECT_EQ(rows[0]["SDateNum"].toString(), "01/03/2003");
    EXPECT_EQ(folder.record(QStringLiteral("compcar"))["TPName"].toString(), "Car owner");

    PrintRecord read(QStringLiteral("IRP5Ann"));
    ASSERT_TRUE(store.read(QStringLiteral("IRP5Ann"), &read, &reason));
    EXPECT_EQ(read.fields().front().name, "TypeAM"); // the table's own order
    EXPECT_EQ(read[QStringLiteral("Employee")].toString(), " For : Second");
}

// The store holds only the last print-outs: whatever is wrong with it, it is
// made again from its schema and the print goes on.
struct Damage
{
    const char *name;
    std::function<void(const QString &store)> harm;
    bool setAside; // a damaged file is kept beside the new one
};

TEST(PrintDataStoreTest, IsMadeAgainWhenMissingDamagedOrIncomplete)
{
    const Damage cases[] = {
        {"missing file", [](const QString &s) { QFile::remove(s); }, false},
        {"empty file",
            [](const QString &s) {
                QFile f(s);
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            },
            false},
        {"not a database",
            [](const QString &s) {
                QFile f(s);
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                f.write(QByteArray(8192, 'x'));
            },
            true},
        {"damaged pages",
            [](const QString &s) {
                QFile f(s);
                f.open(QIODevice::ReadWrite);
                f.seek(100); // keep SQLite's header, spoil the schema page
                f.write(QByteArray(3900, '\xff'));
            },
            true},
        {"table missing", [](const QString &s) { execute(s, QStringLiteral("DROP TABLE IRP5Ann")); }, false},
        {"record missing", [](const QString &s) { execute(s, QStringLiteral("DELETE FROM IRP5Ann")); }, false},
        {"field missing",
            [](const QString &s) {
                execute(s, QStringLiteral("DROP TABLE IRP5Ann"));
                execute(s, QStringLiteral("CREATE TABLE IRP5Ann (TypeAM TEXT)"));
                execute(s, QStringLiteral("INSERT INTO IRP5Ann VALUES ('old')"));
            },
            false},
    };
    for (const Damage &damage : cases) {
        SCOPED_TRACE(damage.name);
        PrintTestFolder folder;
        damage.harm(folder.storePath());
        PrintDataStore store(folder.storePath());
        QString reason;
        ASSERT_TRUE(store.write(annualRecord(QStringLiteral("Again"), 5), &reason)) << reason.toStdString();
        const auto rows = folder.records(QStringLiteral("IRP5Ann"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["Employee"].toString(), " For : Again");
        EXPECT_EQ(folder.records(QStringLiteral("CompHouse")).size(), 1u); // every table is back
        EXPECT_EQ(!store.setAsidePath().isEmpty(), damage.setAside);
        if (damage.setAside) {
            EXPECT_TRUE(QFile::exists(store.setAsidePath()));
        }
    }
}

// Tests run as root, for whom a read-only folder or file is still writable;
// "cannot be written" is made with paths no one can write: a folder where
// the file should be, a file where the folder should be, and a store that
// another connection holds locked.
TEST(PrintDataStoreTest, ReportsWhatCannotBeWrittenAndChangesNothing)
{
    PrintTestFolder folder;
    QFile(folder.filePath(QStringLiteral("plain-file"))).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir(QStringLiteral("folder.mdb"));
    const struct
    {
        const char *name;
        QString path;
        const char *reason;
    } cases[] = {
        {"store path is a folder", folder.filePath(QStringLiteral("folder.mdb")), "it is a folder, not a file"},
        {"folder is a regular file", folder.filePath(QStringLiteral("plain-file/Dideroru.mdb")),
            "is a file, not a folder"},
        {"folder does not exist", folder.filePath(QStringLiteral("nowhere/Dideroru.mdb")), "does not exist"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PrintDataStore store(c.path);
        QString reason;
        EXPECT_FALSE(store.write(annualRecord(QStringLiteral("X"), 1), &reason));
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
    }

    // Locked: another program is in the middle of writing the file.
    SqliteConnection other(folder.storePath());
    QSqlQuery lock(other.database());
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    PrintDataStore store(folder.storePath());
    QString reason;
    EXPECT_FALSE(store.write(annualRecord(QStringLiteral("X"), 1), &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("in use by another program"))) << reason.toStdString();
    EXPECT_TRUE(store.setAsidePath().isEmpty()); // a locked file is not damaged
    lock.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(folder.record(QStringLiteral("IRP5Ann"))["Employee"].toString(), "");
}

} // namespace

namespace {

// Two copies of the program printing the Annual check from one folder: each
// has its own connection to the store.
TEST(PrintDataStoreTwoCopiesTest, EachPrintGetsBackTheRecordItWroteWhateverTheOtherWritesNext)
{
    PrintTestFolder folder;
    PrintDataStore first(folder.storePath());
    PrintDataStore second(folder.storePath());
    QString reason;
    PrintRecord firstStored(QStringLiteral("IRP5Ann"));
    ASSERT_TRUE(first.write(annualRecord(QStringLiteral("First copy"), 1000), &reason, &firstStored))
        << reason.toStdString();
    // The other copy prints before the first one's report has laid out its page.
    PrintRecord secondStored(QStringLiteral("IRP5Ann"));
    ASSERT_TRUE(second.write(annualRecord(QStringLiteral("Second copy"), 2000), &reason, &secondStored));

    EXPECT_EQ(firstStored[QStringLiteral("Employee")].toString(), " For : First copy");
    EXPECT_EQ(firstStored[QStringLiteral("SalNum")].toDouble(), 1000);
    EXPECT_EQ(firstStored.fields().front().name, "TypeAM"); // the whole record, in the table's order
    EXPECT_EQ(secondStored[QStringLiteral("Employee")].toString(), " For : Second copy");
    EXPECT_EQ(folder.record(QStringLiteral("IRP5Ann"))["Employee"].toString(), " For : Second copy");
}

TEST(PrintDataStoreTwoCopiesTest, AWriteWaitsForTheOtherCopysWriteInsteadOfFailing)
{
    PrintTestFolder folder;
    PrintDataStore mine(folder.storePath());
    QString reason;
    ASSERT_TRUE(mine.write(annualRecord(QStringLiteral("Before"), 1), &reason)) << reason.toStdString();

    // The other copy is in the middle of its own print: it holds the write
    // lock and commits a moment later.
    std::promise<void> holding;
    std::thread other([&folder, &holding] {
        SqliteConnection connection(folder.storePath());
        QSqlQuery query(connection.database());
        const bool locked = query.exec(QStringLiteral("BEGIN IMMEDIATE"))
            && query.exec(QStringLiteral("UPDATE IRP5Ann SET Employee = ' For : Other copy'"));
        holding.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        if (locked)
            query.exec(QStringLiteral("COMMIT"));
    });
    holding.get_future().wait();
    const bool written = mine.write(annualRecord(QStringLiteral("Mine"), 2), &reason);
    other.join();
    EXPECT_TRUE(written) << reason.toStdString();
    EXPECT_EQ(folder.record(QStringLiteral("IRP5Ann"))["Employee"].toString(), " For : Mine");
}

} // namespace
