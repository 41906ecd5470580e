#pragma once

#include "CalculatorAdapter.h"
#include "ColumnMap.h"
#include "CsvReader.h"
#include "CsvWriter.h"
#include "WorkingOutput.h"

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Settings.mdb as the run found it: its values, or why it could not be read.
struct StoredSettings
{
    bool available = false;
    SettingsValues values;
    std::string path;
    std::string failure;
};

struct BatchResult
{
    long long rows = 0; // rows read and written
    long long failedRows = 0; // rows written with a message and no results
    bool interrupted = false; // stopped on request before the end
    std::string fileError; // the input or the output failed; the output ends on a whole row
};

// One batch run: the header, then row after row through the calculator,
// each written with its input cells, its results as the window shows them
// (or none) and the "error" column. Reads and writes through bounded
// buffers, so memory stays the same whatever the length of the file.
class BatchRun
{
public:
    BatchRun(CalculatorAdapter &calculator, ByteSource &input);

    // Reads the header row and maps it. False, with error(), when the file
    // has no usable header, or when *stop is set while waiting for it.
    bool readHeader(const volatile std::sig_atomic_t *stop = nullptr);
    const std::string &error() const { return m_error; }
    const ColumnMap &columns() const { return m_columns; }

    // Where an empty or missing settings cell takes its value from.
    void setStoredSettings(const StoredSettings &settings) { m_stored = settings; }

    // --detail (0 to 2) and --format. At 0 no working is recorded at all.
    void setOutput(int detail, OutputFormat format);

    using Progress = std::function<void(long long rowsDone)>;
    static constexpr long long ProgressEvery = 4096;

    // Writes the output header and every row. Stops after the current row
    // once *stop is set; calls progress every ProgressEvery rows.
    BatchResult run(CsvWriter &output, const volatile std::sig_atomic_t *stop, const Progress &progress = {});

private:
    bool calculateRow(const std::vector<std::string_view> &fields);
    void writeRow(CsvWriter &output, const std::vector<std::string_view> &fields, bool calculated);

    CalculatorAdapter &m_calculator;
    CsvReader m_reader;
    ColumnMap m_columns;
    StoredSettings m_stored;
    std::string m_error;

    // Reused from row to row.
    std::vector<double> m_inputs;
    std::vector<double> m_results;
    SettingsValues m_settings;
    std::string m_rowError;

    int m_detail = 0;
    OutputFormat m_format = OutputFormat::Csv;
    working::Working m_working;
    std::unique_ptr<WorkingColumns> m_workingColumns; // at detail 1
};

// A whole run over text, for the tests and the benchmark: the output text
// and the result, with the header's failure as the result's fileError.
BatchResult runBatchOnText(CalculatorAdapter &calculator, std::string_view input, std::string *output,
    const StoredSettings &settings = {}, std::size_t readChunk = static_cast<std::size_t>(-1), int detail = 0,
    OutputFormat format = OutputFormat::Csv);
