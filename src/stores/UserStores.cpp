#include "UserStores.h"

#include "ApplicationPaths.h"
#include "SqliteConnection.h"
#include "StoreSchemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct StoreToMake
{
    QString path;
    QString scriptFileName;
    QString compiledScript;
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

bool makeStore(const StoreToMake &store, const QString &script, QString *reason)
{
    const QString building = store.path + QStringLiteral(".new");
    QFile::remove(building);
    {
        SqliteConnection connection(building, SqliteConnection::ReadWrite, true);
        QString error;
        if (!connection.isOpen() || !runSqlScript(connection.database(), script, &error)) {
            *reason = QStringLiteral("%1 could not be made (%2)")
                          .arg(QDir::toNativeSeparators(store.path),
                              connection.isOpen() ? error : connection.errorText().trimmed());
            QFile::remove(building);
            return false;
        }
    }
    if (!QFile::rename(building, store.path)) {
        *reason = QStringLiteral("%1 could not be put in place").arg(QDir::toNativeSeparators(store.path));
        QFile::remove(building);
        return false;
    }
    return true;
}

} // namespace

bool makeMissingUserStores(const ApplicationPaths &paths, QString *reason)
{
    if (!QDir().mkpath(paths.storeFolder())) {
        *reason = QStringLiteral("the folder %1 could not be made").arg(QDir::toNativeSeparators(paths.storeFolder()));
        return false;
    }
    const StoreToMake stores[] = {
        {paths.settingsDbPath(), QStringLiteral("settings_schema.sql"), storeschemas::settingsScript()},
        {paths.printDbPath(), QStringLiteral("print_data_schema.sql"), storeschemas::printDataScript()},
    };
    for (const StoreToMake &store : stores) {
        if (QFileInfo::exists(store.path))
            continue;
        if (!makeStore(store, scriptFor(paths, store), reason))
            return false;
    }
    return true;
}
