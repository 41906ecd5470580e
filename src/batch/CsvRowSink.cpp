#include "CsvRowSink.h"

#include "ShownFigure.h"
#include "SpreadsheetText.h"
#include "WorkingText.h"

#include <algorithm>

CsvRowSink::CsvRowSink(ByteSink &sink, const Options &options)
    : m_writer(sink)
    , m_options(options)
{ }

long long CsvRowSink::rowsWritten() const
{
    // Less the header row.
    return std::max(0LL, m_writer.recordsWritten() - 1);
}

void CsvRowSink::writeText(std::string_view text)
{
    m_writer.field(m_options.escapeFormulas ? spreadsheettext::safeText(text, &m_escaped) : text);
}

void CsvRowSink::writeAmountCell(std::string_view text)
{
    // A cell taken as an amount has one mark at most, and it is decimal.
    m_remarked.assign(text);
    for (char &c : m_remarked) {
        if (c == '.' || c == ',')
            c = m_outputMark;
    }
    m_writer.field(m_remarked);
}

void CsvRowSink::begin(const RowHeader &header)
{
    m_header = header;
    m_outputMark = m_options.decimalMark ? m_options.decimalMark : header.inputDecimalMark;
    m_writer.setDialect(m_options.separator ? m_options.separator : header.inputSeparator, m_outputMark);
    m_remarkColumn.assign(header.headers->size(), false);
    // An amount read from a file with a decimal comma, or written with one,
    // takes the output's mark, so a row never mixes "77606,97" with "10115.55".
    if (m_outputMark != '.' || header.inputSeparator != ',') {
        for (std::size_t c = 0; c < header.headers->size(); ++c) {
            const int input = (*header.inputOfColumn)[c];
            m_remarkColumn[c]
                = input >= 0 && (*header.inputs)[static_cast<std::size_t>(input)].rule.kind == FieldRule::Number;
        }
    }
    // A spreadsheet reads the file as UTF-8 only when it starts with the mark.
    if (header.inputHadByteOrderMark)
        m_writer.prefix("\xEF\xBB\xBF");
    // --detail 2 keeps the columns of --detail 1 and adds the text.
    if (header.detail >= 1)
        m_workingColumns = std::make_unique<WorkingColumns>(header.calculatorName, *header.outputs);
    for (const std::string &text : *header.headers)
        writeText(text);
    for (const OutputColumn &column : *header.outputs)
        m_writer.field(column.valueName);
    m_writer.field("error");
    // The working's columns come last, so a file with them starts as one without.
    if (m_workingColumns) {
        for (const char *name : m_workingColumns->names())
            m_writer.field(name);
    }
    if (header.detail >= 2)
        m_writer.field(WorkingTextColumn);
    m_writer.endRecord();
}

void CsvRowSink::row(const RowRecord &row)
{
    const std::vector<std::string_view> &cells = *row.cells;
    const std::size_t columnCount = m_header.headers->size();
    for (std::size_t c = 0; c < columnCount; ++c) {
        const std::string_view cell = c < cells.size() ? cells[c] : std::string_view();
        const int input = (*m_header.inputOfColumn)[c];
        // Only a cell the row took as an amount is known to hold one mark.
        if (m_remarkColumn[c] && static_cast<std::size_t>(input) < row.inputsRead)
            writeAmountCell(cell);
        else
            writeText(cell);
    }
    const std::vector<OutputColumn> &outputs = *m_header.outputs;
    char text[figures::FigureTextCapacity];
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        const std::size_t length = row.calculated ? figures::writeFigure(row.results[o], outputs[o].format, text) : 0;
        m_writer.plainField(std::string_view(text, length));
    }
    m_writer.field(row.calculated ? std::string_view() : row.error);
    if (m_workingColumns)
        m_workingColumns->write(m_writer, row.calculated ? row.working : nullptr);
    if (m_header.detail >= 2) {
        if (row.calculated && row.working)
            fillRowWorkingText(m_text, *row.working, row.origins);
        else
            m_text.clear();
        m_writer.field(m_text);
    }
    m_writer.endRecord();
}
