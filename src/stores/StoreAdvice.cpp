/*
 * Turns a store's path into advice a user can act on. One process-wide folder, named by a start
 * and guarded by a mutex, decides whether a store is one the program remakes at its next start or
 * one that came with it. adviseForPlace takes a StoreFailure already filled from SQLite's code and
 * rewrites its problem or remedy from what the file's place allows.
 */
#include "StoreAdvice.h"

#include "StoreFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex folderGuard;
QString storesFolder; // cleaned absolute path; empty until a start names it

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString folderOf(const QString &storePath)
{
    return QFileInfo(storePath).absolutePath();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void noteStoresMadeAtStartIn(const QString &folder)
{
    QMutexLocker lock(&folderGuard);
    // The cleaned absolute form lets isMadeAtStart match paths spelled differently, such as
    // "a/./b" and "a/b".
    storesFolder = cleanFolder(folder);
}

bool isMadeAtStart(const QString &storePath)
{
    QMutexLocker lock(&folderGuard);
    // Until a start names a folder, no store counts as made at start.
    return !storesFolder.isEmpty() && cleanFolder(folderOf(storePath)) == storesFolder;
}

bool storePlaceWritable(const QString &storePath)
{
    const QFileInfo store(storePath);
    // A folder in the file's place, or a file that cannot be written, fails at once; a missing
    // file needs only a writable folder.
    if (store.exists() && (store.isDir() || !store.isWritable()))
        return false;
    const QFileInfo folder(store.absolutePath());
    return folder.isDir() && folder.isWritable();
}

QString unwritablePlaceProblem(const QString &storePath)
{
    return QStringLiteral("the file %1 or its folder %2 cannot be written")
        .arg(native(storePath), native(folderOf(storePath)));
}

QString allowWritingRemedy(const QString &storePath)
{
    QString remedy = QStringLiteral("Make sure your user account may change the file %1 and create files in its "
                                    "folder %2 (or ask whoever looks after this computer to allow it), then try "
                                    "again.")
                         .arg(native(storePath), native(folderOf(storePath)));
    // Only stores made at start can be made afresh in another XDG_DATA_HOME folder.
    if (isMadeAtStart(storePath))
        remedy += QStringLiteral(" Or set XDG_DATA_HOME to a folder you can write and start the program again; "
                                 "the stores made there start with the settings the program came with.");
    return remedy;
}

QString replaceStoreRemedy(const QString &storePath)
{
    const bool isFolder = QFileInfo(storePath).isDir();
    const QString thing = isFolder ? QStringLiteral("the folder") : QStringLiteral("the file");
    if (!isMadeAtStart(storePath)) {
        // It came with the program.
        if (isFolder)
            return QStringLiteral("Move the folder %1 aside, then put the file back from a backup or install the "
                                  "program again.")
                .arg(native(storePath));
        return QStringLiteral("Replace the file with a copy from a backup, or install the program again.");
    }
    const QString folder = folderOf(storePath);
    // The folder can take a new file, so moving the old one aside is enough for the next start to
    // make it.
    if (folderCanTakeFiles(folder))
        return QStringLiteral("Move %1 %2 aside (or delete it if it holds nothing you need) and start the program "
                              "again: it then makes a new file there with the settings the program came with.")
            .arg(thing, native(storePath));
    // The folder cannot take files, so the user must first get write access there or have the old
    // file moved aside.
    const QString kept
        = isFolder ? QStringLiteral("the folder in the file's place") : QStringLiteral("the damaged file");
    return QStringLiteral(
        "Once it may write in the folder %1, the program keeps %2 aside at its next start and makes a "
        "new file: make sure your user account may create and change files there (or ask whoever "
        "looks after this computer to allow it), or have %3 %4 moved aside, or set XDG_DATA_HOME to "
        "a folder you can write, then start the program again.")
        .arg(native(folder), kept, thing, native(storePath));
}

void adviseForPlace(const QString &storePath, StoreFailure *failure)
{
    switch (failure->code) {
    // Code 0 means a plain-words failure; only a folder in the file's place gets a new remedy.
    case 0:
        if (QFileInfo(storePath).isDir())
            failure->remedy = replaceStoreRemedy(storePath);
        return;
    // Locks, a full disk and read errors stay as sqliteFailure worded them; the file's place
    // changes nothing about them.
    case sqlitecode::Busy:
    case sqlitecode::Locked:
    case sqlitecode::Full:
    case sqlitecode::IoErr:
        return;
    case sqlitecode::ReadOnly:
    case sqlitecode::Perm:
    case sqlitecode::Auth:
    case sqlitecode::CantOpen:
        // For access codes, a writable place keeps SQLite's words; otherwise the problem names
        // both the file and its folder.
        if (storePlaceWritable(storePath))
            return;
        failure->problem = unwritablePlaceProblem(storePath);
        failure->remedy = allowWritingRemedy(storePath);
        return;
    default:
        // Damage and any other code get the remedy that fits how the store is made and where it
        // lives.
        failure->remedy = replaceStoreRemedy(storePath);
        return;
    }
}
