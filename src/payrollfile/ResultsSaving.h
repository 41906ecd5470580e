#pragma once

#include "BatchRun.h"
#include "ResultStore.h"
#include "RunRecord.h"

#include <string>
#include <vector>

// What a checked payroll file's results are saved from: the rows held, in
// the order of the file, and what the batch's writers need to know of the
// run that made them.
struct SavedRun
{
    const ResultStore *store = nullptr;
    const CalculatorAdapter *calculator = nullptr;
    std::vector<std::string> header;
    std::vector<int> inputOfColumn;
    bool byteOrderMark = false;
    char separator = ','; // the input's
    char decimalMark = '.'; // the one the input's amounts are written with
};

enum class SaveFormat { Csv, Workbook };

// Writes the results through the batch's own writer, under a temporary name
// that takes the file's name only once all is written, so a file of that
// name is replaced whole or not at all. False, with *error in plain words.
// *written (when given) names the file with its SHA-256, bytes and rows.
// A workbook gets the record of the run as a sheet of its own when record
// is given (the batch's --format xlsx --provenance).
bool saveResults(const SavedRun &run, SaveFormat format, const std::string &path, std::string *error,
    RunRecord::File *written = nullptr, const RunRecord *record = nullptr);

// The record of the run saved beside the results: "results.csv" gets
// "results.csv.provenance.json".
std::string provenancePathFor(const std::string &resultsPath);

// The SHA-256 and size of a file as it is now; false when it cannot be read.
bool hashFile(const std::string &path, std::string *sha256, long long *bytes, std::string *error);
