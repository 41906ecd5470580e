/*
 * Reads and writes the payroll defaults held in the "Setup" table of a SQLite file, one column per
 * SettingsValues member, through a table of column descriptions that also sets each value's upper
 * bound. A load opens the file through SqliteConnection, checks that the table exists, reads its
 * first record by rowid and copies the values into the caller's struct only when every one is a
 * number in range. A save checks every value before opening the file, then updates that same first
 * record inside one transaction. Each failure becomes a StoreFailure with a problem and a remedy,
 * and the non-static entry points then add advice about the file's place through adviseForPlace.
 */
#include "SettingsStore.h"

#include "SqliteConnection.h"
#include "StoreAdvice.h"
#include "StoreFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <vector>

namespace {

// One column of "Setup": its name in the file, the SettingsValues member it fills, the largest
// value it may hold, and whether the check windows use it.
struct Column
{
    const char *name;
    double SettingsValues::*member;
    double maximum;
    bool checkField; // one of the four the Monthly, Weekly and Daily checks use
};

// The panels take rates of 0 to 100 and a limit of 0 to 999 999 rand; the
// store holds nothing else, so anything else means the file was tampered with.
constexpr double kMostPercent = 100;
constexpr double kMostLimit = 999999;

// In the order the windows read and write them.
const Column kAllColumns[] = {
    {"PensionCont", &SettingsValues::EmployeePensionPercent, kMostPercent, false},
    {"EmployerPenCont", &SettingsValues::EmployerPensionPercent, kMostPercent, false},
    {"EmployeeUIF", &SettingsValues::EmployeeUIFPercent, kMostPercent, true},
    {"EmployerUIF", &SettingsValues::EmployerUIFPercent, kMostPercent, true},
    {"SkillLevy", &SettingsValues::SkillsLevyPercent, kMostPercent, true},
    {"ProvCont", &SettingsValues::EmployeeProvidentPercent, kMostPercent, false},
    {"EmployerProvCont", &SettingsValues::EmployerProvidentPercent, kMostPercent, false},
    {"UIFLimit", &SettingsValues::UIFMonthlyLimit, kMostLimit, true},
};

// Keeps the order of kAllColumns; CheckFields gives EmployeeUIF, EmployerUIF, SkillLevy and
// UIFLimit, and AllFields gives all eight.
std::vector<Column> columnsOf(SettingsFields fields)
{
    std::vector<Column> columns;
    for (const Column &column : kAllColumns) {
        if (fields == SettingsFields::AllFields || column.checkField)
            columns.push_back(column);
    }
    return columns;
}

// Double quotes make SQLite read the name as an identifier; the names come only from kAllColumns,
// none of which holds a quote.
QString quoted(const char *name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

// Only the words for a locked or a damaged file belong to this store; sqliteFailure picks
// everything else from the code.
StoreFailure describe(int code, const QString &engineText)
{
    return sqliteFailure(code, engineText, QStringLiteral("another program is saving to the file and it stayed locked"),
        QStringLiteral("the file is not a settings database or it is damaged"));
}

StoreFailure describe(const QSqlError &error)
{
    return describe(sqliteResultCode(error), engineText(error));
}

StoreFailure connectionFailure(const SqliteConnection &connection, const QString &path)
{
    // A nonzero code means SQLite refused the file, so its code decides the words; a zero code
    // leaves a plain reason whose remedy depends on what is at the path.
    if (connection.errorCode() != 0)
        return describe(connection.errorCode(), connection.errorText());
    // Not the engine's words: the file is missing or is a folder, or its
    // unfinished save could not be set apart to read it.
    StoreFailure failure;
    failure.problem = connection.errorText();
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (file.isDir())
        return failure; // the place's advice follows
    // The file is there but could not be opened as a file, so the user is told to allow access to
    // it.
    if (file.exists()) {
        failure.remedy = allowWritingRemedy(path);
        return failure;
    }
    if (!folderCanTakeFiles(folder)) {
        // Nothing to put back or reinstall: the program makes this file
        // itself once it may write in the folder.
        failure.problem = QStringLiteral("the file does not exist and its folder %1 cannot be written")
                              .arg(QDir::toNativeSeparators(folder));
        failure.remedy = unwritableFolderRemedy(folder);
        return failure;
    }
    // The file is missing from a folder that can take files: a store in the folder the start makes
    // stores in is remade by a restart, and any other came with the program.
    failure.remedy = isMadeAtStart(path)
        ? QStringLiteral("Start the program again: it makes a new settings file with the settings the program came "
                         "with.")
        : QStringLiteral("Put the program's settings file back in its place from a backup, or install the program "
                         "again.");
    return failure;
}

// The file opened but does not hold what the settings need.
StoreFailure contentFailure(const QString &problem)
{
    // The Corrupt code makes adviseForPlace give the replace-the-file remedy, and describe
    // supplies the damaged-file words, which the specific problem then overwrites; detail stays
    // empty because no engine text is passed.
    StoreFailure failure = describe(sqlitecode::Corrupt, QString());
    failure.problem = problem;
    return failure;
}

// A stored value no Setup panel could have saved.
StoreFailure valueFailure(const QString &problem)
{
    // Code 0, so adviseForPlace keeps this remedy unless a folder stands in the file's place.
    StoreFailure failure;
    failure.problem = problem;
    failure.remedy = QStringLiteral("Type every value in the Setup panel and press \"O&K\" to store good ones.");
    return failure;
}

bool hasSetupTable(const QSqlDatabase &db, StoreFailure *failure)
{
    QSqlQuery query(db);
    // NOCASE matches the name as SQLite itself matches table names, so a table called "SETUP" also
    // counts.
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(QStringLiteral("Setup"));
    if (!query.exec()) {
        *failure = describe(query.lastError());
        return false;
    }
    if (!query.next()) {
        *failure = contentFailure(QStringLiteral("the file holds no table \"Setup\""));
        return false;
    }
    return true;
}

QString outOfRange(const Column &column, double value)
{
    return QStringLiteral("the field \"%1\" holds %2, outside 0 to %3")
        .arg(QLatin1String(column.name), QString::number(value, 'g', 15), QString::number(column.maximum, 'f', 0));
}

// Bounds are inclusive: a rate of 100 passes and 100.5 fails, and a limit of 999999 passes.
bool inRange(double value, const Column &column)
{
    return std::isfinite(value) && value >= 0 && value <= column.maximum;
}

} // namespace

std::vector<double SettingsValues::*> settingsFieldsOf(SettingsFields fields)
{
    std::vector<double SettingsValues::*> members;
    for (const Column &column : columnsOf(fields))
        members.push_back(column.member);
    return members;
}

bool SettingsStore::load(
    SettingsFields fields, SettingsValues *values, StoreFailure *failure, SqliteConnection::OpenMode mode) const
{
    // A load never writes settings, so a read-write request is opened read-only; ReadOnly may
    // still write to undo a half-finished save, while Unchanging passes through as given.
    SqliteConnection connection(m_path, mode == SqliteConnection::ReadWrite ? SqliteConnection::ReadOnly : mode);
    if (!connection.isOpen()) {
        *failure = connectionFailure(connection, m_path);
        adviseForPlace(m_path, failure);
        return false;
    }
    if (loadFrom(connection.database(), fields, values, failure))
        return true;
    adviseForPlace(m_path, failure);
    return false;
}

bool SettingsStore::loadFrom(
    const QSqlDatabase &db, SettingsFields fields, SettingsValues *values, StoreFailure *failure)
{
    if (!hasSetupTable(db, failure))
        return false;

    const std::vector<Column> columns = columnsOf(fields);
    QStringList names;
    for (const Column &column : columns)
        names << quoted(column.name);
    // The first record is the one a direct table read lands on.
    QSqlQuery query(db);
    // Only the chosen columns are read; a column missing from the table makes exec fail, and
    // describe then gives the damaged-file words.
    if (!query.exec(QStringLiteral("SELECT %1 FROM \"Setup\" ORDER BY rowid LIMIT 1").arg(names.join(", ")))) {
        *failure = describe(query.lastError());
        return false;
    }
    // A false next() means either an error while stepping or an empty table; the query's error
    // tells the two apart.
    if (!query.next()) {
        *failure = query.lastError().isValid() ? describe(query.lastError())
                                               : contentFailure(QStringLiteral("the table \"Setup\" holds no record"));
        return false;
    }
    // Values go into a copy first, so a bad field partway through leaves *values as it was, and
    // fields not chosen keep the caller's values.
    SettingsValues read = *values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QVariant stored = query.value(static_cast<int>(i));
        bool isNumber = false;
        // A NULL field counts as 0; a text that is no number, such as "abc", fails the conversion
        // and is reported.
        const double number = stored.isNull() ? 0 : stored.toDouble(&isNumber);
        if (!isNumber) {
            *failure
                = valueFailure(QStringLiteral("the field \"%1\" holds no number").arg(QLatin1String(columns[i].name)));
            return false;
        }
        if (!inRange(number, columns[i])) {
            *failure = valueFailure(outOfRange(columns[i], number));
            return false;
        }
        read.*columns[i].member = number;
    }
    *values = read;
    return true;
}

