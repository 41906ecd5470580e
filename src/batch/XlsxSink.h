#pragma once

#include "RowSink.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// --format xlsx: a workbook written through libxlsxwriter in its
// constant-memory mode (each row goes to a temporary file as it is
// written, so memory stays flat). The sheet "Results" has a bold, frozen
// header row; inputs and results are numbers with their field's decimals
// (dates as dates), other cells text, never formulas; a row with an error
// has its cells filled. At --detail 1 the working's values are columns; at
// --detail 2 the sheet "Working" has each row's working text, on the same
// row as the results. The run's record can go on a sheet of its own.
class XlsxSink : public RowSink
{
public:
    // The most rows a sheet holds below its header row.
    static constexpr long long MostRows = 1048575;

    explicit XlsxSink(std::string path);
    ~XlsxSink() override;
    XlsxSink(const XlsxSink &) = delete;
    XlsxSink &operator=(const XlsxSink &) = delete;

    void begin(const RowHeader &header) override;
    void row(const RowRecord &row) override;
    bool flush() override { return !m_failed; }
    bool failed() const override { return m_failed; }
    std::string failure() const override { return m_failure; }
    long long rowsWritten() const override { return m_rows; }

    // The sheet "Run record": one field and its value a row.
    void addRecordSheet(const std::vector<std::pair<std::string, std::string>> &fields);

    // Writes the workbook out. False, with failure(), when it cannot be.
    // A sink destroyed unclosed closes first: close before removing the file.
    bool close();

private:
    enum Style { Plain, Error };
    lxw_format *numberFormat(int decimals, Style style);
    lxw_format *dateFormat(Style style);
    lxw_format *textFormat(Style style);
    void check(int result, const char *what);
    void writeText(lxw_worksheet *sheet, unsigned row, unsigned column, std::string_view text, lxw_format *format);
    void writeNumber(unsigned row, unsigned column, double value, lxw_format *format);
    void writeWorkingColumns(unsigned row, unsigned firstColumn, const RowRecord &record, Style style);

    std::string m_path;
    std::string m_temporaryFolder;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_results = nullptr;
    lxw_worksheet *m_working = nullptr;
    RowHeader m_header;
    bool m_failed = false;
    std::string m_failure;
    long long m_rows = 0;

    std::vector<lxw_format *> m_numberFormats[2]; // by decimals
    lxw_format *m_dateFormats[2] = {};
    lxw_format *m_textFormats[2] = {};
    lxw_format *m_headerFormat = nullptr;

    std::vector<const char *> m_workingNames; // --detail 1: the working's columns
    std::unordered_map<std::string_view, std::size_t> m_workingColumn;
    std::vector<const working::Step *> m_workingCells;
    std::string m_workingText; // a row's working text, reused
    std::string m_text; // a cell's text as valid UTF-8, reused
};
