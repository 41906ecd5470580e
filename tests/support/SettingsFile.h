/*
 * Gives a test a settings store file in its own temporary folder, built by running the program's
 * settings script, and lets it reach that file around the store with plain SQL or raw bytes. The
 * constructor fixes the path and creates the store; exec, write and read each open a short-lived
 * connection to that path, so no connection stays open between calls. bytes, overwriteWith and
 * remove act on the file itself, so a test can corrupt or delete the store. operator== and PrintTo
 * let gtest compare and print SettingsValues.
 */
#pragma once

#include "SettingsValues.h"
#include "SqliteConnection.h"
#include "StoreSchemas.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

// For tests that link kr_stores: a Settings.mdb in a temporary folder, made
// from the program's own script, which a test can fill, read back and break
// with plain SQL, behind the store's back.
class SettingsFile
{
public:
    SettingsFile()
        : m_path(m_dir.filePath(QStringLiteral("Settings.mdb")))
    {
        // Creation failures are reported with ADD_FAILURE, which does not stop the test, so a test
        // can still run against a missing or half-built store.
        SettingsFile::make(m_path);
    }

    // Static so a test can also create a store at a path of its own, for example a second file in
    // folder().
    static void make(const QString &path)
    {
        SqliteConnection connection(path, SqliteConnection::ReadWrite, true);
        QString error;
        // The script runs only if the connection opened; error stays empty when the open itself
        // failed.
        if (!connection.isOpen() || !runSqlScript(connection.database(), storeschemas::settingsScript(), &error))
            ADD_FAILURE() << "cannot make the settings store: " << error.toStdString();
    }

    const QString &path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

    void exec(const QString &sql) const
    {
        SqliteConnection connection(m_path);
        QSqlQuery query(connection.database());
        if (!connection.isOpen() || !query.exec(sql))
            ADD_FAILURE() << "cannot run " << sql.toStdString();
    }

    // Sets all eight fields of the first record.
    void write(const SettingsValues &v) const
    {
        SqliteConnection connection(m_path);
        QSqlQuery query(connection.database());
        // The WHERE picks the row with the smallest rowid, the same row read() takes with ORDER BY
        // rowid LIMIT 1, so a write is read back from the same record. On an empty Setup table the
        // UPDATE matches nothing and still succeeds, so no failure is reported.
        query.prepare(QStringLiteral(
            "UPDATE Setup SET PensionCont = ?, EmployerPenCont = ?, EmployeeUIF = ?, EmployerUIF = ?, SkillLevy = ?, "
            "ProvCont = ?, EmployerProvCont = ?, UIFLimit = ? WHERE rowid = (SELECT min(rowid) FROM Setup)"));
        // Values are bound positionally, so this list must keep the order of the columns in the
        // statement.
        for (double value :
            {v.EmployeePensionPercent, v.EmployerPensionPercent, v.EmployeeUIFPercent, v.EmployerUIFPercent,
                v.SkillsLevyPercent, v.EmployeeProvidentPercent, v.EmployerProvidentPercent, v.UIFMonthlyLimit})
            query.addBindValue(value);
        if (!connection.isOpen() || !query.exec())
            ADD_FAILURE() << "cannot write the settings";
    }

    // All eight fields of the first record.
    SettingsValues read() const
    {
        SettingsValues v;
        SqliteConnection connection(m_path, SqliteConnection::ReadOnly);
        QSqlQuery query(connection.database());
        if (!connection.isOpen()
            || !query.exec(QStringLiteral("SELECT PensionCont, EmployerPenCont, EmployeeUIF, EmployerUIF, SkillLevy, "
                                          "ProvCont, EmployerProvCont, UIFLimit FROM Setup ORDER BY rowid LIMIT 1"))
            || !query.next()) {
            // The test continues, and the caller gets v with the values it was constructed with.
            ADD_FAILURE() << "cannot read the settings";
            return v;
        }
        // Same order as the SELECT columns; index i picks both the column and its field.
        double *fields[]
            = {&v.EmployeePensionPercent, &v.EmployerPensionPercent, &v.EmployeeUIFPercent, &v.EmployerUIFPercent,
                &v.SkillsLevyPercent, &v.EmployeeProvidentPercent, &v.EmployerProvidentPercent, &v.UIFMonthlyLimit};
        for (int i = 0; i < 8; ++i)
            *fields[i] = query.value(i).toDouble();
        return v;
    }

    QByteArray bytes() const
    {
        QFile file(m_path);
        // An unreadable or missing file gives an empty array, not a failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the file by something that is no database at all.
    void overwriteWith(const QByteArray &content) const
    {
        QFile file(m_path);
        // A short write counts as failure as well as a failed open.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot overwrite the settings store";
    }

    // The result is ignored, so removing a file that is already gone is not a failure.
    void remove() const { QFile::remove(m_path); }

private:
    // Declared before m_path, so the directory exists when m_path's initializer calls filePath;
    // swapping the two would build the path from an unconstructed directory.
    QTemporaryDir m_dir;
    QString m_path;
};

// Exact comparison of all eight doubles, so a value that went through a rounding step must match
// bit for bit.
inline bool operator==(const SettingsValues &a, const SettingsValues &b)
{
    return a.EmployeePensionPercent == b.EmployeePensionPercent && a.EmployerPensionPercent == b.EmployerPensionPercent
        && a.EmployeeUIFPercent == b.EmployeeUIFPercent && a.EmployerUIFPercent == b.EmployerUIFPercent
        && a.SkillsLevyPercent == b.SkillsLevyPercent && a.EmployeeProvidentPercent == b.EmployeeProvidentPercent
        && a.EmployerProvidentPercent == b.EmployerProvidentPercent && a.UIFMonthlyLimit == b.UIFMonthlyLimit;
}

// gtest calls this when printing a failed comparison; employee/employer pairs print as a/b.
inline void PrintTo(const SettingsValues &v, std::ostream *os)
{
    *os << "{pension " << v.EmployeePensionPercent << '/' << v.EmployerPensionPercent << ", UIF "
        << v.EmployeeUIFPercent << '/' << v.EmployerUIFPercent << ", levy " << v.SkillsLevyPercent << ", provident "
        << v.EmployeeProvidentPercent << '/' << v.EmployerProvidentPercent << ", limit " << v.UIFMonthlyLimit << '}';
}
