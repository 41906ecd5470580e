#pragma once

#include "AppServices.h"
#include "Module1.h"
#include "RecordingMessageService.h"
#include "SettingsFile.h"

#include <QPushButton>
#include <QWidget>

// What a check window needs to open: a settings store in a temporary
// application folder and a recorder for its messages.
class CheckWindowFixture
{
public:
    CheckWindowFixture()
    {
        services.module = &module;
        services.messages = &messages;
        services.paths = ApplicationPaths::inFolder(file.folder());
        module.SettingsDbPath = file.path();
    }

    SettingsFile file;
    Module1 module;
    RecordingMessageService messages;
    AppServices services;
};

inline QPushButton *button(const QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QString::fromLatin1(name));
}
