#include "JsonLinesSink.h"

#include "WorkingOutput.h"

JsonLinesSink::JsonLinesSink(ByteSink &sink)
    : m_writer(sink)
{ }

void JsonLinesSink::begin(const RowHeader &header)
{
    // No byte-order mark, whatever the input had: JSON readers refuse a
    // line that starts with one, and JSON is UTF-8 by definition.
    m_header = header;
}

void JsonLinesSink::row(const RowRecord &row)
{
    JsonRow json;
    json.headers = m_header.headers;
    json.fields = row.cells;
    json.outputs = m_header.outputs;
    json.results = row.results;
    json.calculated = row.calculated;
    m_error.assign(row.error);
    json.error = &m_error;
    json.working = m_header.detail > 0 ? row.working : nullptr;
    json.origins = row.origins;
    json.detail = m_header.detail;
    m_line.clear();
    appendJsonLine(m_line, json);
    m_writer.plainField(m_line);
    m_writer.endRecord();
}
