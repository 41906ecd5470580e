/*
 * Writes batch rows into an .xlsx workbook through libxlsxwriter. begin opens the workbook,
 * creates the Results sheet (and at detail 2 the Working sheet) and writes the bold header row.
 * row then writes each record below it: accepted number and date inputs, shown results and working
 * values become numeric cells, and everything else becomes text cleaned by cellText. Cell formats
 * are made on first use and cached per style, so error rows and calculated rows never share one.
 * check records only the first library failure, after which row writes nothing, and close zips the
 * workbook and reports whether anything failed.
 */
#include "XlsxSink.h"

#include "ShownFigure.h"
#include "WorkingOutput.h"
#include "WorkingText.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace {

// The most characters a cell holds.
constexpr std::size_t MostCellBytes = 32767;

// The light red a spreadsheet marks a bad cell with.
constexpr lxw_color_t ErrorFill = 0xFFC7CE;

// The text as UTF-8 a workbook can hold: a byte that starts no valid UTF-8
// sequence is taken as Windows-1252/Latin-1 (as files saved on Windows in
// South Africa are), controls other than tab and line ends are dropped, and
// the text is cut to what a cell holds. Returns text itself when it is fine.
std::string_view cellText(std::string_view text, std::string *buffer)
{
    // The fast path: text within the cell limit, made only of printable ASCII, tab, CR and LF,
    // needs no copy.
    bool plain = text.size() <= MostCellBytes;
    for (std::size_t i = 0; plain && i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        plain = c >= 0x20 ? c < 0x80 : (c == '\t' || c == '\n' || c == '\r');
    }
    if (plain)
        return text;
    // Stops four bytes short of the limit, so the longest sequence appended next still fits.
    buffer->clear();
    for (std::size_t i = 0; i < text.size() && buffer->size() < MostCellBytes - 4;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Other control bytes are dropped here, so a NUL or 0x1B simply vanishes from the
            // cell.
            if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r')
                buffer->push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The length the lead byte announces: 0xC2–0xDF give two bytes, 0xF0–0xF4 give four, and
        // other bytes from 0xE0 up give three. Bytes 0x80–0xC1 can start nothing and give 0.
        const std::size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // A sequence cut off by the end of the text, or whose following bytes are not all 10xxxxxx
        // continuation bytes, is not valid.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid) {
            buffer->append(text.substr(i, length));
            i += length;
        } else {
            // Latin-1 as UTF-8: two bytes.
            buffer->push_back(static_cast<char>(0xC0 | (c >> 6)));
            buffer->push_back(static_cast<char>(0x80 | (c & 0x3F)));
            ++i;
        }
    }
    // The view points into buffer, so it holds only until buffer is next changed.
    return *buffer;
}

std::string numberFormatText(int decimals)
{
    // 2 decimals give "#,##0.00" and 0 gives "#,##0", so the sheet shows grouped thousands.
    return decimals > 0 ? "#,##0." + std::string(static_cast<std::size_t>(decimals), '0') : "#,##0";
}

bool isBlank(std::string_view text)
{
    // Only spaces and tabs count as blank, and an empty cell is blank too.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

XlsxSink::XlsxSink(std::string path)
    : m_path(std::move(path))
{ }

XlsxSink::~XlsxSink()
{
    // A workbook never closed is still freed; what it wrote is the caller's to remove.
    if (m_workbook)
        workbook_close(m_workbook);
}

void XlsxSink::check(int result, const char *what)
{
    // Only the first failure is kept: once m_failed is set, later errors leave m_failure as it
    // was.
    if (result == LXW_NO_ERROR || m_failed)
        return;
    m_failed = true;
    m_failure = std::string(what) + ": " + lxw_strerror(static_cast<lxw_error>(result));
}

lxw_format *XlsxSink::numberFormat(int decimals, Style style)
{
    std::vector<lxw_format *> &formats = m_numberFormats[style];
    // Decimals are clamped to the cached range, so 9 decimals share the 6-decimal format and a
    // negative count gets whole numbers.
    const std::size_t index = static_cast<std::size_t>(std::clamp(decimals, 0, 6));
    if (formats.size() <= index)
        formats.resize(index + 1, nullptr);
    // Each format is made on first use and belongs to the workbook from then on.
    if (!formats[index]) {
        formats[index] = workbook_add_format(m_workbook);
        format_set_num_format(formats[index], numberFormatText(static_cast<int>(index)).c_str());
        if (style == Error)
            format_set_bg_color(formats[index], ErrorFill);
    }
    return formats[index];
}

lxw_format *XlsxSink::dateFormat(Style style)
{
    if (!m_dateFormats[style]) {
        m_dateFormats[style] = workbook_add_format(m_workbook);
        format_set_num_format(m_dateFormats[style], "dd/mm/yyyy");
        if (style == Error)
            format_set_bg_color(m_dateFormats[style], ErrorFill);
    }
    return m_dateFormats[style];
}

lxw_format *XlsxSink::textFormat(Style style)
{
    // Plain text cells take the library's default format, so no format object is made for them.
    if (style == Plain)
        return nullptr;
    if (!m_textFormats[style]) {
        m_textFormats[style] = workbook_add_format(m_workbook);
        format_set_bg_color(m_textFormats[style], ErrorFill);
    }
    return m_textFormats[style];
}

void XlsxSink::writeText(lxw_worksheet *sheet, unsigned row, unsigned column, std::string_view text, lxw_format *format)
{
    const std::string_view safe = cellText(text, &m_text);
    // An empty cell is written only when it has a format, which is how an error row's empty cells
    // still get the red fill.
    if (safe.empty()) {
        if (format)
            check(worksheet_write_blank(sheet, row, static_cast<lxw_col_t>(column), format), "a blank cell");
        return;
    }
    // The library wants the text ended by a zero byte.
    if (safe.data() != m_text.data()) {
        m_text.assign(safe);
    }
    // A string is written as text whatever it starts with: never a formula.
    check(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column), m_text.c_str(), format), "a text cell");
}

