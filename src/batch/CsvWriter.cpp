#include "CsvWriter.h"

#include <algorithm>
#include <cstring>

bool CsvWriter::needsQuotes(std::string_view text) const
{
    if (text.empty())
        return false;
    if (text.front() == ' ' || text.back() == ' ')
        return true;
    for (const char c : text) {
        if (c == m_separator || c == '"' || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

void CsvWriter::setDialect(char separator, char decimalMark)
{
    m_separator = separator;
    m_decimalMark = decimalMark;
}

CsvWriter::CsvWriter(ByteSink &sink, std::size_t flushAbove)
    : m_sink(sink)
    , m_flushAbove(flushAbove)
    , m_buffer(flushAbove + 4096, '\0')
{ }

char *CsvWriter::room(std::size_t bytes)
{
    if (m_size + bytes > m_buffer.size())
        m_buffer.resize(std::max(m_buffer.size() * 2, m_size + bytes));
    return &m_buffer[m_size];
}

void CsvWriter::field(std::string_view text)
{
    if (!needsQuotes(text)) {
        writePlain(text);
        return;
    }
    // At worst every character is a quote that doubles, plus the separator and the two quotes.
    char *out = room(text.size() * 2 + 3);
    char *const start = out;
    if (m_recordStarted)
        *out++ = m_separator;
    m_recordStarted = true;
    *out++ = '"';
    // Runs between quotes are copied whole: a working's text is thousands of bytes.
    const char *from = text.data();
    const char *const end = from + text.size();
    while (from < end) {
        const char *quote = static_cast<const char *>(std::memchr(from, '"', static_cast<std::size_t>(end - from)));
        const char *runEnd = quote ? quote + 1 : end;
        std::memcpy(out, from, static_cast<std::size_t>(runEnd - from));
        out += runEnd - from;
        if (quote)
            *out++ = '"';
        from = runEnd;
    }
    *out++ = '"';
    m_size += static_cast<std::size_t>(out - start);
}

void CsvWriter::plainField(std::string_view text)
{
    char number[64];
    if (m_decimalMark != '.' && text.size() <= sizeof number && text.find('.') != std::string_view::npos) {
        // "1234.50" as "1234,50"; in quotes where the comma also separates.
        std::replace_copy(text.begin(), text.end(), number, '.', m_decimalMark);
        const std::string_view marked(number, text.size());
        if (m_decimalMark == m_separator)
            field(marked);
        else
            writePlain(marked);
        return;
    }
    writePlain(text);
}

void CsvWriter::writePlain(std::string_view text)
{
    char *out = room(text.size() + 1);
    if (m_recordStarted)
        *out++ = m_separator, ++m_size;
    m_recordStarted = true;
    // An empty field may come with no characters behind it at all, and
    // memcpy must not be handed a null pointer even for no bytes.
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    m_size += text.size();
}

void CsvWriter::endRecord()
{
    char *out = room(2);
    out[0] = '\r';
    out[1] = '\n';
    m_size += 2;
    m_recordStarted = false;
    m_finished = m_size;
    ++m_recordsFinished;
    if (m_failed)
        m_size = m_finished = 0;
    else if (m_size > m_flushAbove)
        flush();
}

void CsvWriter::records(std::string_view text, long long count)
{
    if (m_failed)
        return;
    if (text.size() < m_flushAbove / 4) {
        std::memcpy(room(text.size()), text.data(), text.size());
        m_size += text.size();
        m_finished = m_size;
        m_recordsFinished += count;
        if (m_size > m_flushAbove)
            flush();
        return;
    }
    // What waits goes first, so the records stay in order.
    if (!flush())
        return;
    if (!m_sink.write(text)) {
        m_failed = true;
        return;
    }
    m_recordsWritten += count;
}

void CsvWriter::prefix(std::string_view bytes)
{
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    m_size += bytes.size();
    m_finished = m_size;
}

bool CsvWriter::flush()
{
    if (m_failed)
        return false;
    if (m_finished > 0 && !m_sink.write(std::string_view(m_buffer.data(), m_finished))) {
        m_failed = true;
        m_size = m_finished = 0;
        return false;
    }
    m_recordsWritten += m_recordsFinished;
    m_recordsFinished = 0;
    // A record begun but not ended stays for the next flush.
    std::memmove(&m_buffer[0], m_buffer.data() + m_finished, m_size - m_finished);
    m_size -= m_finished;
    m_finished = 0;
    return true;
}
