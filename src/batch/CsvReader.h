#pragma once

#include "ByteStreams.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Reads CSV records (RFC 4180: fields in double quotes may hold separators,
// doubled quotes and line breaks; records end in CRLF, LF or a lone CR) one
// at a time from a source, in a buffer of bounded size, so a file of any
// length is read in constant memory. Blank lines are skipped; a UTF-8
// byte-order mark at the start is dropped and remembered. The separator is a
// comma, a semicolon or a tab: given, or found from the first line.
class CsvReader
{
public:
    enum class Status {
        Record, // fields() holds the next record
        End, // no more records
        Interrupted, // a signal interrupted the wait for data; call next() again to go on
        Failed, // the source failed or the file cannot be CSV; see failure()
    };

    // Separator 0: the one of comma, semicolon and tab that the first line
    // holds most often outside quotes (a comma when it holds none).
    explicit CsvReader(ByteSource &source, std::size_t bufferSize = std::size_t(1) << 20,
        std::size_t longestRecord = std::size_t(64) << 20, char separator = ',');

    // The separator in use; for separator 0, known once next() has returned
    // the first record.
    char separator() const { return m_separator; }
    // True when the input began with a UTF-8 byte-order mark.
    bool hadByteOrderMark() const { return m_hadByteOrderMark; }

    // Called before every read from the source, e.g. to pass on what has been
    // written so far before the reader may wait for more input.
    void setBeforeRead(std::function<void()> hook) { m_beforeRead = std::move(hook); }

    Status next();

    // The record's fields; they stay valid until the next call of next().
    const std::vector<std::string_view> &fields() const { return m_fields; }

    // Why the record just read is not proper CSV (text after a closing quote),
    // or empty. The fields are still given as far as they could be read.
    const std::string &recordProblem() const { return m_recordProblem; }

    // The bytes read ahead beyond the current record, as they are (a look at
    // the rows to come); valid until the next call of next().
    std::string_view readAhead() const { return {m_buffer.data() + m_begin, m_end - m_begin}; }

    // The line of the file on which the current record begins, from 1.
    long long line() const { return m_recordLine; }

    const std::string &failure() const { return m_failure; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteSeen, AfterQuoted };
    struct FieldMark
    {
        std::size_t start;
        std::size_t end;
        bool escapedQuotes;
    };

    // Scans on from where the last call stopped; true when a whole record
    // has been seen.
    bool scan();
    bool finishAtEnd();
    void finishRecord(std::size_t consumed);
    void resetScan();
    // Makes room and reads more; returns the status to hand back when
    // next() must stop, or Status::Record to go on scanning.
    Status refill();
    bool dropByteOrderMark();
    // True once the first line is in the buffer (or the data ends first).
    bool firstLineBuffered() const;
    void chooseSeparator();
    void setStops();
    // A CR as the last byte buffered: is it a line end of its own, or the
    // start of a CRLF? False when more data must be read to know.
    bool crKnown(const char *base, std::size_t p, std::size_t size) const;

    ByteSource &m_source;
    std::vector<char> m_buffer;
    std::size_t m_longestRecord;
    std::function<void()> m_beforeRead;
    std::size_t m_begin = 0; // start of the record being read
    std::size_t m_end = 0; // end of the data in the buffer
    bool m_atEndOfData = false;
    bool m_atStart = true;
    bool m_recordDone = false;
    bool m_hadByteOrderMark = false;
    bool m_byteOrderMarkChecked = false;
    char m_separator;
    bool m_stops[256] = {}; // the bytes that end an unquoted field

    // Scan position and marks, counted from m_begin, so they survive moving
    // the record to the front of the buffer.
    std::size_t m_scan = 0;
    State m_state = State::FieldStart;
    std::size_t m_fieldStart = 0;
    std::size_t m_quotedEnd = 0;
    bool m_escapedQuotes = false;
    std::vector<FieldMark> m_marks;

    std::vector<std::string_view> m_fields;
    std::string m_recordProblem;
    std::string m_failure;
    long long m_lines = 0; // line breaks consumed before the scan position
    long long m_recordLine = 1;
};
