#include "CsvWriter.h"

namespace {

bool needsQuotes(std::string_view text)
{
    if (text.empty())
        return false;
    if (text.front() == ' ' || text.back() == ' ')
        return true;
    for (const char c : text) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

} // namespace

CsvWriter::CsvWriter(ByteSink &sink, std::size_t flushAbove)
    : m_sink(sink)
    , m_flushAbove(flushAbove)
{
    m_buffer.reserve(flushAbove + 4096);
}

void CsvWriter::separate()
{
    if (m_recordStarted)
        m_buffer += ',';
    m_recordStarted = true;
}

void CsvWriter::field(std::string_view text)
{
    separate();
    if (!needsQuotes(text)) {
        m_buffer.append(text);
        return;
    }
    m_buffer += '"';
    for (const char c : text) {
        if (c == '"')
            m_buffer += '"';
        m_buffer += c;
    }
    m_buffer += '"';
}

void CsvWriter::plainField(std::string_view text)
{
    separate();
    m_buffer.append(text);
}

void CsvWriter::endRecord()
{
    m_buffer += "\r\n";
    m_recordStarted = false;
    m_finished = m_buffer.size();
    if (m_failed)
        m_buffer.clear(), m_finished = 0;
    else if (m_finished > m_flushAbove)
        flush();
}

bool CsvWriter::flush()
{
    if (m_failed)
        return false;
    if (m_finished > 0 && !m_sink.write(std::string_view(m_buffer.data(), m_finished))) {
        m_failed = true;
        return false;
    }
    m_buffer.erase(0, m_finished);
    m_finished = 0;
    return true;
}
