#pragma once

#include "SqliteConnection.h"
#include "StoreSchemas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

// For tests that print (link kr_stores): a temporary application folder
// holding the report files of data/reports and a print-data store made from
// its schema, as the build makes them beside the program.
class PrintTestFolder
{
public:
    PrintTestFolder()
    {
        const QDir reports(QStringLiteral(KR_REPORTS_DIR));
        for (const QString &name : reports.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            QFile::copy(reports.filePath(name), filePath(name));
        SqliteConnection connection(storePath(), SqliteConnection::ReadWrite, true);
        QString error;
        if (!connection.isOpen() || !runSqlScript(connection.database(), storeschemas::printDataScript(), &error))
            ADD_FAILURE() << "cannot make the store: " << error.toStdString();
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString storePath() const { return filePath(QStringLiteral("Dideroru.mdb")); }

    // Every record of a table, field by field, read straight from the file.
    std::vector<QVariantMap> records(const QString &table, const QString &store = QString()) const
    {
        std::vector<QVariantMap> rows;
        SqliteConnection connection(store.isEmpty() ? storePath() : store, SqliteConnection::ReadOnly);
        QSqlQuery query(connection.database());
        if (!connection.isOpen() || !query.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
            return rows;
        while (query.next()) {
            QVariantMap row;
            for (int i = 0; i < query.record().count(); ++i)
                row.insert(query.record().fieldName(i), query.value(i));
            rows.push_back(row);
        }
        return rows;
    }

    QVariantMap record(const QString &table) const
    {
        const auto rows = records(table);
        return rows.empty() ? QVariantMap() : rows.front();
    }

private:
    QTemporaryDir m_dir;
};

// The text of a PDF as pdftotext (poppler-utils) reads it, page layout kept.
inline QString pdfText(const QString &pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
