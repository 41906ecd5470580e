#pragma once

#include "ResultStore.h"
#include "RowSink.h"

#include <chrono>
#include <functional>
#include <memory>

// The RowSink of the payroll-file window: packs the rows a run hands it into
// ResultChunks and passes each on when it is full or old enough, so the
// window shows rows as they come without being called for every row.
class StoreSink : public RowSink
{
public:
    using Handoff = std::function<void(std::unique_ptr<ResultChunk>)>;

    StoreSink(std::size_t resultsPerRow, Handoff handoff);

    void begin(const RowHeader &header) override;
    void row(const RowRecord &row) override;
    // Passes on the rows held so far.
    bool flush() override;
    bool failed() const override { return false; }
    std::string failure() const override { return {}; }
    long long rowsWritten() const override { return m_rows; }

    // At most this many rows, or this long, before a chunk goes.
    static constexpr std::size_t ChunkRows = 32768;
    static constexpr std::chrono::milliseconds ChunkAge {200};

private:
    std::size_t m_resultsPerRow;
    Handoff m_handoff;
    std::unique_ptr<ResultChunk> m_chunk;
    std::chrono::steady_clock::time_point m_chunkStarted;
    long long m_rows = 0;
};
