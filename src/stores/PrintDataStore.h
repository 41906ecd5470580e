#pragma once

#include "PrintRecord.h"

#include <QString>

class QSqlDatabase;

// The print-data store (Dideroru.mdb): one table per calculator with one
// record, which every print overwrites in place.
//
// The store holds nothing but the last print-out of each calculator, so a
// store that is missing, damaged, or short of a table, a field or its record
// is made again from its schema and the print carries on; a damaged file is
// first moved aside. A store that cannot be written (a read-only file or
// folder, a file in use, a path that is no file) is reported with its reason
// and left alone.
class PrintDataStore
{
public:
    // schemaScript: the script that makes the store (the compiled-in one by
    // default; a test may hand in another).
    explicit PrintDataStore(const QString &path, const QString &schemaScript = QString());

    // Open, table, edit the current (first) record, assign the fields by name,
    // update, close: one transaction with bound values. False with the reason
    // in plain words when the record could not be written.
    //
    // The transaction starts as a writer, so it waits (as long as the busy
    // timeout) for another copy of the program that is writing, instead of
    // reading first and being refused when it comes to write. When stored is
    // given it receives the record as the table now holds it, read back
    // within the same transaction: another copy that prints right after
    // cannot put its record there before the report has it.
    bool write(const PrintRecord &record, QString *reason, PrintRecord *stored = nullptr);

    // The table's current (first) record, every field in the table's order.
    bool read(const QString &table, PrintRecord *record, QString *reason) const;

    // Where write() moved a damaged file before making the store again;
    // empty when it did not.
    QString setAsidePath() const { return m_setAsidePath; }
    // What the user is told when write() found the file damaged and made it
    // again; empty when it did not.
    QString madeAgainNotice() const { return m_madeAgainNotice; }

private:
    enum class Outcome { Written, Damaged, Failed };

    Outcome tryWrite(const PrintRecord &record, QString *reason, PrintRecord *stored);
    Outcome makeTableReady(QSqlDatabase &db, const PrintRecord &record, QString *reason);
    Outcome updateFirstRecord(QSqlDatabase &db, const PrintRecord &record, QString *reason);
    bool setDamagedFileAside(QString *reason);
    bool checkPlace(QString *reason) const;
    static bool readFirstRecord(const QSqlDatabase &db, const QString &table, PrintRecord *record, QString *reason);

    QString m_path;
    QString m_schemaScript;
    QString m_setAsidePath;
    QString m_madeAgainNotice;
};
