/*
 * Packs each row of a run into a ResultChunk: its cells and error as length-prefixed text in one
 * string, its starting offset and line, and a fixed number of doubles. ResultStore owns the chunks
 * and keeps one Place per row, naming its chunk and its index there. A row is therefore found in
 * constant time, and its cells are read back by walking the lengths from the row's start.
 */
#include "ResultStore.h"

#include <cmath>

namespace {

// Lengths as a base-128 varint: one byte for the short cells of a payroll.
void putLength(std::string &text, std::size_t length)
{
    // Seven bits per byte, lowest first, with the top bit set on all but the last: 300 is written
    // as 0xAC 0x02, and any length below 128 as one byte.
    while (length >= 0x80) {
        text.push_back(static_cast<char>((length & 0x7F) | 0x80));
        length >>= 7;
    }
    text.push_back(static_cast<char>(length));
}

std::size_t takeLength(const char *&p)
{
    std::size_t length = 0;
    int shift = 0;
    for (;;) {
        // Advances p past the length it reads, so the caller's pointer ends on the text that
        // follows.
        const auto byte = static_cast<unsigned char>(*p++);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80))
            return length;
        shift += 7;
    }
}

std::string_view takeText(const char *&p)
{
    const std::size_t length = takeLength(p);
    // The view points into the chunk's text and stays valid as long as the chunk is kept.
    const std::string_view text(p, length);
    p += length;
    return text;
}

} // namespace

ResultChunk::ResultChunk(std::size_t resultsPerRow)
    : m_resultsPerRow(resultsPerRow)
{ }

void ResultChunk::addRow(
    long long line, const std::vector<std::string_view> &cells, const double *results, std::string_view error)
{
    // The start offset is taken before any of the row is written; the line is kept in 32 bits.
    m_rowStart.push_back(static_cast<std::uint32_t>(m_text.size()));
    m_line.push_back(static_cast<std::uint32_t>(line));
    putLength(m_text, cells.size());
    for (const std::string_view cell : cells) {
        putLength(m_text, cell.size());
        m_text.append(cell);
    }
    putLength(m_text, error.size());
    m_text.append(error);
    // A row without results still takes its m_resultsPerRow slots, filled with NaN, so row i's
    // results always start at i * m_resultsPerRow.
    for (std::size_t i = 0; i < m_resultsPerRow; ++i)
        m_results.push_back(results ? results[i] : std::nan(""));
}

void ResultChunk::shrink()
{
    m_text.shrink_to_fit();
    m_rowStart.shrink_to_fit();
    m_line.shrink_to_fit();
    m_results.shrink_to_fit();
}

std::size_t ResultChunk::bytesHeld() const
{
    // Capacities rather than sizes, so what shrink gives back shows here.
    return m_text.capacity() + m_rowStart.capacity() * sizeof(std::uint32_t) + m_line.capacity() * sizeof(std::uint32_t)
        + m_results.capacity() * sizeof(double) + sizeof(*this);
}

ResultStore::ResultStore(std::size_t resultsPerRow)
    : m_resultsPerRow(resultsPerRow)
{ }

void ResultStore::reset(std::size_t resultsPerRow)
{
    m_resultsPerRow = resultsPerRow;
    m_chunks.clear();
    m_rows = {};
}

void ResultStore::append(std::unique_ptr<ResultChunk> chunk)
{
    // Empty chunks add no Place, so every Place names a row that exists.
    if (!chunk || chunk->rowCount() == 0)
        return;
    // A chunk holds no more than a few megabytes: its offsets fit 32 bits.
    const auto chunkIndex = static_cast<std::uint32_t>(m_chunks.size());
    for (std::size_t row = 0; row < chunk->rowCount(); ++row)
        m_rows.push_back({chunkIndex, static_cast<std::uint32_t>(row)});
    m_chunks.push_back(std::move(chunk));
}

const char *ResultStore::rowText(std::size_t row, const char **end) const
{
    const ResultChunk &chunk = chunkOf(row);
    const std::uint32_t index = m_rows[row].row;
    const char *base = chunk.m_text.data();
    *end = base + (index + 1 < chunk.m_rowStart.size() ? chunk.m_rowStart[index + 1] : chunk.m_text.size());
    return base + chunk.m_rowStart[index];
}

std::size_t ResultStore::cellCount(std::size_t row) const
{
    const char *end = nullptr;
    const char *p = rowText(row, &end);
    return takeLength(p);
}

std::string_view ResultStore::cell(std::size_t row, std::size_t column) const
{
    const char *end = nullptr;
    const char *p = rowText(row, &end);
    const std::size_t count = takeLength(p);
    if (column >= count)
        return {};
    // Reaching a column means walking past every cell before it, so reading cell c costs c steps.
    for (std::size_t c = 0; c < column; ++c)
        takeText(p);
    return takeText(p);
}

void ResultStore::cells(std::size_t row, std::vector<std::string_view> *cells) const
{
    const char *end = nullptr;
    const char *p = rowText(row, &end);
    const std::size_t count = takeLength(p);
    cells->clear();
    for (std::size_t c = 0; c < count; ++c)
        cells->push_back(takeText(p));
}

std::string_view ResultStore::error(std::size_t row) const
{
    const char *end = nullptr;
    const char *p = rowText(row, &end);
    const std::size_t count = takeLength(p);
    for (std::size_t c = 0; c < count; ++c)
        takeText(p);
    // The error comes after the last cell, so every cell is walked past first; an empty error
    // means the row has none.
    return takeText(p);
}

const double *ResultStore::results(std::size_t row) const
{
    // Error rows give null even though their NaN slots exist, and a calculator with no outputs
    // gives null for every row.
    if (hasError(row) || m_resultsPerRow == 0)
        return nullptr;
    return chunkOf(row).m_results.data() + std::size_t(m_rows[row].row) * m_resultsPerRow;
}

long long ResultStore::line(std::size_t row) const
{
    return chunkOf(row).m_line[m_rows[row].row];
}

std::size_t ResultStore::bytesHeld() const
{
    std::size_t bytes = m_rows.capacity() * sizeof(Place) + m_chunks.capacity() * sizeof(void *);
    for (const auto &chunk : m_chunks)
        bytes += chunk->bytesHeld();
    return bytes;
}
