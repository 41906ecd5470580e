#include "SqliteConnection.h"

#include "CommittedCopy.h"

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
    // SQLite calls a folder a disk error when it reads and a file it cannot
    // open when it writes; the user is told the same plain thing for both.
    if (QFileInfo(path).isDir()) {
        m_error = QStringLiteral("it is a folder, not a file");
        return;
    }
    if (!createIfMissing && !QFileInfo::exists(path)) {
        m_error = QStringLiteral("the file does not exist");
        return;
    }
    if (mode == ReadWrite) {
        m_open = openFile(path, ReadWrite);
        return;
    }
    if (mode == Unchanging && companionsOf(path).any()) {
        m_open = openCommittedCopy(path);
        return;
    }
    m_open = openFile(path, ReadOnly);
    if (m_open)
        return;
    // A read-only connection refuses a store whose last save died half way
    // (SQLite's "read-only" error, since the save must be undone first), and
    // one in WAL mode whose shared index it may not make.
    if (m_errorCode != sqlitecode::ReadOnly && m_errorCode != sqlitecode::CantOpen)
        return;
    const StoreCompanions companions = companionsOf(path);
    if (!companions.any())
        return;
    close();
    if (mode == ReadOnly && companions.journal) {
        // Opened for writing, SQLite undoes the save in the file itself;
        // where the file or its folder is read-only it refuses again.
        m_open = openFile(path, ReadWrite);
        if (m_open)
            return;
        close();
    }
    m_open = openCommittedCopy(path);
}

bool SqliteConnection::openFile(const QString &path, OpenMode mode)
{
    m_error.clear();
    m_errorCode = 0;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (mode != ReadWrite)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        m_error = engineText(db.lastError());
        m_errorCode = sqliteResultCode(db.lastError());
        return false;
    }
    // An unreadable or foreign file opens without complaint, and so does a
    // half-finished save; the first read tells.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        m_error = engineText(probe.lastError());
        m_errorCode = sqliteResultCode(probe.lastError());
        return false;
    }
    return true;
}

bool SqliteConnection::openCommittedCopy(const QString &path)
{
    m_copy = std::make_unique<CommittedCopy>();
    QString error;
    if (!m_copy->make(path, &error)) {
        m_error = QStringLiteral("the file's last save is unfinished or in a separate log, and %1").arg(error);
        m_errorCode = 0;
        return false;
    }
    return openFile(m_copy->path(), ReadWrite);
}

void SqliteConnection::close()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

SqliteConnection::~SqliteConnection()
{
    close();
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

QString engineText(const QSqlError &error)
{
    // Qt adds "Unable to fetch row" and the like, which say nothing more.
    const QString said = error.databaseText().trimmed();
    return said.isEmpty() ? error.text().trimmed() : said;
}

StoreFailure sqliteFailure(int code, const QString &engineText, const QString &lockedWords, const QString &damagedWords)
{
    const QString tryAgain = QStringLiteral("then try again.");
    StoreFailure failure;
    failure.detail = engineText.trimmed();
    failure.code = code;
    switch (code) {
    case sqlitecode::Busy:
    case sqlitecode::Locked:
        failure.problem = lockedWords;
        failure.remedy = QStringLiteral("Wait until the other program, or another copy of this one, has finished "
                                        "with the file, ")
            + tryAgain;
        return failure;
    case sqlitecode::ReadOnly:
        failure.problem = QStringLiteral("the file or its folder is read-only");
        failure.remedy
            = QStringLiteral("Ask whoever looks after this computer to let you change the file, ") + tryAgain;
        return failure;
    case sqlitecode::Perm:
    case sqlitecode::Auth:
        failure.problem = QStringLiteral("access to the file is denied");
        failure.remedy = QStringLiteral("Ask whoever looks after this computer to let you use the file, ") + tryAgain;
        return failure;
    case sqlitecode::Full:
        failure.problem = QStringLiteral("the disk is full");
        failure.remedy = QStringLiteral("Make room on the disk, ") + tryAgain;
        return failure;
    case sqlitecode::CantOpen:
        failure.problem = QStringLiteral("the file cannot be opened");
        failure.remedy
            = QStringLiteral("Check that the file and its folder are there and that you may use them, ") + tryAgain;
        return failure;
    case sqlitecode::IoErr:
        failure.problem = QStringLiteral("the disk could not be read or written");
        failure.remedy = QStringLiteral("Check the disk or network drive that holds the file, ") + tryAgain;
        return failure;
    default:
        break;
    }
    // Damage, and anything else the engine found wrong with the file's
    // contents ("no such table", a malformed schema).
    failure.problem = damagedWords.isEmpty() ? QStringLiteral("the file could not be used") : damagedWords;
    failure.remedy = QStringLiteral("Replace the file with a copy from a backup, or install the program again.");
    return failure;
}

QString sqliteFailureReason(
    int code, const QString &engineText, const QString &lockedWords, const QString &damagedWords)
{
    const StoreFailure failure = sqliteFailure(code, engineText, lockedWords, damagedWords);
    return failure.detail.isEmpty() ? failure.problem : QStringLiteral("%1 (%2)").arg(failure.problem, failure.detail);
}
