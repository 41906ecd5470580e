#include "SettingsAccess.h"

#include "MessageService.h"
#include "SettingsStore.h"

#include <QDir>

QString settingsLoadFailedText(const QString &path, const QString &reason)
{
    return QStringLiteral("The settings could not be read from %1: %2.\nThe window carries on with settings of 0.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString settingsSaveFailedText(const QString &path, const QString &reason)
{
    return QStringLiteral("The settings could not be saved to %1: %2.\nThe stored settings are unchanged; this "
                          "window goes on with the values in its Setup panel.")
        .arg(QDir::toNativeSeparators(path), reason);
}

SettingsValues loadSettingsOrReport(const QString &path, SettingsFields fields, MessageService &messages)
{
    SettingsValues values;
    QString reason;
    if (!SettingsStore(path).load(fields, &values, &reason)) {
        messages.report(MessageIcon::Error, applicationTitle(), settingsLoadFailedText(path, reason));
        return SettingsValues();
    }
    return values;
}

bool saveSettingsOrReport(
    const QString &path, SettingsFields fields, const SettingsValues &values, MessageService &messages)
{
    QString reason;
    if (SettingsStore(path).save(fields, values, &reason))
        return true;
    messages.report(MessageIcon::Error, applicationTitle(), settingsSaveFailedText(path, reason));
    return false;
}
