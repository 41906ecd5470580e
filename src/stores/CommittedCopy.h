#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// What beside a store file tells a reader that the file alone is not what
// was last committed: a rollback journal left by a save that died half way
// (its changes must be undone first), or a write-ahead log holding committed
// changes that are not in the file yet.
struct StoreCompanions
{
    bool journal = false; // a journal with something in it: perhaps a save that never finished
    bool writeAheadLog = false; // the file is in WAL mode or a -wal file lies beside it

    bool any() const { return journal || writeAheadLog; }
};

StoreCompanions companionsOf(const QString &storePath);

// A private copy of a store together with its journal or write-ahead log, in
// a temporary folder of its own. Opened for writing there, SQLite undoes the
// half-finished save or takes in the log's committed changes in the copy, so
// the copy holds what the store last committed while nothing is written
// beside the store itself.
class CommittedCopy
{
public:
    // Copies the files; false with the reason in plain words in *error.
    bool make(const QString &storePath, QString *error);
    // The copy of the store file, to be opened for writing.
    QString path() const;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};
