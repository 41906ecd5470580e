/*
 * Splits CSV input into records whose fields are views into one growing buffer. next() drives the
 * work: on the first call it waits for enough bytes to drop a byte-order mark and, for separator
 * 0, to see the whole first line. Then scan() runs a resumable state machine, refill() moves the
 * unread bytes to the front and reads more while a record is incomplete, and finishRecord() turns
 * the field marks into views.
 */
#include "CsvReader.h"

#include <algorithm>
#include <cstring>

// The buffer is at least 16 bytes, and the longest record is never below the starting buffer size,
// so refill() can double the buffer up to that limit.
CsvReader::CsvReader(ByteSource &source, std::size_t bufferSize, std::size_t longestRecord, char separator)
    : m_source(source)
    , m_buffer(std::max<std::size_t>(bufferSize, 16))
    , m_longestRecord(std::max(longestRecord, m_buffer.size()))
    , m_separator(separator)
{
    setStops();
}

void CsvReader::setStops()
{
    std::fill(std::begin(m_stops), std::end(m_stops), false);
    m_stops[static_cast<unsigned char>(m_separator)] = true;
    m_stops[static_cast<unsigned char>('\n')] = true;
    m_stops[static_cast<unsigned char>('\r')] = true;
}

bool CsvReader::firstLineBuffered() const
{
    // Each quote flips the state, so a doubled quote inside a quoted field flips it twice and
    // leaves it quoted; line breaks inside quotes do not end the first line.
    bool quoted = false;
    for (std::size_t i = m_begin; i < m_end; ++i) {
        const char c = m_buffer[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            return true;
    }
    return m_atEndOfData;
}

void CsvReader::chooseSeparator()
{
    // Spreadsheets write a semicolon or a tab where the decimal mark is a
    // comma; the header row shows which one this file has.
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    std::size_t tabs = 0;
    bool quoted = false;
    for (std::size_t i = m_begin; i < m_end; ++i) {
        const char c = m_buffer[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    m_separator = ',';
    // Semicolons win over commas only with more of them, and over tabs with at least as many; tabs
    // need more than both. "a;b\tc" has one semicolon, one tab and no comma, so it gets ';'.
    if (semicolons > commas && semicolons >= tabs)
        m_separator = ';';
    else if (tabs > commas && tabs > semicolons)
        m_separator = '\t';
    setStops();
}

bool CsvReader::crKnown(const char *base, std::size_t p, std::size_t size) const
{
    // With "a\r" buffered and more data to come, the next byte may be the LF of a CRLF; deciding
    // now would leave that LF to start a line of its own.
    return base[p] != '\r' || p + 1 < size || m_atEndOfData;
}

void CsvReader::resetScan()
{
    m_scan = 0;
    m_state = State::FieldStart;
    m_marks.clear();
    m_escapedQuotes = false;
    m_recordProblem.clear();
    m_recordLine = m_lines + 1;
}

CsvReader::Status CsvReader::next()
{
    m_fields.clear();
    // The previous record's scan state is cleared here rather than in finishRecord(), at the point
    // where its fields are given up.
    if (m_recordDone) {
        resetScan();
        m_recordDone = false;
    }
    while (true) {
        if (m_atStart) {
            if (m_end - m_begin < 3 && !m_atEndOfData) {
                const Status status = refill();
                if (status != Status::Record)
                    return status;
                continue;
            }
            if (!m_byteOrderMarkChecked) {
                m_hadByteOrderMark = dropByteOrderMark();
                m_byteOrderMarkChecked = true;
            }
            // Separator 0 means one is chosen from the first line, so the whole of that line has
            // to be buffered first.
            if (m_separator == 0 && !firstLineBuffered()) {
                const Status status = refill();
                if (status != Status::Record)
                    return status;
                continue;
            }
            if (m_separator == 0)
                chooseSeparator();
            m_atStart = false;
            resetScan();
        }
        bool complete = scan();
        if (!complete && !m_failure.empty())
            return Status::Failed;
        // The data ended inside a record: with nothing left that is the end; otherwise
        // finishAtEnd() closes the last record, which has no line end of its own.
        if (!complete && m_atEndOfData) {
            if (m_begin == m_end)
                return Status::End;
            if (!finishAtEnd())
                return Status::Failed;
            complete = true;
        }
        if (!complete) {
            const Status status = refill();
            if (status != Status::Record)
                return status;
            continue;
        }
        // A line with nothing on it is no record.
        if (m_fields.size() == 1 && m_fields[0].empty() && m_recordProblem.empty() && !m_marks[0].escapedQuotes
            && m_marks[0].start == 0) {
            resetScan();
            m_recordDone = false;
            continue;
        }
        return Status::Record;
    }
}

bool CsvReader::dropByteOrderMark()
{
    static const char kBom[] = "\xEF\xBB\xBF";
    if (m_end - m_begin >= 3 && std::memcmp(m_buffer.data() + m_begin, kBom, 3) == 0) {
        m_begin += 3;
        return true;
    }
    return false;
}

CsvReader::Status CsvReader::refill()
{
    // Moves the unread bytes, the current record's included, to the front; scan offsets are kept
    // from m_begin, so they stay right.
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, m_end - m_begin);
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buffer.size()) {
        // The buffer doubles up to m_longestRecord, and a record that still does not fit is
        // refused. With the defaults of 1 MB and 64 MB, that is six doublings.
        if (m_buffer.size() >= m_longestRecord) {
            m_failure = "the row on line " + std::to_string(m_recordLine) + " is longer than "
                + std::to_string(m_longestRecord >> 20) + " MB; is a quote left open before it?";
            return Status::Failed;
        }
        m_buffer.resize(std::min(m_buffer.size() * 2, m_longestRecord));
    }
    if (m_beforeRead)
        m_beforeRead();
    const std::ptrdiff_t count = m_source.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (count == ByteSource::Interrupted)
        return Status::Interrupted;
    if (count < 0) {
        m_failure = m_source.failure();
        if (m_failure.empty())
            m_failure = "the input could not be read";
        return Status::Failed;
    }
    if (count == 0)
        m_atEndOfData = true;
    m_end += static_cast<std::size_t>(count);
    return Status::Record;
}

namespace {

// Where the next record starts after the line end at p: past a CRLF, an LF
// or a lone CR.
std::size_t lineEndAfter(const char *base, std::size_t p, std::size_t size)
{
    return base[p] == '\r' && p + 1 < size && base[p + 1] == '\n' ? p + 2 : p + 1;
}

// The line ends in base[from, to) counted as outside quotes: CRLF, LF or a
// lone CR. A CR at the end is counted at once; an LF after it, read later,
// is not: base[from - 1] is still in the buffer then (from is past the
// opening quote at the least).
long long lineEndsIn(const char *base, std::size_t from, std::size_t to)
{
    // Counting LFs alone is exact when no CR is near. base[from - 1] is searched too, so an LF
    // whose CR came just before from takes the slower path.
    long long ends = std::count(base + from, base + to, '\n');
    if (!std::memchr(base + from - 1, '\r', to - from + 1))
        return ends;
    // Each CR counts as a line end, and an LF right after a CR is taken back, since its CRLF was
    // counted at the CR: "a\r\nb\rc" gives 1 LF, then +1, -1, +1, for 2.
    for (std::size_t i = from; i < to; ++i) {
        if (base[i] == '\r')
            ++ends;
        else if (base[i] == '\n' && base[i - 1] == '\r')
            --ends;
    }
    return ends;
}

} // namespace

bool CsvReader::scan()
{
    const char *base = m_buffer.data() + m_begin;
    const std::size_t size = m_end - m_begin;
    std::size_t p = m_scan;
    while (p < size) {
        switch (m_state) {
        case State::FieldStart:
            if (base[p] == '"') {
                m_state = State::Quoted;
                m_fieldStart = ++p;
                m_escapedQuotes = false;
            } else {
                m_state = State::Unquoted;
                m_fieldStart = p;
            }
            break;
        case State::Unquoted:
            while (p < size && !m_stops[static_cast<unsigned char>(base[p])])
                ++p;
            if (p == size)
                break;
            if (base[p] == m_separator) {
                m_marks.push_back({m_fieldStart, p, false});
                m_state = State::FieldStart;
                ++p;
            } else {
                if (!crKnown(base, p, size)) {
                    m_scan = p;
                    return false;
                }
                m_marks.push_back({m_fieldStart, p, false});
                ++m_lines;
                finishRecord(lineEndAfter(base, p, size));
                return true;
            }
            break;
        case State::Quoted: {
            const void *quote = std::memchr(base + p, '"', size - p);
            const std::size_t stop = quote ? static_cast<std::size_t>(static_cast<const char *>(quote) - base) : size;
            m_lines += lineEndsIn(base, p, stop);
            p = stop;
            if (quote) {
                m_state = State::QuoteSeen;
                ++p;
            }
            break;
        }
        case State::QuoteSeen:
            // A doubled quote stands for one quote; anything else closes the field.
            if (base[p] == '"') {
                m_escapedQuotes = true;
                m_state = State::Quoted;
                ++p;
            } else {
                // p - 1 is the closing quote, so the field's text ends just before it.
                m_quotedEnd = p - 1;
                m_state = State::AfterQuoted;
            }
            break;
        case State::AfterQuoted:
            if (base[p] == m_separator) {
                m_marks.push_back({m_fieldStart, m_quotedEnd, m_escapedQuotes});
                m_state = State::FieldStart;
                ++p;
            } else if (base[p] == '\n' || base[p] == '\r') {
                if (!crKnown(base, p, size)) {
                    m_scan = p;
                    return false;
                }
                m_marks.push_back({m_fieldStart, m_quotedEnd, m_escapedQuotes});
                ++m_lines;
                finishRecord(lineEndAfter(base, p, size));
                return true;
            } else {
                // Text after the closing quote is skipped, not kept: "ab"c, gives the field ab and
                // a problem naming field 1.
                if (m_recordProblem.empty())
                    m_recordProblem = "the row is not valid CSV: text follows the closing quote of field "
                        + std::to_string(m_marks.size() + 1);
                ++p;
            }
            break;
        }
    }
    m_scan = p;
    return false;
}

bool CsvReader::finishAtEnd()
{
    const std::size_t size = m_end - m_begin;
    switch (m_state) {
    // An open quote at the end of the data would make the rest of the file one field, so the read
    // fails, naming the line the record began on.
    case State::Quoted:
        m_failure
            = "the quoted field that begins on line " + std::to_string(m_recordLine) + " is not closed by a quote";
        return false;
    case State::QuoteSeen:
        m_marks.push_back({m_fieldStart, size - 1, m_escapedQuotes});
        break;
    case State::AfterQuoted:
        m_marks.push_back({m_fieldStart, m_quotedEnd, m_escapedQuotes});
        break;
    case State::FieldStart:
        // The data ended right after a separator: "a," yields a and an empty last field.
        m_marks.push_back({size, size, false});
        break;
    case State::Unquoted: {
        std::size_t end = size;
        if (end > m_fieldStart && m_buffer[m_begin + end - 1] == '\r')
            --end;
        m_marks.push_back({m_fieldStart, end, false});
        break;
    }
    }
    finishRecord(size);
    return true;
}

void CsvReader::finishRecord(std::size_t consumed)
{
    char *base = m_buffer.data() + m_begin;
    m_fields.clear();
    for (const FieldMark &mark : m_marks) {
        std::size_t length = mark.end - mark.start;
        if (mark.escapedQuotes) {
            // Collapse each doubled quote in place; the text only gets shorter.
            char *text = base + mark.start;
            std::size_t out = 0;
            // Copying byte by byte and skipping the byte after each quote collapses the pairs:
            // a""b, four bytes, becomes a"b, three.
            for (std::size_t in = 0; in < length; ++in) {
                text[out++] = text[in];
                if (text[in] == '"')
                    ++in;
            }
            length = out;
        }
        m_fields.emplace_back(base + mark.start, length);
    }
    // This takes m_begin past the line end; the fields' bytes now lie before m_begin and are kept
    // only until refill() moves the data.
    m_begin += consumed;
    // The scan state is reset by the next call, when the fields are let go.
    m_recordDone = true;
}
