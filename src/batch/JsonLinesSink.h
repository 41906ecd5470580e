#pragma once

#include "CsvWriter.h"
#include "RowSink.h"

// --format jsonl: one JSON object per row, on a line of its own, no header.
class JsonLinesSink : public RowSink
{
public:
    explicit JsonLinesSink(ByteSink &sink);

    void begin(const RowHeader &header) override;
    void row(const RowRecord &row) override;
    bool flush() override { return m_writer.flush(); }
    bool failed() const override { return m_writer.failed(); }
    std::string failure() const override { return m_writer.failure(); }
    long long rowsWritten() const override { return m_writer.recordsWritten(); }

private:
    // Whole lines only reach the sink, as whole records do in CSV.
    CsvWriter m_writer;
    RowHeader m_header;
    // Reused from row to row.
    std::string m_line;
    std::string m_error;
};
