#include "SettingsAccess.h"

#include "MessageService.h"
#include "SettingsStore.h"

#include <QDir>

namespace {

// What is wrong, what it means for the window, what to do, and last the
// engine's own words for whoever looks deeper.
QString failureText(const QString &whatFailed, const StoreFailure &failure, const QString &consequence)
{
    QString text = QStringLiteral("%1: %2.\n%3").arg(whatFailed, failure.problem, consequence);
    if (!failure.remedy.isEmpty())
        text += QStringLiteral("\n\n") + failure.remedy;
    if (!failure.detail.isEmpty())
        text += QStringLiteral("\n\nDetails: ") + failure.detail;
    return text;
}

} // namespace

QString settingsLoadFailedText(const QString &path, const StoreFailure &failure)
{
    return failureText(QStringLiteral("The settings could not be read from %1").arg(QDir::toNativeSeparators(path)),
        failure, QStringLiteral("The window carries on with settings of 0."));
}

QString settingsSaveFailedText(const QString &path, const StoreFailure &failure)
{
    return failureText(QStringLiteral("The settings could not be saved to %1").arg(QDir::toNativeSeparators(path)),
        failure,
        QStringLiteral("The stored settings are unchanged; this window goes on with the values in its Setup panel."));
}

SettingsValues loadSettingsOrReport(const QString &path, SettingsFields fields, MessageService &messages)
{
    SettingsValues values;
    StoreFailure failure;
    if (!SettingsStore(path).load(fields, &values, &failure)) {
        messages.report(MessageIcon::Error, applicationTitle(), settingsLoadFailedText(path, failure));
        return SettingsValues();
    }
    return values;
}

bool saveSettingsOrReport(
    const QString &path, SettingsFields fields, const SettingsValues &values, MessageService &messages)
{
    StoreFailure failure;
    if (SettingsStore(path).save(fields, values, &failure))
        return true;
    messages.report(MessageIcon::Error, applicationTitle(), settingsSaveFailedText(path, failure));
    return false;
}
