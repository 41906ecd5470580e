#include "SqliteConnection.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString uniqueConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("kr2004-%1").arg(++counter);
}

// How long a load or save waits for another copy of the program that is
// writing the same file before it gives up and reports.
constexpr int kBusyTimeoutMs = 3000;

} // namespace

QStringList sqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    for (const QString &line : script.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")) || trimmed.isEmpty())
            continue;
        current += line + '\n';
        if (trimmed.endsWith(';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

int sqliteResultCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? (code & 0xff) : 0;
}

SqliteConnection::SqliteConnection(const QString &path, OpenMode mode, bool createIfMissing)
    : m_name(uniqueConnectionName())
{
    if (!createIfMissing && !QFileInfo::exists(path)) {
        m_error = QStringLiteral("the file does not exist");
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (mode == ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        m_error = db.lastError().text();
        m_errorCode = sqliteResultCode(db.lastError());
        return;
    }
    // An unreadable or foreign file opens without complaint; the first read
    // tells.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        m_error = probe.lastError().text();
        m_errorCode = sqliteResultCode(probe.lastError());
        return;
    }
    m_open = true;
}

SqliteConnection::~SqliteConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqliteConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool runSqlScript(const QSqlDatabase &database, const QString &script, QString *error)
{
    QSqlDatabase db = database;
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    for (const QString &statement : sqlStatements(script)) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            *error = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

bool isSqliteDamage(int code)
{
    return code == sqlitecode::Corrupt || code == sqlitecode::NotADatabase;
}

QString sqliteFailureReason(
    int code, const QString &engineText, const QString &lockedWords, const QString &damagedWords)
{
    QString plain;
    switch (code) {
    case sqlitecode::Busy:
    case sqlitecode::Locked:
        plain = lockedWords;
        break;
    case sqlitecode::Corrupt:
    case sqlitecode::NotADatabase:
        plain = damagedWords;
        break;
    case sqlitecode::ReadOnly:
        plain = QStringLiteral("the file or its folder is read-only");
        break;
    case sqlitecode::CantOpen:
        plain = QStringLiteral("the file cannot be opened");
        break;
    case sqlitecode::Perm:
    case sqlitecode::Auth:
        plain = QStringLiteral("access to the file is denied");
        break;
    case sqlitecode::Full:
        plain = QStringLiteral("the disk is full");
        break;
    case sqlitecode::IoErr:
        plain = QStringLiteral("the disk could not be read or written");
        break;
    default:
        break;
    }
    const QString detail = engineText.trimmed();
    if (plain.isEmpty())
        return detail;
    return detail.isEmpty() ? plain : QStringLiteral("%1 (%2)").arg(plain, detail);
}
