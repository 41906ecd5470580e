#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

class CommittedCopy;

// One SQLite connection for the span of one load, save or print, closed and
// removed again when it goes out of scope. Queries made on it must be gone
// before it is.
class SqliteConnection
{
public:
    // Both read-only modes read what was last committed, as every SQLite
    // reader does: a save that died half way is not seen, and committed
    // changes still in a write-ahead log are.
    // ReadOnly: the program's own store. A half-finished save is undone in
    // the file itself, as SQLite does for any reader that may write there;
    // where the file or its folder is read-only it is undone in a private
    // copy instead.
    // Unchanging: a store someone else keeps (the batch's). Nothing is ever
    // written beside it: a store with a journal or a write-ahead log is read
    // through a private copy in which SQLite finishes the work.
    enum OpenMode { ReadWrite, ReadOnly, Unchanging };

    // Opens the file at path. A file that does not exist is not created
    // (open() fails with a clear reason) unless createIfMissing is set; a
    // folder in its place is never opened.
    SqliteConnection(const QString &path, OpenMode mode = ReadWrite, bool createIfMissing = false);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }
    // SQLite's primary result code of the failed open (SQLITE_NOTADB, ...),
    // or 0 when the reason did not come from SQLite and errorText() is in
    // plain words.
    int errorCode() const { return m_errorCode; }
    QSqlDatabase database() const;

private:
    bool openFile(const QString &path, OpenMode mode);
    bool openCommittedCopy(const QString &path);
    void close();

    std::unique_ptr<CommittedCopy> m_copy; // outlives the connection made on it
    QString m_name;
    bool m_open = false;
    QString m_error;
    int m_errorCode = 0;
};

// SQLite's primary result code behind a Qt SQL error, or 0 when it has none.
int sqliteResultCode(const QSqlError &error);

// SQLite's primary result codes that decide what a failure means to a user.
namespace sqlitecode {
enum : int {
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADatabase = 26,
};
}

// A damaged file or something that is no database at all.
bool isSqliteDamage(int code);

// Why a store could not be used, as a user is told it.
struct StoreFailure
{
    QString problem; // what is wrong with the file, in plain words
    QString remedy; // what the user can do about it, as a sentence
    QString detail; // the database engine's own text, for whoever looks deeper
    int code = 0; // SQLite's primary result code behind it, or 0
};

// The failure behind SQLite's result code, in words a user can act on.
// lockedWords and damagedWords are the store's own words for a file held by
// another program and for a damaged file; an empty damagedWords leaves a
// damaged file to the general words.
StoreFailure sqliteFailure(
    int code, const QString &engineText, const QString &lockedWords, const QString &damagedWords = QString());

// The same as one reason: the plain words, then the engine's text in brackets.
QString sqliteFailureReason(
    int code, const QString &engineText, const QString &lockedWords, const QString &damagedWords = QString());

// What the engine said about an error, without Qt's own wording around it.
QString engineText(const QSqlError &error);

// The statements of a script, each ending in ';' at the end of a line,
// without comment lines.
QStringList sqlStatements(const QString &script);

// Runs a script of statements, each ending in ';' at the end of a line, in
// one transaction: either all of it takes effect or none. Returns false with
// the reason in *error.
bool runSqlScript(const QSqlDatabase &database, const QString &script, QString *error);
