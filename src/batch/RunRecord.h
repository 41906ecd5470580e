#pragma once

#include <string>
#include <utility>
#include <vector>

// The record of one run for an auditor (--provenance): which program and
// calculator, which settings from where, exactly which input and output
// (by SHA-256), what became of the rows, and when.
struct RunRecord
{
    struct File
    {
        std::string name; // the path, or "standard input" / "standard output"
        std::string sha256;
        long long bytes = 0;
        long long rows = 0; // data rows, the header row not counted
        // False when the run stopped before the end of the input: the hash
        // and size are then those of the part read, and named so.
        bool whole = true;
    };
    struct Setting
    {
        std::string name; // the value name, e.g. EmployeeUIFPercent
        bool stored = false; // a value was read from the store or shipped settings
        double value = 0;
        std::string from; // where an empty or missing cell takes it from
        std::string column; // the input file's column that gives it per row, or empty
    };

    std::string version;
    std::string calculator;
    std::string started; // ISO 8601, UTC
    std::string ended;
    File input;
    File output;
    std::vector<Setting> settings;
    long long calculated = 0;
    long long failed = 0;
    long long skipped = 0;
    std::string stoppedBy; // empty, or the signal that stopped the run
    int exitStatus = 0;
};

// The record as JSON text.
std::string runRecordJson(const RunRecord &record);

// The record as field names and values ("input.sha256", "rows.failed"; null
// as empty), for a sheet of a workbook.
std::vector<std::pair<std::string, std::string>> runRecordFields(const RunRecord &record);

// Writes the record to path: a regular file whole or not at all, a device or
// a pipe by writing into it. False, with *error saying why.
bool writeRunRecord(const RunRecord &record, const std::string &path, std::string *error);

// Now, as the record gives times.
std::string recordTimeNow();
