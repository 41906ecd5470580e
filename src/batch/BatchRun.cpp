/*
 * Drives one batch run. readHeader takes the first record, works out which decimal mark cells may
 * use and which one the file writes, and maps the header to the calculator's inputs. run then
 * gives the sink a RowHeader and each row in turn: nextRow skips all-blank rows and watches the
 * stop flag, readInputs fills the reused m_inputs, m_settings and m_origins, the calculator fills
 * m_results, and endRun flushes. When the sink makes lines apart and line workers exist,
 * runOnCores does the whole loop instead. readHeader must succeed before run, and
 * setStoredSettings and setDetail belong between the two.
 */
#include "BatchRun.h"

#include "JsonLinesSink.h"
#include "LinePipeline.h"

#include <algorithm>

namespace {

// Only spaces and tabs count as blank. An empty view is blank too, so an input with no column
// reads as a blank cell.
bool isBlank(std::string_view text)
{
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

// An empty field list is all blank as well, so a record with no fields is skipped unless the
// reader reported a problem with it.
bool allBlank(const std::vector<std::string_view> &fields)
{
    for (const std::string_view field : fields) {
        if (!isBlank(field))
            return false;
    }
    return true;
}

bool stopped(const StopFlag *stop)
{
    // A null stop never stops the run. Only the flag's own value is read, so a relaxed load is
    // used.
    return stop && stop->load(std::memory_order_relaxed) != 0;
}

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal mark of a file whose separator is not a comma, judged from
// the rows read ahead: a mark between digits with one or two digits after
// it and then the field's end is a decimal mark ("1234,56;"); a date's dots
// ("31.3.2003") are not. With no such amount: a comma in a semicolon file,
// where spreadsheets with a decimal comma put semicolons, else a point.
char decimalMarkOfRows(std::string_view rows, char separator)
{
    long commas = 0;
    long points = 0;
    // Only the first 64 KiB read ahead is scanned. Starting at 1 and keeping i + 2 < end means
    // rows[i - 1] and rows[i + 1] are always in range.
    const std::size_t end = std::min<std::size_t>(rows.size(), 1 << 16);
    for (std::size_t i = 1; i + 2 < end; ++i) {
        const char c = rows[i];
        if ((c != ',' && c != '.') || !isDigitChar(rows[i - 1]) || !isDigitChar(rows[i + 1]))
            continue;
        std::size_t after = i + 1;
        while (after < end && isDigitChar(rows[after]))
            ++after;
        const std::size_t digits = after - i - 1;
        // A digit run that reaches the scan's end is not counted, because what follows it is
        // unknown. For "1234,56;" the comma has two digits after it and then the separator, so it
        // counts as a comma. In "31.3.2003" the first dot is followed by '.', not by a field's
        // end. The second dot has four digits after it, so neither dot counts.
        if (digits > 2 || after == end
            || (rows[after] != separator && rows[after] != '\r' && rows[after] != '\n' && rows[after] != '"'))
            continue;
        (c == ',' ? commas : points) += 1;
    }
    // A tie, including no amounts found at all, falls back on the separator: ';' gives ',' and a
    // tab gives '.'.
    if (commas != points)
        return commas > points ? ',' : '.';
    return separator == ';' ? ',' : '.';
}

} // namespace

// m_inputs and m_results are sized once from the calculator and reused for every row. A zero
// options.separator leaves the reader to find the separator from the header row.
BatchRun::BatchRun(CalculatorAdapter &calculator, ByteSource &input, const BatchOptions &options)
    : m_calculator(calculator)
    , m_options(options)
    , m_reader(input, std::size_t(1) << 20, std::size_t(64) << 20, options.separator)
    , m_inputs(calculator.inputs().size())
    , m_results(calculator.outputs().size())
    , m_lineWorkers(LinePipeline::defaultWorkers())
{
    // Until setDetail asks for it, no working; never one of an earlier run.
    m_calculator.recordWorkingIn(nullptr);
}

// The calculator is held by reference and may be used after this run is gone, so its pointer to
// m_working, which dies with the run, is cleared.
BatchRun::~BatchRun()
{
    m_calculator.recordWorkingIn(nullptr);
}

bool BatchRun::readHeader(const StopFlag *stop)
{
    CsvReader::Status status;
    // An interrupted read is retried. Waiting for the header ends only when the stop flag is set
    // as well.
    do {
        status = m_reader.next();
        if (status == CsvReader::Status::Interrupted && stopped(stop)) {
            m_error = "stopped before the header was read";
            return false;
        }
    } while (status == CsvReader::Status::Interrupted);
    if (status == CsvReader::Status::Failed) {
        m_error = m_reader.failure();
        return false;
    }
    if (status == CsvReader::Status::End) {
        m_error = "the file is empty; its first row must name the columns";
        return false;
    }
    // A comma that is not the separator may be a decimal comma.
    m_decimalMark = m_reader.separator() == ',' ? DecimalMark::Point : DecimalMark::PointOrComma;
    // This becomes the header's inputDecimalMark in run. In a comma file it is always '.'.
    // Otherwise it is judged from the rows the reader has already buffered past the header.
    m_writtenDecimalMark
        = m_reader.separator() == ',' ? '.' : decimalMarkOfRows(m_reader.readAhead(), m_reader.separator());
    // Ties given with --map are applied as the header is mapped. A false return leaves its reason
    // in m_error.
    return m_columns.map(m_reader.fields(), m_calculator.inputs(), m_calculator.outputs(), m_calculator.name(),
        &m_error, m_options.ties);
}

bool BatchRun::mainInputGiven(std::string *error) const
{
    return columnhints::mainInputGiven(
        m_columns, m_calculator.inputs(), mainInputOf(m_calculator.name()), m_calculator.name(), error);
}

std::vector<std::string> BatchRun::amountColumnNotes(long long rows) const
{
    return m_amountColumns.notes(m_columns, m_calculator.inputs(), m_calculator.name(), rows);
}

// Must come before run, which copies m_detail into the header and each row. A detail of 0 detaches
// the working from the calculator.
void BatchRun::setDetail(int detail)
{
    m_detail = detail;
    m_calculator.recordWorkingIn(detail > 0 ? &m_working : nullptr);
}

BatchResult BatchRun::run(RowSink &output, const StopFlag *stop, const Progress &progress)
{
    BatchResult result;
    RowHeader header;
    header.calculatorName = m_calculator.name();
    // These pointers lead into m_columns and the calculator, so the sink may use them only while
    // this run lives.
    header.headers = &m_columns.headers;
    header.inputOfColumn = &m_columns.inputOfColumn;
    header.inputs = &m_calculator.inputs();
    header.outputs = &m_calculator.outputs();
    header.detail = m_detail;
    header.inputHadByteOrderMark = m_reader.hadByteOrderMark();
    header.inputSeparator = m_reader.separator();
    header.inputDecimalMark = m_writtenDecimalMark;
    output.begin(header);
    // Amount-column counting starts before any row, so amountColumnNotes covers every row passed
    // on.
    m_amountColumns.start(m_columns, m_decimalMark);
    // A true return means runOnCores did the whole run. A false one means it did nothing and the
    // rows go one at a time below.
    if (LineMaker *lines = output.lineMaker(); lines && runOnCores(output, *lines, stop, progress, result))
        return result;
    // Whatever is finished goes out before the reader may wait for input.
    m_reader.setBeforeRead([&output] { output.flush(); });

    // These pointers are set once because the vectors they lead to are sized once and refilled in
    // place for every row.
    RowRecord row;
    row.inputs = m_inputs.data();
    row.results = m_results.data();
    row.working = m_detail > 0 ? &m_working : nullptr;
    row.origins = &m_origins;
    while (!output.failed()) {
        const std::vector<std::string_view> *next = nextRow(stop, result);
        if (!next)
            break;
        const std::vector<std::string_view> &fields = *next;
        row.calculated = calculateRow(fields);
        m_amountColumns.count(fields);
        row.line = m_reader.line();
        row.cells = &fields;
        row.inputsRead = m_inputsRead;
        // The error view points into m_rowError, so it holds only until the next row overwrites
        // it.
        row.error = row.calculated ? std::string_view() : std::string_view(m_rowError);
        output.row(row);
        ++result.rows;
        if (!row.calculated)
            ++result.failedRows;
        // Called at 4096, 8192 and so on rows, on this thread.
        if (progress && result.rows % ProgressEvery == 0)
            progress(result.rows);
    }
    endRun(output, result);
    return result;
}

const std::vector<std::string_view> *BatchRun::nextRow(const StopFlag *stop, BatchResult &result)
{
    for (;;) {
        // The flag is checked before every read, including after an interrupted one, so a signal
        // that sets it ends the run between rows.
        if (stopped(stop)) {
            result.interrupted = true;
            return nullptr;
        }
        const CsvReader::Status status = m_reader.next();
        if (status == CsvReader::Status::Interrupted)
            continue;
        if (status == CsvReader::Status::End)
            return nullptr;
        if (status == CsvReader::Status::Failed) {
            result.fileError = m_reader.failure();
            return nullptr;
        }
        const std::vector<std::string_view> &fields = m_reader.fields();
        // A spreadsheet's empty line (",,,,") is no row to calculate.
        if (m_reader.recordProblem().empty() && allBlank(fields)) {
            ++result.skippedRows;
            continue;
        }
        return &fields;
    }
}

void BatchRun::endRun(RowSink &output, BatchResult &result)
{
    // The hook captures the sink by reference, so it is removed before the sink can go away.
    m_reader.setBeforeRead({});
    if (!output.flush())
        result.outputError = output.failure();
    result.rowsWritten = output.rowsWritten();
}

bool BatchRun::readInputs(const std::vector<std::string_view> &fields)
{
    m_rowError.clear();
    m_inputsRead = 0;
    // The record problem is checked first and the field count second. Only then are the column
    // indexes below sure to be in range.
    if (!m_reader.recordProblem().empty()) {
        m_rowError = m_reader.recordProblem();
        placeRowError({});
        return false;
    }
    if (fields.size() != m_columns.headers.size()) {
        m_rowError = "the row has " + std::to_string(fields.size()) + " fields, the header "
            + std::to_string(m_columns.headers.size());
        placeRowError({});
        return false;
    }
    const std::vector<InputColumn> &inputs = m_calculator.inputs();
    // Each row starts from the stored values, so a setting given in one row's column does not
    // carry into the next row.
    m_settings = m_stored.values;
    m_origins = working::SettingOrigins();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputColumn &input = inputs[i];
        const int column = m_columns.columnOfInput[i];
        const std::string_view cell = column >= 0 ? fields[static_cast<std::size_t>(column)] : std::string_view();
        double value = input.defaultValue;
        // A value comes from the cell, or else from the stored settings for a setting input, or
        // else from the input's default.
        if (!isBlank(cell)) {
            const CellProblem problem = readCell(cell, input.rule, &value, m_decimalMark);
            if (problem != CellProblem::None) {
                // This message already names the line and the column, so placeRowError is not
                // called.
                m_rowError = "line " + std::to_string(m_reader.line()) + ", "
                    + cellProblemText(problem, m_columns.nameOfInput(i, inputs), cell, input.rule);
                return false;
            }
        } else if (input.setting) {
            // Unreadable settings fail only the rows that actually need a value from the store.
            if (!m_stored.available) {
                m_rowError = "the value is not given and the settings could not be read from " + m_stored.path + ": "
                    + m_stored.failure;
                placeRowError(m_columns.nameOfInput(i, inputs));
                return false;
            }
            value = m_stored.values.*input.setting;
        }
        m_inputs[i] = value;
        // On a failure this counts the inputs read before it. A bad third input, for example,
        // leaves 2.
        m_inputsRead = i + 1;
        if (input.setting) {
            // The value, from the cell or the store, overrides the row's copy of that setting.
            m_settings.*input.setting = value;
            // The working says which settings the row's own columns gave.
            if (!isBlank(cell))
                m_origins.column[static_cast<std::size_t>(settingIdOf(input.setting))]
                    = m_columns.headers[static_cast<std::size_t>(column)].c_str();
        }
    }
    return true;
}

