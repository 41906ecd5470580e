#include "BatchRun.h"

#include "ShownFigure.h"
#include "SpreadsheetText.h"
#include "WorkingText.h"

#include <algorithm>

namespace {

bool isBlank(std::string_view text)
{
    for (const char c : text) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

bool allBlank(const std::vector<std::string_view> &fields)
{
    for (const std::string_view field : fields) {
        if (!isBlank(field))
            return false;
    }
    return true;
}

} // namespace

BatchRun::BatchRun(CalculatorAdapter &calculator, ByteSource &input, const BatchOptions &options)
    : m_calculator(calculator)
    , m_options(options)
    , m_reader(input, std::size_t(1) << 20, std::size_t(64) << 20, options.separator)
    , m_inputs(calculator.inputs().size())
    , m_results(calculator.outputs().size())
{
    // Until setOutput asks for it, no working; never one of an earlier run.
    m_calculator.recordWorkingIn(nullptr);
}

BatchRun::~BatchRun()
{
    m_calculator.recordWorkingIn(nullptr);
}

bool BatchRun::readHeader(const volatile std::sig_atomic_t *stop)
{
    CsvReader::Status status;
    do {
        status = m_reader.next();
        if (status == CsvReader::Status::Interrupted && stop && *stop) {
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
    return m_columns.map(
        m_reader.fields(), m_calculator.inputs(), m_calculator.outputs(), m_calculator.name(), &m_error);
}

void BatchRun::setOutput(int detail, OutputFormat format)
{
    m_detail = detail;
    m_format = format;
    m_calculator.recordWorkingIn(detail > 0 ? &m_working : nullptr);
    m_workingColumns.reset();
    // --detail 2 keeps the columns of --detail 1 and adds the text.
    if (detail >= 1 && format == OutputFormat::Csv)
        m_workingColumns = std::make_unique<WorkingColumns>(m_calculator.name(), m_calculator.outputs());
}

BatchResult BatchRun::run(CsvWriter &output, const volatile std::sig_atomic_t *stop, const Progress &progress)
{
    BatchResult result;
    // A spreadsheet reads the file as UTF-8 only when it starts with the mark.
    if (m_reader.hadByteOrderMark())
        output.prefix("\xEF\xBB\xBF");
    // JSON lines name their fields in every line: no header.
    if (m_format == OutputFormat::Csv) {
        for (const std::string &header : m_columns.headers)
            writeText(output, header);
        for (const OutputColumn &column : m_calculator.outputs())
            output.field(column.valueName);
        output.field("error");
        // The working's columns come last, so a file with them starts as one without.
        if (m_workingColumns) {
            for (const char *name : m_workingColumns->names())
                output.field(name);
        }
        if (m_detail >= 2)
            output.field(WorkingTextColumn);
        output.endRecord();
    }
    // Whatever is finished goes out before the reader may wait for input.
    m_reader.setBeforeRead([&output] { output.flush(); });

    while (!output.failed()) {
        if (*stop) {
            result.interrupted = true;
            break;
        }
        const CsvReader::Status status = m_reader.next();
        if (status == CsvReader::Status::Interrupted)
            continue;
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Failed) {
            result.fileError = m_reader.failure();
            break;
        }
        const std::vector<std::string_view> &fields = m_reader.fields();
        // A spreadsheet's empty line (",,,,") is no row to calculate.
        if (m_reader.recordProblem().empty() && allBlank(fields)) {
            ++result.skippedRows;
            continue;
        }
        const bool calculated = calculateRow(fields);
        writeRow(output, fields, calculated);
        ++result.rows;
        if (!calculated)
            ++result.failedRows;
        if (progress && result.rows % ProgressEvery == 0)
            progress(result.rows);
    }
    m_reader.setBeforeRead({});
    if (!output.flush())
        result.outputError = output.failure();
    // Less the header row.
    result.rowsWritten = std::max(0LL, output.recordsWritten() - 1);
    return result;
}

bool BatchRun::calculateRow(const std::vector<std::string_view> &fields)
{
    m_rowError.clear();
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
    m_settings = m_stored.values;
    m_origins = working::SettingOrigins();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const InputColumn &input = inputs[i];
        const int column = m_columns.columnOfInput[i];
        const std::string_view cell = column >= 0 ? fields[static_cast<std::size_t>(column)] : std::string_view();
        double value = input.defaultValue;
        if (!isBlank(cell)) {
            const CellProblem problem = readCell(cell, input.rule, &value, m_decimalMark);
            if (problem != CellProblem::None) {
                m_rowError = "line " + std::to_string(m_reader.line()) + ", "
                    + cellProblemText(problem, m_columns.nameOfInput(i, inputs), cell, input.rule);
                return false;
            }
        } else if (input.setting) {
            if (!m_stored.available) {
                m_rowError = "the value is not given and the settings could not be read from " + m_stored.path + ": "
                    + m_stored.failure;
                placeRowError(m_columns.nameOfInput(i, inputs));
                return false;
            }
            value = m_stored.values.*input.setting;
        }
        m_inputs[i] = value;
        if (input.setting) {
            m_settings.*input.setting = value;
            // The working says which settings the row's own columns gave.
            if (!isBlank(cell))
                m_origins.column[static_cast<std::size_t>(settingIdOf(input.setting))]
                    = m_columns.headers[static_cast<std::size_t>(column)].c_str();
        }
    }
    if (m_detail > 0)
        m_working.clear();
    int refusedInput = -1;
    if (m_calculator.calculateRow(m_inputs.data(), m_settings, m_results.data(), &m_rowError, &refusedInput))
        return true;
    placeRowError(
        refusedInput >= 0 ? m_columns.nameOfInput(static_cast<std::size_t>(refusedInput), inputs) : std::string());
    return false;
}

void BatchRun::placeRowError(const std::string &column)
{
    std::string place = "line " + std::to_string(m_reader.line());
    place += column.empty() ? ": " : ", " + column + ": ";
    m_rowError.insert(0, place);
}

void BatchRun::writeText(CsvWriter &output, std::string_view text)
{
    output.field(m_options.escapeFormulas ? spreadsheettext::safeText(text, &m_escaped) : text);
}

void BatchRun::writeRow(CsvWriter &output, const std::vector<std::string_view> &fields, bool calculated)
{
    if (m_format == OutputFormat::JsonLines) {
        JsonRow row;
        row.headers = &m_columns.headers;
        row.fields = &fields;
        row.outputs = &m_calculator.outputs();
        row.results = m_results.data();
        row.calculated = calculated;
        row.error = &m_rowError;
        row.working = m_detail > 0 ? &m_working : nullptr;
        row.origins = &m_origins;
        row.detail = m_detail;
        m_line.clear();
        appendJsonLine(m_line, row);
        output.plainField(m_line);
        output.endRecord();
        return;
    }
    const std::size_t columnCount = m_columns.headers.size();
    for (std::size_t c = 0; c < columnCount; ++c)
        writeText(output, c < fields.size() ? fields[c] : std::string_view());
    const std::vector<OutputColumn> &outputs = m_calculator.outputs();
    char text[figures::FigureTextCapacity];
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        const std::size_t length = calculated ? figures::writeFigure(m_results[o], outputs[o].format, text) : 0;
        output.plainField(std::string_view(text, length));
    }
    output.field(calculated ? std::string_view() : std::string_view(m_rowError));
    if (m_workingColumns)
        m_workingColumns->write(output, calculated ? &m_working : nullptr);
    if (m_detail >= 2) {
        m_line.clear();
        if (calculated) {
            working::TextOptions options;
            options.origins = &m_origins;
            working::appendWorkingText(m_line, m_working, options);
        }
        output.field(m_line);
    }
    output.endRecord();
}

BatchResult runBatchOnText(CalculatorAdapter &calculator, std::string_view input, std::string *output,
    const StoredSettings &settings, std::size_t readChunk, const BatchOptions &options, int detail, OutputFormat format)
{
    StringSource source(input, readChunk);
    StringSink sink;
    BatchRun run(calculator, source, options);
    BatchResult result;
    if (!run.readHeader()) {
        result.fileError = run.error();
    } else {
        run.setStoredSettings(settings);
        run.setOutput(detail, format);
        CsvWriter writer(sink);
        static const volatile std::sig_atomic_t kNeverStop = 0;
        result = run.run(writer, &kNeverStop);
    }
    *output = std::move(sink.text);
    return result;
}
