/*
 * Writes and reads the one record of each calculator's table in the SQLite print-data store. write
 * checks the path, then tryWrite opens a connection and runs one immediate transaction:
 * makeTableReady, then updateFirstRecord, then an optional read-back, then the commit. When the
 * store is damaged, write moves the file aside and tries once more on a store made again. Each
 * step reports Written, Damaged or Failed with a reason put in plain words through reasonFor. The
 * current record is always the row with the smallest rowid, both when writing and when reading.
 */
#include "PrintDataStore.h"

#include "SqliteConnection.h"
#include "StoreAdvice.h"
#include "StoreFolder.h"
#include "StoreSchemas.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The reason in words a user can act on, with the engine's own words after it.
QString reasonFor(int code, const QString &engineText)
{
    return sqliteFailureReason(code, engineText, QStringLiteral("the file is in use by another program"));
}

QString reasonFor(const QSqlError &error)
{
    // databaseText holds the engine's own message; when it is empty the driver's text() is used
    // instead.
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return reasonFor(sqliteResultCode(error), detail);
}

QString quoted(const QString &identifier)
{
    // Embedded quotes are doubled, so my"tab becomes "my""tab". Table and field names cannot be
    // bound as parameters, so they are quoted into the SQL.
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The current record of a table-type recordset: the first one stored.
QString firstRecordCondition(const QString &table)
{
    // For table Calc this gives rowid = (SELECT min(rowid) FROM "Calc"). When a table has several
    // rows, only the oldest one is read or written.
    return QStringLiteral("rowid = (SELECT min(rowid) FROM %1)").arg(quoted(table));
}

} // namespace

PrintDataStore::PrintDataStore(const QString &path, const QString &schemaScript)
    : m_path(path)
    , m_schemaScript(schemaScript.isEmpty() ? storeschemas::printDataScript() : schemaScript)
{ }

bool PrintDataStore::write(const PrintRecord &record, QString *reason, PrintRecord *stored)
{
    // Cleared on every call, so the two accessors only ever describe the latest write.
    m_setAsidePath.clear();
    m_madeAgainNotice.clear();
    if (!checkPlace(reason))
        return false;
    Outcome outcome = tryWrite(record, reason, stored);
    if (outcome == Outcome::Damaged) {
        // Only the last print-outs are lost: move the file aside and start
        // from the schema again.
        if (!setDamagedFileAside(reason))
            return false;
        // Only one more attempt is made. The fresh file is filled from the schema by
        // makeTableReady, and a second Damaged keeps its reason behind the prefix below.
        outcome = tryWrite(record, reason, stored);
        if (outcome == Outcome::Damaged)
            *reason = QStringLiteral("the store was made again but is still unreadable (%1)").arg(*reason);
    }
    // Said with the file, the folder and what to change, not in the engine's
    // words about a journal it could not make.
    if (outcome == Outcome::Failed && QFileInfo(m_path).isFile() && !storePlaceWritable(m_path))
        *reason = unwritablePlaceProblem(m_path) + QStringLiteral(". ") + allowWritingRemedy(m_path).chopped(1);
    // This condition applies only to a file that exists but sits in a place that cannot be
    // written; chopped(1) drops the remedy's last character before it is appended.
    return outcome == Outcome::Written;
}

bool PrintDataStore::checkPlace(QString *reason) const
{
    const QFileInfo file(m_path);
    // checkPlace passes when the file itself is missing; tryWrite makes it then. It fails only for
    // a path that is a folder, a parent folder that does not exist, or a parent that is a file.
    if (file.isDir()) {
        *reason = QStringLiteral("it is a folder, not a file");
        return false;
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists()) {
        *reason = QStringLiteral("its folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
        if (!folderCanTakeFiles(folder.filePath()))
            *reason += QStringLiteral(" and cannot be made. ") + unwritableFolderRemedy(folder.filePath()).chopped(1);
        return false;
    }
    if (!folder.isDir()) {
        *reason = QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(folder.filePath()));
        return false;
    }
    return true;
}

