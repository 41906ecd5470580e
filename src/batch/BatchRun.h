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
    long long rows = 0; // rows read and written, calculated or not
    long long failedRows = 0; // rows written with a message and no results
    long long skippedRows = 0; // rows whose cells are all empty: neither calculated nor written
    long long rowsWritten = 0; // rows passed on to the output before it failed, or all of them
    bool interrupted = false; // stopped on request before the end
    std::string fileError; // the input failed; the output ends on a whole row
    std::string outputError; // the output could not be written
};

// How a run reads and writes cells.
struct BatchOptions
{
    char separator = 0; // ',', ';' or '\t'; 0 finds it from the header row
    // Text cells that a spreadsheet would take for a formula get a leading
    // apostrophe; false writes them as they are.
    bool escapeFormulas = true;
};

// One batch run: the header, then row after row through the calculator,
// each written with its input cells, its results as the window shows them
// (or none) and the "error" column. Reads and writes through bounded
// buffers, so memory stays the same whatever the length of the file.
class BatchRun
{
public:
    BatchRun(CalculatorAdapter &calculator, ByteSource &input, const BatchOptions &options = {});
    ~BatchRun();
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    // Reads the header row and maps it. False, with error(), when the file
    // has no usable header, or when *stop is set while waiting for it.
    bool readHeader(const volatile std::sig_atomic_t *stop = nullptr);
    const std::string &error() const { return m_error; }
    const ColumnMap &columns() const { return m_columns; }

    // The separator of the file, once the header is read.
    char separator() const { return m_reader.separator(); }

    // Where an empty or missing settings cell takes its value from.
    void setStoredSettings(const StoredSettings &settings) { m_stored = settings; }
    const StoredSettings &storedSettings() const { return m_stored; }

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
    void writeText(CsvWriter &output, std::string_view text);
    // Starts the row's message with its line and, when known, its column.
    void placeRowError(const std::string &column);

    CalculatorAdapter &m_calculator;
    BatchOptions m_options;
    DecimalMark m_decimalMark = DecimalMark::Point;
    CsvReader m_reader;
    ColumnMap m_columns;
    StoredSettings m_stored;
    std::string m_error;

    // Reused from row to row.
    std::vector<double> m_inputs;
    std::vector<double> m_results;
    SettingsValues m_settings;
    std::string m_rowError;
    std::string m_escaped;

    int m_detail = 0;
    OutputFormat m_format = OutputFormat::Csv;
    working::Working m_working;
    working::SettingOrigins m_origins; // this row's settings from its own columns
    std::string m_line; // a JSON line or a working's text, reused
    std::unique_ptr<WorkingColumns> m_workingColumns; // at detail 1
};

// A whole run over text, for the tests and the benchmark: the output text
// and the result, with the header's failure as the result's fileError.
BatchResult runBatchOnText(CalculatorAdapter &calculator, std::string_view input, std::string *output,
    const StoredSettings &settings = {}, std::size_t readChunk = static_cast<std::size_t>(-1),
    const BatchOptions &options = {}, int detail = 0, OutputFormat format = OutputFormat::Csv);
