/*
 * Sorts a store file into Sound, Empty, Damaged or Unknown. examineStore first looks at the file
 * on disk, then opens it read-only. examineOpen runs the engine's quick check, then the table
 * checks, in that order. failedQuery turns a failed query into Damaged only when the engine
 * reports damage, and into Unknown otherwise.
 */
#include "StoreHealth.h"

#include "SqliteConnection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

StoreHealth failedQuery(const QSqlQuery &query)
{
    return isSqliteDamage(sqliteResultCode(query.lastError())) ? StoreHealth::Damaged : StoreHealth::Unknown;
}

QString quoted(const QString &identifier)
{
    // Doubles any embedded quote so the name stays one SQL identifier: my"t becomes "my""t".
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

StoreHealth examineOpen(const QSqlDatabase &db, const QString &requiredTable)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return failedQuery(query);
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return StoreHealth::Damaged;
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) || !query.next())
        return failedQuery(query);
    // A database with no tables at all counts as Empty before any required table is asked for.
    if (query.value(0).toLongLong() == 0)
        return StoreHealth::Empty;
    if (requiredTable.isEmpty())
        return StoreHealth::Sound;
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(requiredTable);
    if (!query.exec())
        return failedQuery(query);
    if (!query.next())
        return StoreHealth::Damaged;
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quoted(requiredTable))) || !query.next())
        return failedQuery(query);
    // The required table must hold at least one row; a table with none is Damaged.
    return query.value(0).toLongLong() > 0 ? StoreHealth::Sound : StoreHealth::Damaged;
}

} // namespace

StoreHealth examineStore(const QString &path, const QString &requiredTable)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return StoreHealth::Unknown;
    // A zero-byte file is Empty without being opened.
    if (file.size() == 0)
        return StoreHealth::Empty;
    SqliteConnection connection(path, SqliteConnection::ReadOnly);
    if (!connection.isOpen())
        return isSqliteDamage(connection.errorCode()) ? StoreHealth::Damaged : StoreHealth::Unknown;
    return examineOpen(connection.database(), requiredTable);
}
