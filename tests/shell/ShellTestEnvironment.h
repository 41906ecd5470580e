#pragma once

#include "ShellEnvironment.h"
#include "StartupPreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

// A machine of the test's own for the main window: its settings in a
// temporary ini file, a clock that says what the test wants, a program
// search path in an empty temporary folder, and a printer dialog that only
// records that it was asked for.
class ShellTestEnvironment
{
public:
    QTemporaryDir folder;
    QTime timeOfDay {10, 36};
    std::vector<std::pair<QString, QStringList>> started;
    bool startSucceeds = true;
    std::vector<std::pair<QPrinter *, QWidget *>> printerDialogs;
    bool printersInstalled = true;

    QString settingsFile() const { return folder.filePath(QStringLiteral("KR2004.ini")); }
    QString programFolder() const { return folder.filePath(QStringLiteral("bin")); }

    // A fresh store on the same file, as the next start of the program sees it.
    std::shared_ptr<StartupPreferenceStore> store() const
    {
        return std::make_shared<StartupPreferenceStore>(settingsFile());
    }

    void saveViewAbout(bool viewAbout) const { store()->saveViewAbout(viewAbout); }

    // Puts an executable file of that name on the search path.
    void installProgram(const QString &name) const
    {
        QDir().mkpath(programFolder());
        QFile program(QDir(programFolder()).filePath(name));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    ShellEnvironment make()
    {
        QDir().mkpath(programFolder());
        ShellEnvironment environment;
        environment.preferences = store();
        environment.timeOfDay = [this] { return timeOfDay; };
        environment.calculator
            = CalculatorLauncher({programFolder()}, [this](const QString &program, const QStringList &arguments) {
                  started.emplace_back(program, arguments);
                  return startSucceeds;
              });
        environment.printerSetup
            = [this](QPrinter *printer, QWidget *owner) { printerDialogs.emplace_back(printer, owner); };
        environment.printersInstalled = [this] { return printersInstalled; };
        return environment;
    }
};
