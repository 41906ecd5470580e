#pragma once

#include "ChildFrames.h"
#include "MDIForm1.h"
#include "Module1.h"
#include "RecordingMessageService.h"
#include "ShellTestEnvironment.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The main window on a temporary application folder and a machine of the
// test's own; start() runs the program's start-up, and again for a new run.
class ShellFixture : public ::testing::Test
{
protected:
    ShellFixture()
    {
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(applicationFolder.path());
    }
    ~ShellFixture() override { delete mainWindow; }

    MDIForm1 *start()
    {
        delete mainWindow;
        mainWindow = new MDIForm1(services);
        mainWindow->setEnvironment(environment.make());
        mainWindow->startUp();
        return mainWindow;
    }

    // The open child window of that name in the main window, or nullptr.
    QMdiSubWindow *frame(const QString &windowName) const
    {
        settle();
        return childFrame(mainWindow->mdiArea(), windowName);
    }

    // Lets closed windows go, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir applicationFolder;
    ShellTestEnvironment environment;
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    MDIForm1 *mainWindow = nullptr;
};