bool SettingsStore::save(SettingsFields fields, const SettingsValues &values, StoreFailure *failure) const
{
    if (saveTo(fields, values, failure))
        return true;
    adviseForPlace(m_path, failure);
    return false;
}

bool SettingsStore::saveTo(SettingsFields fields, const SettingsValues &values, StoreFailure *failure) const
{
    const std::vector<Column> columns = columnsOf(fields);
    // Every value is checked before the file is opened, so an out-of-range number never reaches
    // the file.
    for (const Column &column : columns) {
        if (!inRange(values.*column.member, column)) {
            *failure = valueFailure(outOfRange(column, values.*column.member));
            return false;
        }
    }
    // No createIfMissing, so a missing file fails here instead of being made empty.
    SqliteConnection connection(m_path, SqliteConnection::ReadWrite);
    if (!connection.isOpen()) {
        *failure = connectionFailure(connection, m_path);
        return false;
    }
    QSqlDatabase db = connection.database();
    if (!hasSetupTable(db, failure))
        return false;

    QStringList assignments;
    for (const Column &column : columns)
        assignments << quoted(column.name) + QStringLiteral(" = ?");
    if (!db.transaction()) {
        *failure = describe(db.lastError());
        return false;
    }
    bool updated = false;
    {
        QSqlQuery query(db);
        // min(rowid) picks the same record that load reads with ORDER BY rowid LIMIT 1.
        if (!query.prepare(QStringLiteral("UPDATE \"Setup\" SET %1 WHERE rowid = (SELECT min(rowid) FROM \"Setup\")")
                               .arg(assignments.join(", ")))) {
            *failure = describe(query.lastError());
        } else {
            for (const Column &column : columns)
                query.addBindValue(values.*column.member);
            if (!query.exec())
                *failure = describe(query.lastError());
            else if (query.numRowsAffected() < 1)
                *failure = contentFailure(QStringLiteral("the table \"Setup\" holds no record"));
            else
                updated = true;
        }
    }
    if (!updated) {
        db.rollback();
        return false;
    }
    // A failed commit is rolled back so the record stays as it was before the save.
    if (!db.commit()) {
        *failure = describe(db.lastError());
        db.rollback();
        return false;
    }
    return true;
}