void XlsxSink::writeNumber(unsigned row, unsigned column, double value, lxw_format *format)
{
    // Numbers only ever go to the Results sheet; row writes the Working sheet's line numbers
    // directly.
    check(worksheet_write_number(m_results, row, static_cast<lxw_col_t>(column), value, format), "a number cell");
}

void XlsxSink::begin(const RowHeader &header)
{
    m_header = header;
    // Constant-memory mode writes each row out as it goes, so rows must come in increasing order,
    // which row keeps by numbering from m_rows.
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    // The sheet's rows wait in temporary files until the workbook is zipped:
    // beside the workbook, on the disk that is to hold it anyway, rather
    // than in /tmp, which may be small or held in memory.
    const std::size_t slash = m_path.rfind('/');
    // "out/batch.xlsx" gives "out/", and a bare "batch.xlsx" gives the current folder. The options
    // point at this member's text.
    m_temporaryFolder = slash == std::string::npos ? std::string(".") : m_path.substr(0, slash + 1);
    options.tmpdir = m_temporaryFolder.data();
    // The working's text of a million rows is more than a zip file holds without it.
    options.use_zip64 = header.detail >= 2 ? LXW_TRUE : LXW_FALSE;
    m_workbook = workbook_new_opt(m_path.c_str(), &options);
    // With no workbook, later calls to row stop on m_failed and addRecordSheet stops on the null
    // workbook.
    if (!m_workbook) {
        m_failed = true;
        m_failure = "the workbook could not be made";
        return;
    }
    m_results = workbook_add_worksheet(m_workbook, "Results");
    if (header.detail >= 2)
        m_working = workbook_add_worksheet(m_workbook, "Working");
    m_headerFormat = workbook_add_format(m_workbook);
    format_set_bold(m_headerFormat);

    // --detail 2 keeps the columns of --detail 1 and adds the text.
    if (header.detail >= 1) {
        // Used only for its names: their pointers are kept, and m_workingColumn maps each name to
        // its offset among the working columns.
        const WorkingColumns columns(header.calculatorName, *header.outputs);
        m_workingNames = columns.names();
        for (std::size_t i = 0; i < m_workingNames.size(); ++i)
            m_workingColumn.emplace(m_workingNames[i], i);
        m_workingCells.resize(m_workingNames.size());
    }

    unsigned column = 0;
    auto title = [&](std::string_view text) {
        // "Salary" has 6 characters, 8 with the margin, raised to the minimum of 10; titles over
        // 38 characters stop at 40.
        const double width = std::clamp(static_cast<double>(text.size()) + 2, 10.0, 40.0);
        worksheet_set_column(m_results, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr);
        writeText(m_results, 0, column++, text, m_headerFormat);
    };
    // The column order, which row and writeWorkingColumns repeat: input headers, outputs, error,
    // then the working columns.
    for (const std::string &text : *header.headers)
        title(text);
    for (const OutputColumn &output : *header.outputs)
        title(output.valueName);
    title("error");
    for (const char *name : m_workingNames)
        title(name);
    worksheet_freeze_panes(m_results, 1, 0);
    if (m_working) {
        worksheet_set_column(m_working, 0, 0, 8, nullptr);
        worksheet_set_column(m_working, 1, 1, 100, nullptr);
        writeText(m_working, 0, 0, "line", m_headerFormat);
        writeText(m_working, 0, 1, WorkingTextColumn, m_headerFormat);
        worksheet_freeze_panes(m_working, 1, 0);
    }
}

