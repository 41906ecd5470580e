#pragma once

#include "CsvWriter.h"
#include "RowSink.h"

// --format jsonl: one JSON object per row, on a line of its own, no header.
// JSON is UTF-8: a header or cell that is not valid UTF-8 fails the output
// there, naming its line and column, after the whole lines before it.
// With the working (--detail 1 or 2) a line is most of a row's work, so
// the sink lets the run make the lines on every core.
class JsonLinesSink : public RowSink, private LineMaker
{
public:
    explicit JsonLinesSink(ByteSink &sink);

    void begin(const RowHeader &header) override;
    void row(const RowRecord &row) override;
    bool flush() override { return m_writer.flush() && m_refusal.empty(); }
    bool failed() const override { return m_writer.failed() || !m_refusal.empty(); }
    std::string failure() const override { return m_refusal.empty() ? m_writer.failure() : m_refusal; }
    long long rowsWritten() const override { return m_writer.recordsWritten(); }
    LineMaker *lineMaker() override { return m_header.detail > 0 ? this : nullptr; }

private:
    bool accept(const RowRecord &row) override;
    void make(const RowRecord &row, std::string &lines) const override;
    void write(std::string_view lines, std::size_t count) override;

    // The message for text JSON cannot carry, in the place named.
    void refuse(const std::string &place);

    std::vector<std::string> m_keys; // the inputs' keys, one per column
    std::string m_refusal;
    // Whole lines only reach the sink, as whole records do in CSV.
    CsvWriter m_writer;
    RowHeader m_header;
    // Reused from row to row.
    std::string m_line;
};
