/*
 * Packs the rows a run hands on into ResultChunks and passes each chunk through the handoff. A
 * chunk goes once it holds 32 768 rows, or, checked every 256 rows, once it is 200 ms old; flush
 * passes on what remains.
 */
#include "StoreSink.h"

StoreSink::StoreSink(std::size_t resultsPerRow, Handoff handoff)
    : m_resultsPerRow(resultsPerRow)
    , m_handoff(std::move(handoff))
{ }

void StoreSink::begin(const RowHeader &)
{ }

void StoreSink::row(const RowRecord &row)
{
    if (!m_chunk) {
        m_chunk = std::make_unique<ResultChunk>(m_resultsPerRow);
        m_chunkStarted = std::chrono::steady_clock::now();
    }
    // Results are stored only for calculated rows, and an error only for rows that were not
    // calculated.
    m_chunk->addRow(
        row.line, *row.cells, row.calculated ? row.results : nullptr, row.calculated ? std::string_view() : row.error);
    ++m_rows;
    // The clock is read only now and then: a row costs a microsecond or two.
    if (m_chunk->rowCount() >= ChunkRows
        || (m_chunk->rowCount() % 256 == 0 && std::chrono::steady_clock::now() - m_chunkStarted >= ChunkAge))
        flush();
}

bool StoreSink::flush()
{
    // An empty or missing chunk is not passed on; the chunk is shrunk before it goes.
    if (m_chunk && m_chunk->rowCount() > 0) {
        m_chunk->shrink();
        m_handoff(std::move(m_chunk));
    }
    m_chunk.reset();
    return true;
}
