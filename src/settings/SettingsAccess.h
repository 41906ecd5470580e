#pragma once

#include "SettingsFields.h"
#include "SqliteConnection.h"

#include <QString>

#include <vector>

class MessageService;
class NumberEdit;
class QObject;

// What a window calls to read or save its settings. A failure is shown as a
// message naming the file, what is wrong with it and what to do, and the
// window carries on: with zeros after a failed load, with the file as it was
// after a failed save.
SettingsValues loadSettingsOrReport(const QString &path, SettingsFields fields, MessageService &messages);
bool saveSettingsOrReport(
    const QString &path, SettingsFields fields, const SettingsValues &values, MessageService &messages);

// A window's own copy of its settings: read when the window opens, changed
// by its Setup panel's fields, saved by the panel's "O&K".
//
// After a failed read the panel shows zeros the user never chose, and a save
// of them would wipe the stored values. So the copy remembers whether its
// read worked and which fields the user has typed since: "O&K" after a failed
// read reads the store again and saves what it finds with only the typed
// values laid over it. If the store still cannot be read, it saves only when
// the user has typed every field, and otherwise says so and saves nothing.
class WindowSettings
{
public:
    using Field = double SettingsValues::*;

    WindowSettings(const QString &path, SettingsFields fields);

    // Reads the store; a failure is reported and the copy holds zeros.
    void loadOrReport(MessageService &messages);

    const SettingsValues &values() const { return m_values; }
    // True when values() is what the store held (read or saved).
    bool matchesStore() const { return m_matchesStore; }

    // A panel field now holds value (typed, pasted or shown by the window).
    void set(Field field, double value) { m_values.*field = value; }
    // The user typed or pasted into the field.
    void markTyped(Field field);

    // "O&K": saves as described above. True when the store now holds
    // values(); false when nothing was saved (and the user was told why).
    bool saveOrReport(MessageService &messages);

private:
    bool typedEveryField() const;

    QString m_path;
    SettingsFields m_fields;
    SettingsValues m_values;
    bool m_matchesStore = false;
    std::vector<Field> m_typed;
};

// Keeps a Setup panel field and the window's settings in step: the field's
// value follows into the copy, and typing in it marks the field as typed.
// The connections live as long as context.
void followSettingsField(NumberEdit *edit, WindowSettings *settings, WindowSettings::Field field, QObject *context);

// The messages' texts, for the tests to hold them to.
QString settingsLoadFailedText(const QString &path, const StoreFailure &failure);
QString settingsSaveFailedText(const QString &path, const StoreFailure &failure);
QString settingsNotSavedUnreadText(const QString &path, const StoreFailure &failure);