PrintDataStore::Outcome PrintDataStore::tryWrite(const PrintRecord &record, QString *reason, PrintRecord *stored)
{
    // A missing file is simply made: the schema below fills it.
    const bool missing = !QFileInfo::exists(m_path);
    SqliteConnection connection(m_path, SqliteConnection::ReadWrite, true);
    if (!connection.isOpen()) {
        const QString folder = QFileInfo(m_path).absolutePath();
        if (missing && !folderCanTakeFiles(folder))
            *reason = QStringLiteral("the file is missing and its folder %1 cannot be written. %2")
                          .arg(QDir::toNativeSeparators(folder), unwritableFolderRemedy(folder).chopped(1));
        else
            *reason = missing ? QStringLiteral("the file is missing and cannot be made in its folder (%1)")
                                    .arg(connection.errorText().trimmed())
                              : reasonFor(connection.errorCode(), connection.errorText());
        // A damage code already at opening gives Damaged, so write moves the file aside and starts
        // again.
        return isSqliteDamage(connection.errorCode()) ? Outcome::Damaged : Outcome::Failed;
    }
    QSqlDatabase db = connection.database();
    {
        // As a writer from the start: the busy timeout then covers waiting
        // for another copy that is writing. A plain BEGIN would read first
        // and be refused at once when it came to write.
        QSqlQuery begin(db);
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            *reason = reasonFor(begin.lastError());
            return isSqliteDamage(sqliteResultCode(begin.lastError())) ? Outcome::Damaged : Outcome::Failed;
        }
    }
    // Each later step runs only while the outcome is still Written, and the first failure keeps
    // its reason.
    Outcome outcome = makeTableReady(db, record, reason);
    if (outcome == Outcome::Written)
        outcome = updateFirstRecord(db, record, reason);
    // The read-back runs inside the transaction before the commit, so it sees exactly the row just
    // written.
    if (outcome == Outcome::Written && stored && !readFirstRecord(db, record.table(), stored, reason))
        outcome = Outcome::Failed;
    if (outcome == Outcome::Written && !db.commit()) {
        *reason = reasonFor(db.lastError());
        outcome = isSqliteDamage(sqliteResultCode(db.lastError())) ? Outcome::Damaged : Outcome::Failed;
    }
    // Any failure after BEGIN rolls back, including a failed commit, so a dropped table or a
    // half-run schema is undone too.
    if (outcome != Outcome::Written)
        db.rollback();
    return outcome;
}

PrintDataStore::Outcome PrintDataStore::makeTableReady(QSqlDatabase &db, const PrintRecord &record, QString *reason)
{
    QString lastError;
    int lastCode = 0;
    auto columnsOf = [&](QStringList *columns, qint64 *rows) {
        columns->clear();
        *rows = 0;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        query.addBindValue(record.table());
        if (!query.exec()) {
            lastError = reasonFor(query.lastError());
            lastCode = sqliteResultCode(query.lastError());
            return false;
        }
        while (query.next())
            *columns << query.value(0).toString();
        if (columns->isEmpty())
            return true;
        if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(record.table()))) || !query.next()) {
            lastError = reasonFor(query.lastError());
            lastCode = sqliteResultCode(query.lastError());
            return false;
        }
        *rows = query.value(0).toLongLong();
        return true;
    };
    // Gives the first field of the record that the table lacks, compared case-insensitively, or an
    // empty string when none is missing.
    auto missingField = [&](const QStringList &columns) {
        for (const PrintRecord::Field &field : record.fields()) {
            if (!columns.contains(field.name, Qt::CaseInsensitive))
                return field.name;
        }
        return QString();
    };
    auto failed = [&]() {
        *reason = lastError;
        return isSqliteDamage(lastCode) ? Outcome::Damaged : Outcome::Failed;
    };

    QStringList columns;
    qint64 rows = 0;
    if (!columnsOf(&columns, &rows))
        return failed();
    // Nothing is remade when the table exists, holds at least one row and has every field of the
    // record.
    if (!columns.isEmpty() && rows > 0 && missingField(columns).isEmpty())
        return Outcome::Written;

    // The table, a field or the record is missing: make the table again from
    // the schema (a table of another layout is dropped first; its record is
    // only an old print-out). Other tables keep their records, since the
    // script adds only what is missing.
    {
        QSqlQuery query(db);
        // Only a table that lacks a field is dropped; a table with every field but no row is kept,
        // and the script runs on it as it is.
        if (!columns.isEmpty() && !missingField(columns).isEmpty()
            && !query.exec(QStringLiteral("DROP TABLE %1").arg(quoted(record.table())))) {
            lastError = reasonFor(query.lastError());
            lastCode = sqliteResultCode(query.lastError());
            return failed();
        }
        // The statements run in order, and the first one that fails stops the script; tryWrite's
        // rollback then undoes the others.
        for (const QString &statement : sqlStatements(m_schemaScript)) {
            if (!query.exec(statement)) {
                lastError = reasonFor(query.lastError());
                lastCode = sqliteResultCode(query.lastError());
                return failed();
            }
        }
    }
    // The table is checked again after the script. A script that makes no table, field or row
    // gives Failed with a plain reason rather than Damaged, so a sound file is never set aside.
    if (!columnsOf(&columns, &rows))
        return failed();
    if (columns.isEmpty()) {
        *reason = QStringLiteral("the store has no table \"%1\"").arg(record.table());
        return Outcome::Failed;
    }
    if (const QString field = missingField(columns); !field.isEmpty()) {
        *reason = QStringLiteral("the table \"%1\" has no field \"%2\"").arg(record.table(), field);
        return Outcome::Failed;
    }
    if (rows == 0) {
        *reason = QStringLiteral("the table \"%1\" holds no record").arg(record.table());
        return Outcome::Failed;
    }
    return Outcome::Written;
}

