#pragma once

#include "CalculatorAdapter.h"
#include "ColumnHints.h"
#include "ColumnMap.h"
#include "CsvReader.h"
#include "CsvRowSink.h"
#include "RowSink.h"
#include "WorkingOutput.h"

#include <atomic>
#include <functional>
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

// How a run reads its file.
struct BatchOptions
{
    char separator = 0; // ',', ';' or '\t'; 0 finds it from the header row
    std::vector<ColumnTie> ties; // columns tied to inputs by hand (--map)
};

// Set to non-zero to stop a run after the row it is on: from a signal
// handler (the type is lock-free) or from another thread.
using StopFlag = std::atomic<int>;

// One batch run: the header, then row after row through the calculator,
// each handed to a RowSink with its cells, its inputs, its results (or
// none), its error and its working. Reads through a bounded buffer, so
// memory stays the same whatever the length of the file. A run is used
// from one thread at a time; only the stop flag is shared.
class BatchRun
{
public:
    BatchRun(CalculatorAdapter &calculator, ByteSource &input, const BatchOptions &options = {});
    ~BatchRun();
    BatchRun(const BatchRun &) = delete;
    BatchRun &operator=(const BatchRun &) = delete;

    // Reads the header row and maps it. False, with error(), when the file
    // has no usable header, or when *stop is set while waiting for it.
    bool readHeader(const StopFlag *stop = nullptr);
    const std::string &error() const { return m_error; }

    // Which column feeds which input, once the header is read; a column can
    // be tied to another input (or none: -1) by hand before the run.
    const ColumnMap &columns() const { return m_columns; }
    void tieColumn(std::size_t column, int input) { m_columns.tie(column, input); }
    // False, with *error naming the columns found and what each could be,
    // when no column gives the calculator's main amount: the run would give
    // every row the default.
    bool mainInputGiven(std::string *error) const;
    // After a run: a line for each column that feeds no input but holds
    // amounts in most rows, with the --map that would use it.
    std::vector<std::string> amountColumnNotes(long long rows) const;

    // The separator of the file, once the header is read.
    char separator() const { return m_reader.separator(); }
    bool hadByteOrderMark() const { return m_reader.hadByteOrderMark(); }
    // The decimal mark the file's amounts are written with, as far as the
    // rows read ahead with the header show: always '.' in a comma file.
    char decimalMark() const { return m_writtenDecimalMark; }

    // Where an empty or missing settings cell takes its value from.
    void setStoredSettings(const StoredSettings &settings) { m_stored = settings; }
    const StoredSettings &storedSettings() const { return m_stored; }

    // --detail (0 to 2). At 0 no working is recorded at all.
    void setDetail(int detail);

    // The worker threads that calculate rows and make their lines when the
    // sink makes lines apart (JSON lines with the working): by default one
    // per core, none on a single core; 0 runs one row at a time.
    void setLineWorkers(unsigned workers) { m_lineWorkers = workers; }

    using Progress = std::function<void(long long rowsDone)>;
    static constexpr long long ProgressEvery = 4096;

    // Hands the sink the header and every row. Stops after the current row
    // once *stop is set; calls progress every ProgressEvery rows, on the
    // thread that runs it.
    BatchResult run(RowSink &output, const StopFlag *stop = nullptr, const Progress &progress = {});

private:
    // The next row's cells, passing over rows of empty cells; null when the
    // run ends there (stopped, the file's end or a failure, in result).
    const std::vector<std::string_view> *nextRow(const StopFlag *stop, BatchResult &result);
    // Passes on what the output holds and notes how it ended.
    void endRun(RowSink &output, BatchResult &result);
    // Takes the row's cells into m_inputs, m_settings and m_origins; false,
    // with m_rowError, when a cell or the settings fail.
    bool readInputs(const std::vector<std::string_view> &fields);
    bool calculateRow(const std::vector<std::string_view> &fields);
    // Starts the row's message with its line and, when known, its column.
    void placeRowError(const std::string &column);
    static void placeError(std::string &message, long long line, const std::string &column);
    // The run when the sink's rows are lines made apart: the rows are read
    // here and calculated and made into lines on worker threads, one
    // calculator each. False, having done nothing, without line workers or
    // when the calculator cannot be made again.
    bool runOnCores(RowSink &output, LineMaker &lines, const StopFlag *stop, const Progress &progress,
        BatchResult &result);

    CalculatorAdapter &m_calculator;
    BatchOptions m_options;
    DecimalMark m_decimalMark = DecimalMark::Point; // what a cell may have
    char m_writtenDecimalMark = '.'; // what the file's amounts have
    CsvReader m_reader;
    ColumnMap m_columns;
    StoredSettings m_stored;
    std::string m_error;

    // Reused from row to row.
    std::vector<double> m_inputs;
    std::size_t m_inputsRead = 0;
    std::vector<double> m_results;
    SettingsValues m_settings;
    std::string m_rowError;

    int m_detail = 0;
    unsigned m_lineWorkers;
    working::Working m_working;
    columnhints::AmountColumns m_amountColumns;
    working::SettingOrigins m_origins; // this row's settings from its own columns
};

// A whole run over text, for the tests and the benchmark: the output text
// and the result, with the header's failure as the result's fileError.
struct TextRunOptions
{
    BatchOptions batch;
    StoredSettings settings;
    std::size_t readChunk = static_cast<std::size_t>(-1);
    int detail = 0;
    OutputFormat format = OutputFormat::Csv;
    CsvRowSink::Options csv;
};
BatchResult runBatchOnText(
    CalculatorAdapter &calculator, std::string_view input, std::string *output, const TextRunOptions &options);
// The same with the options the older tests name one by one.
BatchResult runBatchOnText(CalculatorAdapter &calculator, std::string_view input, std::string *output,
    const StoredSettings &settings = {}, std::size_t readChunk = static_cast<std::size_t>(-1),
    const CsvRowSink::Options &csv = {}, int detail = 0, OutputFormat format = OutputFormat::Csv);
