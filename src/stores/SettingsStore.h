#pragma once

#include "SettingsFields.h"
#include "SqliteConnection.h"

#include <QString>

// Settings.mdb: table "Setup" with one record of eight numbers. Every load and
// save opens the file, works on the table's first record and closes it again;
// nothing stays open between calls.
class SettingsStore
{
public:
    explicit SettingsStore(const QString &path)
        : m_path(path)
    { }

    const QString &path() const { return m_path; }

    // Reads the chosen fields into *values and leaves its other fields alone.
    // On failure *values is untouched and *failure says why.
    bool load(SettingsFields fields, SettingsValues *values, StoreFailure *failure,
        SqliteConnection::OpenMode mode = SqliteConnection::ReadOnly) const;
    // The same from a database already open (the shipped settings made in
    // memory).
    static bool loadFrom(const QSqlDatabase &db, SettingsFields fields, SettingsValues *values, StoreFailure *failure);

    // Writes only the chosen fields, in one transaction, so a failure leaves
    // the record as it was.
    bool save(SettingsFields fields, const SettingsValues &values, StoreFailure *failure) const;

private:
    bool saveTo(SettingsFields fields, const SettingsValues &values, StoreFailure *failure) const;

    QString m_path;
};
