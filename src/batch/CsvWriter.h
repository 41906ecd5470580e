#pragma once

#include "ByteStreams.h"

#include <string>
#include <string_view>

// Writes CSV records (RFC 4180, CRLF line ends) into a buffer and passes only
// whole records on to the sink, so an output cut short by a stop or a failure
// still ends on a complete row.
class CsvWriter
{
public:
    explicit CsvWriter(ByteSink &sink, std::size_t flushAbove = std::size_t(1) << 16);

    // The separator (',', ';' or a tab) and the decimal mark numbers are
    // written with ('.' or ','); set before the first field.
    void setDialect(char separator, char decimalMark);

    // A field, in quotes when it holds the separator, a quote or a line
    // break, or starts or ends with a blank.
    void field(std::string_view text);
    // A number the caller formatted with a decimal point, or other text it
    // knows needs no quotes: written with the decimal mark.
    void plainField(std::string_view text);
    // Ends the record; passes the buffer on once it has grown past the limit.
    void endRecord();
    // Whole records made elsewhere, each with its line end, count of them:
    // a long run of them goes to the sink as it is, without a copy.
    void records(std::string_view text, long long count);
    // Bytes before the first record (a byte-order mark), written as they are.
    void prefix(std::string_view bytes);
    // The records the sink has taken so far.
    long long recordsWritten() const { return m_recordsWritten; }

    // Passes every finished record on. False (and failure()) when the sink
    // refuses; nothing more is written after that.
    bool flush();
    bool failed() const { return m_failed; }
    std::string failure() const { return m_sink.failure(); }

private:
    // Room for bytes more at the end of the buffer.
    char *room(std::size_t bytes);

    bool needsQuotes(std::string_view text) const;
    void writePlain(std::string_view text);

    ByteSink &m_sink;
    std::size_t m_flushAbove;
    char m_separator = ',';
    char m_decimalMark = '.';
    std::string m_buffer;
    std::size_t m_size = 0; // bytes written into m_buffer
    std::size_t m_finished = 0; // of them, the bytes of whole records
    bool m_recordStarted = false;
    long long m_recordsFinished = 0; // ended, in the buffer
    long long m_recordsWritten = 0;
    bool m_failed = false;
};
