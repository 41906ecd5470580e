/*
 * Turns settings-store results into messages for the user, and keeps a window's copy of its
 * settings from overwriting stored values it never read. The free load and save functions open a
 * SettingsStore for each call and report any StoreFailure through MessageService, with text built
 * by failureText. WindowSettings tracks its values, whether they came from the store, and which
 * fields were typed since; saveOrReport uses these to choose between a plain save, a merge over a
 * fresh read, or no save at all. followSettingsField ties a NumberEdit to set and markTyped, so
 * that typing record fills in as the user types.
 */
#include "SettingsAccess.h"

#include "MessageService.h"
#include "NumberEdit.h"
#include "SettingsStore.h"

#include <QDir>

#include <algorithm>

namespace {

// What is wrong, what it means for the window, what to do, and last the
// engine's own words for whoever looks deeper.
QString failureText(const QString &whatFailed, const StoreFailure &failure, const QString &consequence)
{
    QString text = QStringLiteral("%1: %2.\n%3").arg(whatFailed, failure.problem, consequence);
    // An empty remedy or detail adds no blank paragraph, so the text ends with the last part that
    // has words.
    if (!failure.remedy.isEmpty())
        text += QStringLiteral("\n\n") + failure.remedy;
    if (!failure.detail.isEmpty())
        text += QStringLiteral("\n\nDetails: ") + failure.detail;
    return text;
}

} // namespace

QString settingsLoadFailedText(const QString &path, const StoreFailure &failure)
{
    // Native separators show the path as the platform writes it, for example backslashes on
    // Windows.
    return failureText(QStringLiteral("The settings could not be read from %1").arg(QDir::toNativeSeparators(path)),
        failure, QStringLiteral("The window carries on with settings of 0."));
}

QString settingsSaveFailedText(const QString &path, const StoreFailure &failure)
{
    return failureText(QStringLiteral("The settings could not be saved to %1").arg(QDir::toNativeSeparators(path)),
        failure,
        QStringLiteral("The stored settings are unchanged; this window goes on with the values in its Setup panel."));
}

QString settingsNotSavedUnreadText(const QString &path, const StoreFailure &failure)
{
    // Works on a copy, so the caller's failure keeps its own remedy; the typing hint is added
    // after the store's remedy.
    StoreFailure told = failure;
    // Saving would put the panel's zeros in place of stored values the user
    // never saw; typing every value leaves none of those.
    told.remedy = failure.remedy
        + QStringLiteral(" To replace the stored settings anyway, type every value in the Setup panel and press "
                         "\"O&K\".");
    return failureText(QStringLiteral("The settings were not saved, because they could not be read from %1 first")
                           .arg(QDir::toNativeSeparators(path)),
        told,
        QStringLiteral("The stored settings are unchanged; this window goes on with the values in its Setup panel."));
}

SettingsValues loadSettingsOrReport(const QString &path, SettingsFields fields, MessageService &messages)
{
    SettingsValues values;
    StoreFailure failure;
    // On failure, whatever load may have written into values is dropped and a default
    // SettingsValues is returned, so the caller never gets half-read settings.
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

WindowSettings::WindowSettings(const QString &path, SettingsFields fields)
    : m_path(path)
    , m_fields(fields)
{ }

void WindowSettings::loadOrReport(MessageService &messages)
{
    StoreFailure failure;
    SettingsValues read;
    // m_matchesStore records whether this read worked; saveOrReport depends on it so that the
    // zeros shown after a failed read are never saved in place of stored values.
    m_matchesStore = SettingsStore(m_path).load(m_fields, &read, &failure);
    m_values = m_matchesStore ? read : SettingsValues();
    // A new read starts a new typing record, so nothing typed before it is laid over later saves.
    m_typed.clear();
    if (!m_matchesStore)
        messages.report(MessageIcon::Error, applicationTitle(), settingsLoadFailedText(m_path, failure));
}

void WindowSettings::markTyped(Field field)
{
    // Duplicates are kept out: typing into the same field twice records it once.
    if (std::find(m_typed.begin(), m_typed.end(), field) == m_typed.end())
        m_typed.push_back(field);
}

bool WindowSettings::typedEveryField() const
{
    // Only the fields covered by this window's SettingsFields must be typed; other members of
    // SettingsValues do not count.
    for (Field field : settingsFieldsOf(m_fields)) {
        if (std::find(m_typed.begin(), m_typed.end(), field) == m_typed.end())
            return false;
    }
    return true;
}

bool WindowSettings::saveOrReport(MessageService &messages)
{
    SettingsValues toSave = m_values;
    // Only a copy whose read failed needs this care; a copy that was read or saved successfully is
    // saved as it stands.
    if (!m_matchesStore) {
        SettingsValues stored;
        StoreFailure failure;
        // The store can be read now, so start from its values and lay over only the typed fields.
        // With two fields stored as 3 and 100 and only the first typed as 5, the save writes 5 and
        // 100, not the panel's 0.
        if (SettingsStore(m_path).load(m_fields, &stored, &failure)) {
            toSave = stored;
            for (Field field : m_typed)
                toSave.*field = m_values.*field;
        } else if (!typedEveryField()) {
            messages.report(MessageIcon::Error, applicationTitle(), settingsNotSavedUnreadText(m_path, failure));
            return false;
        }
    }
    StoreFailure failure;
    if (!SettingsStore(m_path).save(m_fields, toSave, &failure)) {
        messages.report(MessageIcon::Error, applicationTitle(), settingsSaveFailedText(m_path, failure));
        return false;
    }
    // After a save the copy equals the store, so later saves skip the merge, and the typing record
    // starts again.
    m_values = toSave;
    m_matchesStore = true;
    m_typed.clear();
    return true;
}

void followSettingsField(NumberEdit *edit, WindowSettings *settings, WindowSettings::Field field, QObject *context)
{
    // The lambdas hold settings as a raw pointer, and only context ends the connections, so
    // settings must stay alive for as long as context does.
    QObject::connect(
        edit, &NumberEdit::valueChanged, context, [settings, field](double v) { settings->set(field, v); });
    // textEdited comes from the user only, also when the typed number equals
    // the one shown.
    QObject::connect(edit, &QLineEdit::textEdited, context, [settings, field] { settings->markTyped(field); });
}
