#pragma once

#include "Module1.h"
#include "PayrollFileWindow.h"
#include "RecordingMessageService.h"
#include "ResultsPanel.h"
#include "TiesPanel.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// A Payroll file window on a temporary folder, its dialogs answered by the
// test: chooseInput and chooseOutput give the paths the test sets.
class PayrollFileFixture : public ::testing::Test
{
protected:
    PayrollFileFixture()
    {
        // The remembered folder goes to a test store, not the user's.
        QStandardPaths::setTestModeEnabled(true);
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(folder.path());
        module.SettingsDbPath = folder.filePath(QStringLiteral("no-such-store.mdb"));
    }

    PayrollFileHooks hooks()
    {
        PayrollFileHooks hooks;
        hooks.chooseInput = [this](QWidget *, const QString &) { return inputToChoose; };
        hooks.chooseOutput = [this](QWidget *, const QString &suggested, SaveFormat *format) {
            suggestedOutput = suggested;
            *format = formatToChoose;
            return outputToChoose;
        };
        return hooks;
    }

    QString write(const QString &name, const std::string &content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
        return path;
    }

    static std::string read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // Runs the open file to its end (or stop), as the Run button does.
    static void runToEnd(PayrollFileWindow &window)
    {
        QSignalSpy ended(&window, &PayrollFileWindow::runEnded);
        window.run();
        ASSERT_TRUE(window.isRunning());
        ASSERT_TRUE(ended.wait(60000));
        ASSERT_FALSE(window.isRunning());
    }

    static ResultsModel *model(PayrollFileWindow &window) { return window.resultsPanel()->model(); }

    QTemporaryDir folder;
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    QString inputToChoose;
    QString outputToChoose;
    QString suggestedOutput;
    SaveFormat formatToChoose = SaveFormat::Csv;
};
