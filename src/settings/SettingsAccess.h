#pragma once

#include "SettingsValues.h"

#include <QString>

class MessageService;

// What a window calls to read or save its settings. A failure is shown as a
// message naming the file and the reason, and the window carries on: with
// zeros after a failed load, with the file as it was after a failed save.
SettingsValues loadSettingsOrReport(const QString &path, SettingsFields fields, MessageService &messages);
bool saveSettingsOrReport(
    const QString &path, SettingsFields fields, const SettingsValues &values, MessageService &messages);

// The messages' texts, for the tests to hold them to.
QString settingsLoadFailedText(const QString &path, const QString &reason);
QString settingsSaveFailedText(const QString &path, const QString &reason);
