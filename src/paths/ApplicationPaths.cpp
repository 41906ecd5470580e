/*
 * Decides two folders, one for the shipped files that are only read and one for the stores that
 * are written, and joins fixed file names onto them. inFolder puts both in one folder.
 * forProgramIn looks for an installed data folder at a fixed relative step from the program. If
 * that folder exists, it is used for the shipped files and the user's folder for the stores.
 * Otherwise the shipped files stay beside the program, and the stores stay there too only if that
 * folder is writable. forRunningProgram passes the running program's folder and the toolkit's data
 * location to forProgramIn.
 */
#include "ApplicationPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kPrintStoreName = QStringLiteral("Dideroru.mdb");
const QString kSettingsStoreName = QStringLiteral("Settings.mdb");
const QString kHelpCollectionName = QStringLiteral("kr2004.qhc");

QString joined(const QString &folder, const QString &fileName)
{
    return QDir(folder).filePath(fileName);
}

// Where an installed program's shipped files are: the install rule puts the
// program in <prefix>/bin and its files in <prefix>/share/kr2004, and the
// build says how the two folders relate.
QString installedDataFolderFrom(const QString &programFolder)
{
    // cleanPath folds away the ".." parts of the step, so both the isDir check and the stored
    // folder get a plain path.
    return QDir::cleanPath(joined(programFolder, QStringLiteral(KR_INSTALLED_DATA_FROM_PROGRAM)));
}

} // namespace

ApplicationPaths ApplicationPaths::inFolder(const QString &folder)
{
    ApplicationPaths paths;
    paths.m_dataFolder = folder;
    paths.m_storeFolder = folder;
    return paths;
}

ApplicationPaths ApplicationPaths::forProgramIn(const QString &programFolder, const QString &userDataFolder)
{
    ApplicationPaths paths;
    const QString installedData = installedDataFolderFrom(programFolder);
    // The installed layout wins even when programFolder is writable, so the stores never go among
    // the installed files.
    if (QFileInfo(installedData).isDir()) {
        paths.m_dataFolder = installedData;
        paths.m_storeFolder = userDataFolder;
        paths.m_storesInUserFolder = true;
        return paths;
    }
    paths.m_dataFolder = programFolder;
    // Only the folder's writability is tested, not whether the stores already exist there.
    if (QFileInfo(programFolder).isWritable()) {
        paths.m_storeFolder = programFolder;
    } else {
        paths.m_storeFolder = userDataFolder;
        paths.m_storesInUserFolder = true;
    }
    return paths;
}

ApplicationPaths ApplicationPaths::forRunningProgram()
{
    return forProgramIn(
        QCoreApplication::applicationDirPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

// Store paths hang off m_storeFolder and shipped-file paths off m_dataFolder; after inFolder both
// give the same folder.
QString ApplicationPaths::printDbPath() const
{
    return joined(m_storeFolder, kPrintStoreName);
}

QString ApplicationPaths::settingsDbPath() const
{
    return joined(m_storeFolder, kSettingsStoreName);
}

QString ApplicationPaths::helpFilePath() const
{
    return joined(m_dataFolder, kHelpCollectionName);
}

QString ApplicationPaths::reportFilePath(const QString &reportFileName) const
{
    return joined(m_dataFolder, reportFileName);
}

QString ApplicationPaths::storeScriptPath(const QString &scriptFileName) const
{
    return joined(m_dataFolder, scriptFileName);
}
