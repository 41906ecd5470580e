/*
 * Calculates one row again on its own. It writes the header and the row as a two-record CSV text,
 * runs a fresh BatchRun over that text, and lets ReplaySink copy the one row the run produces into
 * a ReplayedRow. Because the run sees only that text, the first run's choices must be applied
 * again: the copied columns are untied and the stored settings are set before the run starts.
 */
#include "RowReplay.h"

#include "ByteStreams.h"

namespace {

// Every cell in quotes, so the text comes back as it was whatever it holds.
void appendRecord(std::string &text, const std::vector<std::string_view> &cells, char separator)
{
    // For the cells a"b and c with ',' this gives "a""b","c" followed by CRLF.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text.push_back(separator);
        text.push_back('"');
        for (const char c : cells[i]) {
            if (c == '"')
                text.push_back('"');
            text.push_back(c);
        }
        text.push_back('"');
    }
    text += "\r\n";
}

// Keeps the row the run hands on rather than writing it; it never fails, and it reports no rows
// written.
class ReplaySink : public RowSink
{
public:
    explicit ReplaySink(ReplayedRow *row)
        : m_row(row)
    { }
    void begin(const RowHeader &) override { }
    void row(const RowRecord &row) override
    {
        m_row->calculated = row.calculated;
        m_row->error = std::string(row.error);
        // Only the inputs read are copied, so a cell that cannot be read leaves fewer inputs than
        // the calculator takes.
        m_row->inputs.assign(row.inputs, row.inputs + row.inputsRead);
        // The working is copied only when the record carries one; otherwise it stays empty.
        if (row.working)
            m_row->working = *row.working;
    }
    bool flush() override { return true; }
    bool failed() const override { return false; }
    std::string failure() const override { return {}; }
    long long rowsWritten() const override { return 0; }

private:
    ReplayedRow *m_row;
};

} // namespace

ReplayedRow replayRow(const std::string &calculator, const std::vector<std::string> &header,
    const std::vector<std::string_view> &cells, const BatchOptions &options,
    const std::vector<std::size_t> &copiedColumns, const StoredSettings &settings)
{
    ReplayedRow replayed;
    std::unique_ptr<CalculatorAdapter> adapter = makeCalculator(calculator);
    // An unknown calculator name returns an error with calculated left false.
    if (!adapter) {
        replayed.error = "no calculator \"" + calculator + "\"";
        return replayed;
    }
    // A separator of 0 falls back to ','; the replay options take the same one, so the text is
    // read with the separator it was written with.
    const char separator = options.separator ? options.separator : ',';
    std::string text;
    appendRecord(text, std::vector<std::string_view>(header.begin(), header.end()), separator);
    appendRecord(text, cells, separator);
    BatchOptions replayOptions = options;
    replayOptions.separator = separator;
    StringSource source(text);
    BatchRun run(*adapter, source, replayOptions);
    if (!run.readHeader()) {
        replayed.error = run.error();
        return replayed;
    }
    // A column that the header names as an input, but that the run copied instead, must not give
    // that input here either.
    for (const std::size_t column : copiedColumns)
        run.tieColumn(column, -1);
    run.setStoredSettings(settings);
    run.setDetail(2);
    ReplaySink sink(&replayed);
    run.run(sink);
    return replayed;
}
