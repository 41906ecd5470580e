#include "CommittedCopy.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

const QString kJournalSuffix = QStringLiteral("-journal");
const QString kWalSuffix = QStringLiteral("-wal");

// A database file's header says WAL mode when its read and write versions
// (bytes 18 and 19) are both 2.
bool headerSaysWal(const QString &storePath)
{
    QFile file(storePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header.at(18) == 2 && header.at(19) == 2;
}

// Enough of a file's state to see whether it changed while it was copied.
struct FileState
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileState &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified;
    }
};

FileState stateOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileState();
    return FileState {true, info.size(), info.lastModified()};
}

using StoreState = std::array<FileState, 3>;

StoreState stateOfStore(const QString &storePath)
{
    return {stateOf(storePath + kJournalSuffix), stateOf(storePath + kWalSuffix), stateOf(storePath)};
}

bool copyIfThere(const QString &from, const QString &to, QString *error)
{
    QFile::remove(to);
    QFile source(from);
    if (!source.exists())
        return true;
    if (source.copy(to)) {
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    }
    // Gone in the meantime: another program finished with it.
    if (!source.exists())
        return true;
    *error = source.errorString();
    return false;
}

} // namespace

StoreCompanions companionsOf(const QString &storePath)
{
    StoreCompanions companions;
    companions.journal = QFileInfo(storePath + kJournalSuffix).size() > 0;
    companions.writeAheadLog = QFileInfo::exists(storePath + kWalSuffix) || headerSaysWal(storePath);
    return companions;
}

bool CommittedCopy::make(const QString &storePath, QString *error)
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        *error
            = QStringLiteral("no private copy could be made in the temporary folder (%1)").arg(m_folder->errorString());
        return false;
    }
    m_path = m_folder->filePath(QFileInfo(storePath).fileName());
    // The journal before the file: a save that finishes meanwhile leaves a
    // copied journal that undoes it again, never a file without the journal
    // that belongs to it. The states before and after tell whether anything
    // changed in between; then the copy is made again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const StoreState before = stateOfStore(storePath);
        if (!copyIfThere(storePath + kJournalSuffix, m_path + kJournalSuffix, error)
            || !copyIfThere(storePath + kWalSuffix, m_path + kWalSuffix, error))
            return false;
        if (!QFile::copy(storePath, m_path)) {
            *error = QStringLiteral("the file could not be copied to read it (%1)").arg(QFile(storePath).errorString());
            return false;
        }
        // A copy keeps the store's rights; this one must take SQLite's
        // changes.
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (stateOfStore(storePath) == before)
            return true;
        QFile::remove(m_path);
    }
    *error = QStringLiteral("another program kept changing the file while it was read");
    return false;
}

QString CommittedCopy::path() const
{
    return m_path;
}
