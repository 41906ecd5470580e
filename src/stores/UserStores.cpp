#include "UserStores.h"

#include "ApplicationPaths.h"
#include "SqliteConnection.h"
#include "StartLock.h"
#include "StoreAdvice.h"
#include "StoreFolder.h"
#include "StoreHealth.h"
#include "StorePlacement.h"
#include "StoreSchemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

struct StoreToMake
{
    QString path;
    QString scriptFileName;
    QString compiledScript;
    QString requiredTable;
    QString description; // as a user knows the file
};

// The script installed with the program; the copy compiled into the program
// when the installed one cannot be read.
QString scriptFor(const ApplicationPaths &paths, const StoreToMake &store)
{
    QFile shipped(paths.storeScriptPath(store.scriptFileName));
    if (shipped.open(QIODevice::ReadOnly))
        return QString::fromUtf8(shipped.readAll());
    return store.compiledScript;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// How long a start waits for another copy's start to finish with the stores.
constexpr int kStartLockWaitMs = 3000;

// The suffix of a building name below, and SQLite's files beside it.
const QString kBuildingSuffix = QStringLiteral("\\.[^./]{6}\\.new(-journal|-wal|-shm)?$");

// Clears what a start killed half way left: its building files, and
// nothing else.
void clearBuildingLeftovers(const QString &folder, const QString &storeFileName)
{
    const QRegularExpression leftover(QLatin1Char('^') + QRegularExpression::escape(storeFileName) + kBuildingSuffix);
    const QDir place(folder);
    for (const QString &name : place.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(name).hasMatch())
            QFile::remove(place.filePath(name));
    }
}

// A file of this copy's own beside the store, so no other copy can touch it
// while it is being built.
QString claimBuildingName(const QString &storePath, QString *error)
{
    QTemporaryFile building(storePath + QStringLiteral(".XXXXXX.new"));
    building.setAutoRemove(false);
    if (!building.open()) {
        *error = building.errorString();
        return QString();
    }
    return building.fileName();
}

bool makeStore(const StoreToMake &store, const QString &script, UserStoresOutcome *outcome)
{
    QString error;
    const QString building = claimBuildingName(store.path, &error);
    if (building.isEmpty()) {
        outcome->problem = QStringLiteral("%1 could not be made (%2)").arg(native(store.path), error);
        return false;
    }
    {
        SqliteConnection connection(building, SqliteConnection::ReadWrite, true);
        if (!connection.isOpen() || !runSqlScript(connection.database(), script, &error)) {
            outcome->problem
                = QStringLiteral("%1 could not be made (%2)")
                      .arg(native(store.path), connection.isOpen() ? error : connection.errorText().trimmed());
            error.clear();
        }
    }
    if (!outcome->problem.isEmpty()) {
        QFile::remove(building);
        return false;
    }
    switch (moveIntoFreePlace(building, store.path, &error)) {
    case Placement::Placed:
        return true;
    case Placement::Taken:
        // Another copy of the program made it first: that one is used.
        QFile::remove(building);
        return true;
    case Placement::Failed:
        break;
    }
    QFile::remove(building);
    outcome->problem = QStringLiteral("%1 could not be put in place (%2)").arg(native(store.path), error);
    return false;
}

// An empty or damaged store is kept for whoever wants to look at it and made
// again; one that cannot be looked at is left for the windows to report.
bool setAsideIfUnusable(const StoreToMake &store, UserStoresOutcome *outcome)
{
    const FileIdentity examined = identityOf(store.path);
    // A folder in the file's place can be of no use either.
    const bool isFolder = QFileInfo(store.path).isDir();
    const StoreHealth health = isFolder ? StoreHealth::Damaged : examineStore(store.path, store.requiredTable);
    if (health == StoreHealth::Sound || health == StoreHealth::Unknown)
        return true;
    const QString state = isFolder     ? QStringLiteral("a folder")
        : health == StoreHealth::Empty ? QStringLiteral("empty")
                                       : QStringLiteral("damaged");
    QString error;
    const QString aside = moveAside(store.path, examined, &error);
    if (!aside.isEmpty()) {
        // A journal or log left beside the bad file belongs to it; beside
        // the new one SQLite would apply it there.
        for (const char *suffix : {"-journal", "-wal", "-shm"}) {
            const QString companion = store.path + QLatin1String(suffix);
            if (QFileInfo::exists(companion) && !QFile::rename(companion, aside + QLatin1String(suffix)))
                QFile::remove(companion);
        }
        outcome->setAside << QStringLiteral("%1 %2 was %3. It was kept as %4 and made again.")
                                 .arg(store.description, native(store.path), state, native(aside));
        return true;
    }
    if (error.isEmpty())
        return true; // another copy moved it first
    outcome->problem
        = QStringLiteral("%1 is %2 and could not be moved aside (%3)").arg(native(store.path), state, error);
    outcome->remedy = replaceStoreRemedy(store.path);
    return false;
}

} // namespace

UserStoresOutcome makeUserStores(const ApplicationPaths &paths)
{
    UserStoresOutcome outcome;
    const QString folder = paths.storeFolder();
    auto unwritable = [&]() {
        outcome.ready = false;
        outcome.problem = QStringLiteral("the folder %1 cannot be written").arg(native(folder));
        outcome.remedy = unwritableFolderRemedy(folder);
        return outcome;
    };
    noteStoresMadeAtStartIn(folder);
    if (!QDir().mkpath(folder))
        return unwritable();
    const StoreToMake stores[] = {
        {paths.settingsDbPath(), QStringLiteral("settings_schema.sql"), storeschemas::settingsScript(),
            QStringLiteral("Setup"), QStringLiteral("The settings file")},
        {paths.printDbPath(), QStringLiteral("print_data_schema.sql"), storeschemas::printDataScript(), QString(),
            QStringLiteral("The print-data file")},
    };
    // Without the lock (a read-only folder, a start that hangs) the stores
    // are still made safely; only the leftovers wait for a later start.
    const StartLock startLock(folder, kStartLockWaitMs);
    const bool onlyStart = startLock.held();
    for (const StoreToMake &store : stores) {
        if (onlyStart)
            clearBuildingLeftovers(folder, QFileInfo(store.path).fileName());
        if (QFileInfo::exists(store.path) && !setAsideIfUnusable(store, &outcome)) {
            outcome.ready = false;
            return outcome;
        }
        if (QFileInfo::exists(store.path))
            continue;
        // Said plainly before the engine's own words about a file it could
        // not create.
        if (!folderCanTakeFiles(folder))
            return unwritable();
        if (!makeStore(store, scriptFor(paths, store), &outcome)) {
            outcome.ready = false;
            return outcome;
        }
    }
    return outcome;
}
