#include "JsonLinesSink.h"

#include "WorkingOutput.h"

JsonLinesSink::JsonLinesSink(ByteSink &sink)
    : m_writer(sink)
{ }

void JsonLinesSink::begin(const RowHeader &header)
{
    m_header = header;
    if (header.inputHadByteOrderMark)
        m_writer.prefix("\xEF\xBB\xBF");
}

void JsonLinesSink::row(const RowRecord &row)
{
    JsonRow json;
    json.headers = m_header.headers;
    json.fields = row.cells;
    json.outputs = m_header.outputs;
    json.results = row.results;
    json.calculated = row.calculated;
    const std::string error(row.error);
    json.error = &error;
    json.working = m_header.detail > 0 ? row.working : nullptr;
    json.detail = m_header.detail;
    m_writer.plainField(jsonLine(json));
    m_writer.endRecord();
}
