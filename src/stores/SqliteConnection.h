#pragma once

#include <QSqlDatabase>
#include <QString>

// One SQLite connection for the span of one load, save or print, closed and
// removed again when it goes out of scope. Queries made on it must be gone
// before it is.
class SqliteConnection
{
public:
    enum OpenMode { ReadWrite, ReadOnly };

    // Opens the file at path. A file that does not exist is not created
    // (open() fails with a clear reason) unless createIfMissing is set.
    SqliteConnection(const QString &path, OpenMode mode = ReadWrite, bool createIfMissing = false);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    bool isOpen() const { return m_open; }
    QString errorText() const { return m_error; }
    QSqlDatabase database() const;

private:
    QString m_name;
    bool m_open = false;
    QString m_error;
};

// Runs a script of statements, each ending in ';' at the end of a line, in
// one transaction: either all of it takes effect or none. Returns false with
// the reason in *error.
bool runSqlScript(const QSqlDatabase &database, const QString &script, QString *error);
