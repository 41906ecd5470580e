#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The rows of a checked payroll file, held compactly: per row its cells as
// read (text, each behind its length), its error text, its results as
// doubles and the line it started on. A worker fills one ResultChunk at a
// time; the window's thread appends whole chunks, so a row, once there,
// never moves or changes.
class ResultChunk
{
public:
    explicit ResultChunk(std::size_t resultsPerRow);

    // Cells as read (may be fewer or more than the header's); results: one
    // per output column, null for a row with an error.
    void addRow(
        long long line, const std::vector<std::string_view> &cells, const double *results, std::string_view error);

    std::size_t rowCount() const { return m_rowStart.size(); }
    // Gives back the room reserved for more rows, before the chunk is kept.
    void shrink();
    std::size_t bytesHeld() const;

private:
    friend class ResultStore;

    std::size_t m_resultsPerRow;
    std::string m_text; // per row: the cell count, the cells, then the error
    std::vector<std::uint32_t> m_rowStart; // into m_text
    std::vector<std::uint32_t> m_line;
    std::vector<double> m_results; // m_resultsPerRow per row; NaN for an error row
};

class ResultStore
{
public:
    explicit ResultStore(std::size_t resultsPerRow = 0);

    // Empties the store for a run with that many results a row.
    void reset(std::size_t resultsPerRow);
    void append(std::unique_ptr<ResultChunk> chunk);

    std::size_t rowCount() const { return m_rows.size(); }
    std::size_t resultsPerRow() const { return m_resultsPerRow; }

    std::size_t cellCount(std::size_t row) const;
    // Empty for a cell the row lacks.
    std::string_view cell(std::size_t row, std::size_t column) const;
    // All the row's cells, for writing it out again.
    void cells(std::size_t row, std::vector<std::string_view> *cells) const;
    std::string_view error(std::size_t row) const;
    bool hasError(std::size_t row) const { return !error(row).empty(); }
    // Null for a row with an error.
    const double *results(std::size_t row) const;
    long long line(std::size_t row) const;

    // Everything the rows take in memory, their index included.
    std::size_t bytesHeld() const;

private:
    struct Place
    {
        std::uint32_t chunk;
        std::uint32_t row;
    };
    const ResultChunk &chunkOf(std::size_t row) const { return *m_chunks[m_rows[row].chunk]; }
    const char *rowText(std::size_t row, const char **end) const;

    std::size_t m_resultsPerRow;
    std::vector<std::unique_ptr<ResultChunk>> m_chunks;
    std::vector<Place> m_rows;
};
