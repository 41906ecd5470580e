#pragma once

#include <QString>

// What a store file found at start-up holds, as far as the program cares.
enum class StoreHealth {
    Sound, // a database with what the program needs
    Empty, // no bytes, or a database without a single table
    Damaged, // not a database, failing the engine's check, or without its required table and record
    Unknown, // could not be looked at (locked, no rights, a folder): left alone
};

// Looks at the store at path; requiredTable, when given, must be there and
// hold at least one record.
StoreHealth examineStore(const QString &path, const QString &requiredTable = QString());
