#pragma once

#include <QString>

// Where the program finds its files: the one place that decides it.
//
// Two kinds of file matter. The shipped files (report layouts, the help
// collection, the store scripts) are only ever read. The two stores
// (Settings.mdb and Dideroru.mdb) are written by every settings save and
// every print, so they must live in a folder the user can write.
//
// - Run from the build folder or from a portable copy (the shipped files
//   beside the program, in a folder the user can write): everything stays
//   beside the program.
// - Installed (the program in <prefix>/bin with its files in
//   <prefix>/share/kr2004): the shipped files are read from there and the
//   stores live in the user's own data folder. An installed program folder
//   belongs to the package manager, so this holds even for root, who could
//   write there.
// - A portable copy in a folder the user cannot write: the shipped files
//   beside the program, the stores in the user's data folder.
class ApplicationPaths
{
public:
    // Everything in one folder: the build folder, a portable copy, a test's
    // temporary folder.
    static ApplicationPaths inFolder(const QString &folder);

    // Decides for a program running from programFolder; userDataFolder is
    // where the stores go when they cannot stay beside the program.
    static ApplicationPaths forProgramIn(const QString &programFolder, const QString &userDataFolder);

    // For the program that is running, with the user's data folder of the
    // toolkit (QStandardPaths::AppDataLocation); needs the application object
    // and its names.
    static ApplicationPaths forRunningProgram();

    ApplicationPaths() = default;

    // The shipped files: report layouts, help, store scripts.
    QString dataFolder() const { return m_dataFolder; }
    // The two stores.
    QString storeFolder() const { return m_storeFolder; }
    // True when the stores live in the user's data folder and have to be made
    // there from the shipped scripts on the first start.
    bool storesInUserFolder() const { return m_storesInUserFolder; }

    QString printDbPath() const;
    QString settingsDbPath() const;
    QString helpFilePath() const;
    QString reportFilePath(const QString &reportFileName) const;
    // A shipped store script (print_data_schema.sql, settings_schema.sql).
    QString storeScriptPath(const QString &scriptFileName) const;

private:
    QString m_dataFolder;
    QString m_storeFolder;
    bool m_storesInUserFolder = false;
};