PrintDataStore::Outcome PrintDataStore::updateFirstRecord(QSqlDatabase &db, const PrintRecord &record, QString *reason)
{
    // With no fields there is nothing to assign; makeTableReady has already made sure the row
    // exists.
    if (record.fields().empty())
        return Outcome::Written;
    QStringList assignments;
    for (const PrintRecord::Field &field : record.fields())
        assignments << quoted(field.name) + QStringLiteral(" = ?");
    QSqlQuery query(db);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(quoted(record.table()), assignments.join(QStringLiteral(", ")),
                                firstRecordCondition(record.table()));
    if (!query.prepare(sql)) {
        *reason = reasonFor(query.lastError());
        return isSqliteDamage(sqliteResultCode(query.lastError())) ? Outcome::Damaged : Outcome::Failed;
    }
    for (const PrintRecord::Field &field : record.fields())
        query.addBindValue(field.value);
    if (!query.exec()) {
        *reason = reasonFor(query.lastError());
        return isSqliteDamage(sqliteResultCode(query.lastError())) ? Outcome::Damaged : Outcome::Failed;
    }
    // Exactly one row must change; a count of 0 means the statement found no first record.
    if (query.numRowsAffected() != 1) {
        *reason = QStringLiteral("the record of the table \"%1\" could not be updated").arg(record.table());
        return Outcome::Failed;
    }
    return Outcome::Written;
}

bool PrintDataStore::setDamagedFileAside(QString *reason)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(m_path, stamp);
    // The stamp only counts whole seconds, so a name already taken gets a number:
    // <path>.damaged-<stamp>, then <path>.damaged-<stamp>-2, -3 and so on.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(m_path, stamp).arg(n);
    QFile damaged(m_path);
    // When the rename fails the file is deleted instead; write gives up only when both fail.
    if (!damaged.rename(aside)) {
        // Cannot keep it for inspection; it holds only old print-outs.
        if (!damaged.remove()) {
            *reason
                = QStringLiteral("the file is damaged and could not be moved aside (%1)").arg(damaged.errorString());
            return false;
        }
        aside.clear();
    }
    // A journal left beside the damaged file belongs to it, not to the new one.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        // Each companion file follows the kept file under the new name; it is deleted when there
        // is no kept name or its rename fails, so the new store never opens it.
        if (QFileInfo::exists(companion)
            && (aside.isEmpty() || !QFile::rename(companion, aside + QLatin1String(suffix))))
            QFile::remove(companion);
    }
    m_setAsidePath = aside;
    const QString file = QDir::toNativeSeparators(m_path);
    m_madeAgainNotice = aside.isEmpty()
        ? QStringLiteral("The print-data file %1 was damaged and could not be kept; it was made again.").arg(file)
        : QStringLiteral("The print-data file %1 was damaged. It was kept as %2 and made again.")
              .arg(file, QDir::toNativeSeparators(aside));
    m_madeAgainNotice += QStringLiteral(" It held only the last print-out of each calculator.");
    return true;
}

bool PrintDataStore::read(const QString &table, PrintRecord *record, QString *reason) const
{
    if (!checkPlace(reason))
        return false;
    // Reading opens the file read-only and makes nothing again; a missing or damaged store simply
    // fails.
    SqliteConnection connection(m_path, SqliteConnection::ReadOnly);
    if (!connection.isOpen()) {
        *reason = connection.errorCode() ? reasonFor(connection.errorCode(), connection.errorText())
                                         : connection.errorText();
        return false;
    }
    return readFirstRecord(connection.database(), table, record, reason);
}

bool PrintDataStore::readFirstRecord(const QSqlDatabase &db, const QString &table, PrintRecord *record, QString *reason)
{
    QSqlQuery query(db);
    // SELECT * returns every column in the table's order.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(quoted(table), firstRecordCondition(table)))) {
        *reason = reasonFor(query.lastError());
        return false;
    }
    if (!query.next()) {
        *reason = QStringLiteral("the table \"%1\" holds no record").arg(table);
        return false;
    }
    // The result is built in a local record, so the caller's *record stays untouched when the
    // query or the row fails.
    PrintRecord stored(table);
    const QSqlRecord fields = query.record();
    for (int i = 0; i < fields.count(); ++i)
        stored.value(fields.fieldName(i), query.value(i));
    *record = stored;
    return true;
}
