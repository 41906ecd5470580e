#pragma once

#include "CsvWriter.h"
#include "RowSink.h"
#include "WorkingOutput.h"

#include <memory>
#include <string>

// The batch's CSV output: the input cells (formula-like text escaped unless
// asked not to), the results as the window shows them without grouping, the
// "error" column and, with --detail, the working's columns.
class CsvRowSink : public RowSink
{
public:
    struct Options
    {
        // Text cells that a spreadsheet would take for a formula get a
        // leading apostrophe; false writes them as they are.
        bool escapeFormulas = true;
        // The input file's own separator and decimal mark unless given
        // (--output-separator, --decimal-mark): ',', ';' or a tab; '.' or ','.
        char separator = 0;
        char decimalMark = 0;
    };

    CsvRowSink(ByteSink &sink, const Options &options);

    void begin(const RowHeader &header) override;
    void row(const RowRecord &row) override;
    bool flush() override { return m_writer.flush(); }
    bool failed() const override { return m_writer.failed(); }
    std::string failure() const override { return m_writer.failure(); }
    long long rowsWritten() const override;

private:
    void writeText(std::string_view text);
    // An amount cell with its decimal mark as the output writes it.
    void writeAmountCell(std::string_view text);

    CsvWriter m_writer;
    Options m_options;
    RowHeader m_header;
    std::unique_ptr<WorkingColumns> m_workingColumns; // from detail 1
    std::string m_text; // a row's working text, reused
    std::string m_escaped;
    // Per file column: true for an amount input whose cells are written
    // with the output's decimal mark.
    std::vector<bool> m_remarkColumn;
    char m_outputMark = '.';
    std::string m_remarked;
};