void XlsxSink::row(const RowRecord &record)
{
    if (m_failed)
        return;
    // MostRows leaves the header row out of the sheet's 1048576 rows; the record past it fails the
    // whole sink.
    if (m_rows >= MostRows) {
        m_failed = true;
        m_failure = "a sheet holds at most " + std::to_string(MostRows)
            + " rows; write a longer file as CSV (--format csv) or split it";
        return;
    }
    // The pre-increment makes the first record row 1, just below the header at row 0.
    const unsigned row = static_cast<unsigned>(++m_rows);
    const Style style = record.calculated ? Plain : Error;
    const std::vector<std::string_view> &cells = *record.cells;
    const std::vector<InputColumn> &inputs = *m_header.inputs;
    const std::size_t columnCount = m_header.headers->size();
    for (std::size_t c = 0; c < columnCount; ++c) {
        const unsigned column = static_cast<unsigned>(c);
        // A short row's missing cells are treated as empty.
        const std::string_view cell = c < cells.size() ? cells[c] : std::string_view();
        // The input this column feeds, or a negative number for a column no input reads.
        const int input = (*m_header.inputOfColumn)[c];
        // An input the row has taken is written as the number it was taken as.
        if (input >= 0 && static_cast<std::size_t>(input) < record.inputsRead && !isBlank(cell)) {
            const FieldRule &rule = inputs[static_cast<std::size_t>(input)].rule;
            const double value = record.inputs[input];
            if (rule.kind == FieldRule::Number) {
                writeNumber(row, column, value, numberFormat(rule.decimals, style));
                continue;
            }
            if (rule.kind == FieldRule::Date) {
                writeNumber(row, column, value, dateFormat(style));
                continue;
            }
        }
        writeText(m_results, row, column, cell, textFormat(style));
    }
    unsigned column = static_cast<unsigned>(columnCount);
    for (std::size_t o = 0; o < m_header.outputs->size(); ++o, ++column) {
        const OutputColumn &output = (*m_header.outputs)[o];
        // The number the window shows, so the sheet and the CSV file agree.
        const double shown = record.calculated ? figures::shownValue(record.results[o], output.format) : NotShown;
        // A result that is not finite is not written: the cell stays empty, or on an error row is
        // filled blank.
        if (std::isfinite(shown))
            writeNumber(row, column, shown, numberFormat(output.format.decimals, style));
        else if (style == Error)
            writeText(m_results, row, column, {}, textFormat(style));
    }
    // On a calculated row the error is empty and its format null, so writeText writes nothing
    // there.
    writeText(m_results, row, column++, record.error, textFormat(style));
    if (!m_workingNames.empty())
        writeWorkingColumns(row, column, record, style);
    // Working sheet rows line up with Results rows. Each gets the record's line number, and it
    // gets text only when the row was calculated with a working.
    if (m_working) {
        check(worksheet_write_number(m_working, row, 0, static_cast<double>(record.line), nullptr), "a line number");
        if (record.calculated && record.working) {
            fillRowWorkingText(m_workingText, *record.working, record.origins);
            writeText(m_working, row, 1, m_workingText, nullptr);
        }
    }
}

void XlsxSink::writeWorkingColumns(unsigned row, unsigned firstColumn, const RowRecord &record, Style style)
{
    // Cleared first because the vector is reused from row to row.
    std::fill(m_workingCells.begin(), m_workingCells.end(), nullptr);
    if (record.calculated && record.working) {
        for (const working::Step &step : record.working->steps()) {
            // Steps are matched to columns by value name. A step whose name has no column is
            // skipped, and when two steps share a name the later one wins.
            const auto found = m_workingColumn.find(step.valueName);
            if (found != m_workingColumn.end())
                m_workingCells[found->second] = &step;
        }
    }
    for (std::size_t i = 0; i < m_workingCells.size(); ++i) {
        const working::Step *step = m_workingCells[i];
        const unsigned column = firstColumn + static_cast<unsigned>(i);
        if (!step) {
            if (style == Error)
                writeText(m_results, row, column, {}, textFormat(style));
            continue;
        }
        // The step's figure format decides the rounding, and the step's own decimals set the
        // cell's number format.
        const figures::FigureFormat format = working::stepFormat(*step);
        const double shown = figures::shownValue(step->amount, format);
        if (std::isfinite(shown))
            writeNumber(row, column, shown, numberFormat(step->decimals, style));
    }
}

void XlsxSink::addRecordSheet(const std::vector<std::pair<std::string, std::string>> &fields)
{
    // Sheets appear in the order they are added, so this sheet follows Results and Working.
    if (!m_workbook || m_failed)
        return;
    lxw_worksheet *sheet = workbook_add_worksheet(m_workbook, "Run record");
    worksheet_set_column(sheet, 0, 0, 24, nullptr);
    worksheet_set_column(sheet, 1, 1, 70, nullptr);
    writeText(sheet, 0, 0, "field", m_headerFormat);
    writeText(sheet, 0, 1, "value", m_headerFormat);
    unsigned row = 1;
    for (const auto &[field, value] : fields) {
        writeText(sheet, row, 0, field, nullptr);
        writeText(sheet, row++, 1, value, nullptr);
    }
}

bool XlsxSink::close()
{
    // Closing twice, or after a failed begin, just reports the state already held.
    if (!m_workbook)
        return !m_failed;
    const lxw_error closed = workbook_close(m_workbook);
    // Cleared so the destructor does not close the workbook a second time.
    m_workbook = nullptr;
    // An earlier failure stays the one reported, even over a close error.
    if (closed != LXW_NO_ERROR && !m_failed) {
        m_failed = true;
        m_failure = std::string("the workbook could not be written: ") + lxw_strerror(closed);
    }
    return !m_failed;
}
