/*
 * Reads the head of a payroll file with the CSV reader and turns single cells into the text the
 * preview shows, so the user sees the file as the batch would read it. readFilePreview opens the
 * file read-only, takes the first record as the header, then gathers rows up to the limit, leaving
 * out rows of blank cells that have no record problem and noting the line each kept row starts on.
 * readPreviewCell reads one cell by its input's field rule and formats the value back through the
 * date, choice or figure text, or gives the reason it cannot be read.
 */
#include "FilePreview.h"

#include "ByteStreams.h"
#include "CsvReader.h"
#include "ShownFigure.h"
#include "TaxYear.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isBlank(std::string_view text)
{
    // Only spaces and tabs count as blank; an empty view is blank too, as find_first_not_of then
    // returns npos.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

bool allBlank(const std::vector<std::string_view> &fields)
{
    for (const std::string_view field : fields) {
        if (!isBlank(field))
            return false;
    }
    return true;
}

// Closes the file whatever way the reading ends.
class ReadOnlyFile
{
public:
    // errno is taken in the initializer right after open, before another call can change it; on
    // success m_error stays 0.
    explicit ReadOnlyFile(const std::string &path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
        , m_error(m_fd < 0 ? errno : 0)
    { }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;
    int fd() const { return m_fd; }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error;
};

// Picks the word of the choice whose value equals the value exactly; with no match the value is
// shown as a whole number, so 2.7 shows as "2" because the cast truncates.
std::string choiceText(double value, const FieldRule &rule)
{
    for (const FieldChoice &choice : *rule.choices) {
        if (choice.value == value)
            return choice.word;
    }
    return std::to_string(static_cast<long long>(value));
}

// Text fields give empty text here; Number leaves the switch and is formatted with the rule's
// decimals.
std::string valueText(double value, const FieldRule &rule)
{
    switch (rule.kind) {
    case FieldRule::Date:
        return taxrules::dayNumberText(static_cast<int>(value)).toStdString();
    case FieldRule::Choice:
        return choiceText(value, rule);
    case FieldRule::Text:
        return {};
    case FieldRule::Number:
        break;
    }
    return figures::figureText(value, {rule.decimals}).toStdString();
}

} // namespace

FilePreview readFilePreview(const std::string &path, std::size_t rowLimit)
{
    FilePreview preview;
    ReadOnlyFile file(path);
    if (file.fd() < 0) {
        preview.failure = std::strerror(file.error());
        return preview;
    }
    FdSource source(file.fd());
    CsvReader reader(source, std::size_t(1) << 16, std::size_t(64) << 20, 0);
    CsvReader::Status status = reader.next();
    // An interrupted read is tried again until the header record, the end or a failure comes.
    while (status == CsvReader::Status::Interrupted)
        status = reader.next();
    if (status == CsvReader::Status::Failed) {
        preview.failure = reader.failure();
        return preview;
    }
    // End before any record means the file has no header row.
    if (status == CsvReader::Status::End) {
        preview.failure = "the file is empty; its first row must name the columns";
        return preview;
    }
    preview.separator = reader.separator();
    preview.byteOrderMark = reader.hadByteOrderMark();
    for (const std::string_view field : reader.fields())
        preview.header.emplace_back(field);
    // rowLimit counts only the rows kept, so blank rows left out do not use it up.
    while (preview.rows.size() < rowLimit) {
        status = reader.next();
        if (status == CsvReader::Status::Interrupted)
            continue;
        if (status != CsvReader::Status::Record)
            break;
        // A blank record with a problem is still kept, so the preview can show why it would not be
        // read.
        if (reader.recordProblem().empty() && allBlank(reader.fields()))
            continue;
        preview.rows.emplace_back(reader.fields().begin(), reader.fields().end());
        preview.lines.push_back(reader.line());
    }
    // A failure after the header leaves ok false, so the caller refuses the file even though rows
    // were gathered.
    if (status == CsvReader::Status::Failed) {
        preview.failure = reader.failure();
        return preview;
    }
    preview.ok = true;
    return preview;
}

CellReading readPreviewCell(
    const std::string &cell, const InputColumn &input, const std::string &columnName, DecimalMark mark)
{
    CellReading reading;
    // Text inputs take the cell as it stands, blank or not, with no reading.
    if (input.rule.kind == FieldRule::Text) {
        reading.text = cell;
        return reading;
    }
    // A blank cell shows either where the value comes from in the settings or the input's default,
    // formatted by its rule.
    if (isBlank(cell)) {
        reading.fromDefault = true;
        reading.text
            = input.setting ? "(from the settings)" : "(empty: " + valueText(input.defaultValue, input.rule) + ")";
        return reading;
    }
    double value = 0;
    // The decimal mark decides whether a comma inside a cell may be read as a decimal comma.
    const CellProblem problem = readCell(cell, input.rule, &value, mark);
    if (problem != CellProblem::None) {
        reading.readable = false;
        reading.text = cellProblemText(problem, columnName, cell, input.rule);
        return reading;
    }
    reading.text = valueText(value, input.rule);
    return reading;
}

// Any character other than a semicolon or a tab is named comma.
const char *separatorName(char separator)
{
    switch (separator) {
    case ';':
        return "semicolon";
    case '\t':
        return "tab";
    default:
        return "comma";
    }
}
