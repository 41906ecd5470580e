/*
 * Turns each row into one JSON line and hands it to a CsvWriter as one record. Output is refused
 * at the first header key or cell that is not valid UTF-8. begin keeps the header and builds the
 * keys, and row runs accept, make and write in turn. Those are the three steps a run may spread
 * over worker threads through lineMaker; make reads only the keys and header and writes only into
 * the text it is given.
 */
#include "JsonLinesSink.h"

#include "JsonLinesText.h"
#include "WorkingOutput.h"

JsonLinesSink::JsonLinesSink(ByteSink &sink)
    : m_writer(sink)
{ }

void JsonLinesSink::begin(const RowHeader &header)
{
    // No byte-order mark, whatever the input had: JSON readers refuse a
    // line that starts with one, and JSON is UTF-8 by definition.
    m_header = header;
    m_keys = jsonlines::inputKeys(*header.headers);
    // Only the first bad key is named, since the loop stops once a refusal is set.
    for (std::size_t c = 0; c < m_keys.size() && m_refusal.empty(); ++c) {
        if (!jsonlines::isValidUtf8(m_keys[c]))
            refuse("the header's column " + std::to_string(c + 1));
    }
}

void JsonLinesSink::refuse(const std::string &place)
{
    m_refusal = place
        + " is not valid UTF-8, which JSON lines cannot carry; save the file as UTF-8, or write CSV (--format csv), "
          "which copies the bytes as they are";
}

void JsonLinesSink::row(const RowRecord &row)
{
    if (!accept(row))
        return;
    m_line.clear();
    make(row, m_line);
    write(m_line, 1);
}

bool JsonLinesSink::accept(const RowRecord &row)
{
    // After a refusal, every later row is dropped, so the output ends with the lines before it.
    if (!m_refusal.empty())
        return false;
    for (std::size_t c = 0; c < row.cells->size(); ++c) {
        if (!jsonlines::isValidUtf8((*row.cells)[c])) {
            // A cell beyond the header's columns has no key and is named by its number.
            const std::string column = c < m_keys.size() ? "\"" + m_keys[c] + "\"" : std::to_string(c + 1);
            refuse("line " + std::to_string(row.line) + ", column " + column + ": the cell");
            return false;
        }
    }
    return true;
}

void JsonLinesSink::make(const RowRecord &row, std::string &lines) const
{
    JsonRow json;
    json.headers = &m_keys;
    json.fields = row.cells;
    json.outputs = m_header.outputs;
    json.results = row.results;
    json.calculated = row.calculated;
    json.error = row.error;
    // At detail 0 the working is left out even when the row has it.
    json.working = m_header.detail > 0 ? row.working : nullptr;
    json.origins = row.origins;
    json.detail = m_header.detail;
    appendJsonLine(lines, json);
    lines.append("\r\n"); // as CsvWriter ends a record
}

void JsonLinesSink::write(std::string_view lines, std::size_t count)
{
    m_writer.records(lines, static_cast<long long>(count));
}
