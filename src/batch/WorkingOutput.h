#pragma once

#include "CalculatorAdapter.h"
#include "CsvWriter.h"
#include "Working.h"
#include "WorkingText.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What --detail and --format add to a batch file: the working of each row,
// as columns of its intermediate values, as its text, or inside a JSON line.

enum class OutputFormat {
    Csv,
    JsonLines,
    Xlsx, // a workbook (XlsxSink)
};

// Written in every JSON line; raised whenever a field changes meaning.
constexpr int JsonLinesFormatVersion = 2; // 2: repeated column names kept (Note#2)

// The working text's column at --detail 2.
constexpr const char *WorkingTextColumn = "working";

// The columns of --detail 1: every intermediate value the calculator's
// working can hold, in working order, leaving out the results (they have
// their columns already). The same for every row of a file.
class WorkingColumns
{
public:
    WorkingColumns(const std::string &calculator, const std::vector<OutputColumn> &outputs);

    const std::vector<const char *> &names() const { return m_names; }
    // One cell per column: the step's amount as its figure shows it, without
    // grouping; empty where this row's working has no such step (or no working).
    void write(CsvWriter &output, const working::Working *working);

private:
    std::vector<const char *> m_names;
    std::unordered_map<std::string_view, std::size_t> m_column;
    std::vector<const working::Step *> m_cells;
};

// One row as a JSON object on one line: format_version, inputs (the row's
// cells by key, see jsonlines::inputKeys), results (the figures as shown, null where none), error
// (null when calculated) and, from detail 1, the steps (and at 2 the text).
struct JsonRow
{
    const std::vector<std::string> *headers = nullptr; // the keys of inputs, one per column
    const std::vector<std::string_view> *fields = nullptr;
    const std::vector<OutputColumn> *outputs = nullptr;
    const double *results = nullptr;
    bool calculated = false;
    std::string_view error; // empty when calculated
    const working::Working *working = nullptr; // null below detail 1
    const working::SettingOrigins *origins = nullptr; // which of the row's settings its own columns gave
    int detail = 0;
};
// Appends the row's line (without its end) to out, written straight as
// UTF-8: valid JSON, quick enough for a million rows a second.
void appendJsonLine(std::string &out, const JsonRow &row);
std::string jsonLine(const JsonRow &row);

// A row's working text, in English, its settings named by where the row took
// them from: into text, replacing what it held (a buffer reused row to row).
void fillRowWorkingText(std::string &text, const working::Working &working, const working::SettingOrigins *origins);

// The setting a SettingsValues member holds, for the working's sources.
working::SettingId settingIdOf(double SettingsValues::*member);