bool BatchRun::calculateRow(const std::vector<std::string_view> &fields)
{
    if (!readInputs(fields))
        return false;
    if (m_detail > 0)
        m_working.clear();
    int refusedInput = -1;
    // m_rowError receives the calculator's refusal text. A refusedInput still at -1 leaves the
    // message without a column.
    if (m_calculator.calculateRow(m_inputs.data(), m_settings, m_results.data(), &m_rowError, &refusedInput))
        return true;
    placeRowError(
        refusedInput >= 0 ? m_columns.nameOfInput(static_cast<std::size_t>(refusedInput), m_calculator.inputs()) : std::string());
    return false;
}

void BatchRun::placeRowError(const std::string &column)
{
    placeError(m_rowError, m_reader.line(), column);
}

void BatchRun::placeError(std::string &message, long long line, const std::string &column)
{
    std::string place = "line " + std::to_string(line);
    place += column.empty() ? ": " : ", " + column + ": ";
    message.insert(0, place);
}

BatchResult runBatchOnText(
    CalculatorAdapter &calculator, std::string_view input, std::string *output, const TextRunOptions &options)
{
    StringSource source(input, options.readChunk);
    StringSink sink;
    BatchRun run(calculator, source, options.batch);
    BatchResult result;
    if (!run.readHeader()) {
        result.fileError = run.error();
    } else {
        // Settings and detail are set after the header and before run, which is the order BatchRun
        // needs.
        run.setStoredSettings(options.settings);
        run.setDetail(options.detail);
        if (options.format == OutputFormat::Xlsx) {
            result.fileError = "a workbook is written to a file (XlsxSink), not to text";
        } else if (options.format == OutputFormat::JsonLines) {
            JsonLinesSink writer(sink);
            result = run.run(writer);
        } else {
            CsvRowSink writer(sink, options.csv);
            result = run.run(writer);
        }
    }
    *output = std::move(sink.text);
    return result;
}

BatchResult runBatchOnText(CalculatorAdapter &calculator, std::string_view input, std::string *output,
    const StoredSettings &settings, std::size_t readChunk, const CsvRowSink::Options &csv, int detail,
    OutputFormat format)
{
    // Batch options keep their defaults: the separator is found from the header, and no columns
    // are tied by hand.
    TextRunOptions options;
    options.settings = settings;
    options.readChunk = readChunk;
    options.csv = csv;
    options.detail = detail;
    options.format = format;
    return runBatchOnText(calculator, input, output, options);
}
