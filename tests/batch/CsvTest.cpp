/*
 * Checks CsvReader and CsvWriter against the in-memory StringSource and StringSink. readAll calls
 * next() until End or Failed, copying each record's fields and optionally its recordProblem text.
 * Each reader case is repeated with several chunk sizes and with a small and a large starting
 * buffer, so records that cross chunk and buffer boundaries give the same result as a whole read.
 * Further tests cover line numbers, separator detection, the byte order mark, writer quoting, and
 * a writer that passes only whole records to a sink that fills up.
 */
#include "CsvReader.h"
#include "CsvWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// Reads all of text, handed out chunk bytes at a time, through a reader
// whose buffer starts at bufferSize.
Records readAll(const std::string &text, std::size_t chunk, std::size_t bufferSize, std::string *failure = nullptr,
    std::vector<std::string> *problems = nullptr)
{
    StringSource source(text, chunk);
    CsvReader reader(source, bufferSize);
    Records records;
    while (true) {
        // The fields are copied straight after Record, before the next call to next().
        const CsvReader::Status status = reader.next();
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Failed) {
            if (failure)
                *failure = reader.failure();
            break;
        }
        records.emplace_back(reader.fields().begin(), reader.fields().end());
        // problems runs parallel to records, one entry per record, with "" where the row had no
        // problem.
        if (problems)
            problems->push_back(reader.recordProblem());
    }
    return records;
}

struct CsvCase
{
    const char *name;
    std::string text;
    Records records;
};

class CsvReaderTest : public ::testing::TestWithParam<CsvCase>
{
};

// Every case read whole, byte by byte and in odd pieces through a buffer
// that must grow and move its record: the rows come out the same.
TEST_P(CsvReaderTest, ReadsRecords)
{
    const CsvCase &c = GetParam();
    // size_t(-1) hands the whole text over in one piece. 1, 3 and 7 split quotes, CRLF pairs and
    // fields at many different offsets.
    for (const std::size_t chunk : {std::size_t(-1), std::size_t(1), std::size_t(3), std::size_t(7)}) {
        // A 16-byte buffer is too small for the long-row case, so it must grow, while 1 MiB never
        // has to.
        for (const std::size_t buffer : {std::size_t(16), std::size_t(1) << 20}) {
            std::string failure;
            EXPECT_EQ(readAll(c.text, chunk, buffer, &failure), c.records) << "chunk " << chunk << " buffer " << buffer;
            // No case may fail, whatever the chunking.
            EXPECT_EQ(failure, "");
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CsvReaderTest, ::testing::Values(
    CsvCase{"lf", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
    CsvCase{"crlf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
    CsvCase{"no_line_end_at_the_end", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
    CsvCase{"empty_fields", ",\n,x,\n", {{"", ""}, {"", "x", ""}}},
    CsvCase{"quoted_comma", "\"Smith, J\",2\n", {{"Smith, J", "2"}}},
    CsvCase{"doubled_quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}},
    CsvCase{"line_breaks_in_quotes", "\"one\r\ntwo\nthree\",x\r\ny,z\r\n", {{"one\r\ntwo\nthree", "x"}, {"y", "z"}}},
    CsvCase{"quoted_empty_field", "\"\"\n\"\",\"\"\n", {{""}, {"", ""}}},
    CsvCase{"quote_inside_unquoted_field_is_text", "ab\"c,d\n", {{"ab\"c", "d"}}},
    CsvCase{"blank_lines_skipped", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}},
    CsvCase{"byte_order_mark_dropped", "\xEF\xBB\xBFName,Age\n", {{"Name", "Age"}}},
    CsvCase{"quote_closing_at_the_very_end", "x,\"y\"", {{"x", "y"}}},
    CsvCase{"row_longer_than_the_first_buffer", "a," + std::string(100, 'x') + ",\"" + std::string(50, ',') + "\"\n",
        {{"a", std::string(100, 'x'), std::string(50, ',')}}},
    CsvCase{"empty_file", "", {}},
    CsvCase{"lone_cr", "a,b\r1,2\r3,4", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
    CsvCase{"mixed_line_ends", "a\rb\r\nc\nd\r", {{"a"}, {"b"}, {"c"}, {"d"}}},
    CsvCase{"lone_cr_after_quotes", "\"a\"\r\"b\",\"c\"\r\r", {{"a"}, {"b", "c"}}},
    CsvCase{"cr_kept_inside_quotes", "\"x\ry\"\rz", {{"x\ry"}, {"z"}}}
), [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(CsvReader, UnclosedQuoteFailsNamingItsLine)
{
    std::string failure;
    // Handed over 2 bytes at a time, the two complete rows before the open quote still come out.
    // The failure then names the line where the quote began, not the line where the text ran out.
    const Records records = readAll("a,b\n1,2\n3,\"open\n4,5\n", 2, 16, &failure);
    EXPECT_EQ(records, (Records {{"a", "b"}, {"1", "2"}}));
    EXPECT_EQ(failure, "the quoted field that begins on line 3 is not closed by a quote");
}

TEST(CsvReader, TextAfterClosingQuoteIsReportedForThatRowOnly)
{
    std::vector<std::string> problems;
    // The bad row is still returned, with a problem naming its first field. The next row reads
    // normally with an empty problem.
    const Records records = readAll("\"a\"b,c\nd,e\n", 1, 16, nullptr, &problems);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(problems[0], "the row is not valid CSV: text follows the closing quote of field 1");
    EXPECT_EQ(records[1], (std::vector<std::string> {"d", "e"}));
    EXPECT_EQ(problems[1], "");
}

TEST(CsvReader, LineNumbersCountBreaksInsideQuotes)
{
    // line() is the line a record starts on: "h" on 1, the quoted record on 2 (running into 3),
    // "x" on 4.
    StringSource source("h\n\"1\n2\"\nx\n");
    CsvReader reader(source);
    std::vector<long long> lines;
    while (reader.next() == CsvReader::Status::Record)
        lines.push_back(reader.line());
    EXPECT_EQ(lines, (std::vector<long long> {1, 2, 4}));
}

TEST(CsvReader, LineNumbersCountLoneCarriageReturns)
{
    StringSource source("h\r1\r\n\r2\n3");
    CsvReader reader(source);
    std::vector<long long> lines;
    while (reader.next() == CsvReader::Status::Record)
        lines.push_back(reader.line());
    EXPECT_EQ(lines, (std::vector<long long> {1, 2, 4, 5}));
}

// A line break inside quotes counts as the reader counts it outside: CRLF,
// LF or a lone CR, also when the file is handed over a byte at a time.
TEST(CsvReader, LineNumbersCountEveryKindOfBreakInsideQuotes)
{
    for (const std::size_t chunk : {std::size_t(-1), std::size_t(1), std::size_t(2)}) {
        StringSource source("h\r\"1\r2\"\r\"3\r\n4\n5\"\rx\r", chunk);
        CsvReader reader(source, 16);
        std::vector<long long> lines;
        while (reader.next() == CsvReader::Status::Record)
            lines.push_back(reader.line());
        EXPECT_EQ(lines, (std::vector<long long> {1, 2, 4, 7})) << "chunk " << chunk;
    }
}

// The separator a spreadsheet used is found from the header row; quoted
// text does not count, and a separator given wins.
TEST(CsvReader, FindsTheSeparatorFromTheHeaderRow)
{
    // A given separator of 0 asks the reader to find one. The quoted "a;b;c" header still finds
    // ','. A header of one column also gives ','. A given ',' wins over the ';' in the header.
    const struct
    {
        std::string text;
        char given;
        char found;
        Records records;
    } cases[] = {
        {"Name;Age;Salary\nA;40;1,5\n", 0, ';', {{"Name", "Age", "Salary"}, {"A", "40", "1,5"}}},
        {"Name\tAge\n\"x;y\"\t4,5\n", 0, '\t', {{"Name", "Age"}, {"x;y", "4,5"}}},
        {"\"a;b;c\",d\n1,2\n", 0, ',', {{"a;b;c", "d"}, {"1", "2"}}},
        {"\xEF\xBB\xBFSalary\n5\n", 0, ',', {{"Salary"}, {"5"}}},
        {"a;b,c\n", ',', ',', {{"a;b", "c"}}},
        {"a;b\r1;2\r", 0, ';', {{"a", "b"}, {"1", "2"}}},
    };
    for (const auto &c : cases) {
        for (const std::size_t chunk : {std::size_t(-1), std::size_t(1)}) {
            StringSource source(c.text, chunk);
            // The given separator is the fourth constructor argument.
            CsvReader reader(source, 16, std::size_t(64) << 20, c.given);
            Records records;
            while (reader.next() == CsvReader::Status::Record)
                records.emplace_back(reader.fields().begin(), reader.fields().end());
            EXPECT_EQ(records, c.records) << c.text;
            EXPECT_EQ(reader.separator(), c.found) << c.text;
        }
    }
}

TEST(CsvReader, RemembersAByteOrderMark)
{
    StringSource marked("\xEF\xBB\xBF"
                        "a\n");
    // The mark is checked after the first record has been read.
    CsvReader withMark(marked);
    ASSERT_EQ(withMark.next(), CsvReader::Status::Record);
    EXPECT_TRUE(withMark.hadByteOrderMark());
    StringSource plain("a\n");
    CsvReader withoutMark(plain);
    ASSERT_EQ(withoutMark.next(), CsvReader::Status::Record);
    EXPECT_FALSE(withoutMark.hadByteOrderMark());
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndReadsBackTheSame)
{
    // Covers a comma, a quote, a line break, a leading space, an empty field and a plain number.
    const std::vector<std::string> fields {"plain", "a,b", "say \"x\"", "two\nlines", " padded", "", "12.50"};
    StringSink sink;
    CsvWriter writer(sink);
    for (const std::string &field : fields)
        writer.field(field);
    writer.endRecord();
    writer.flush();
    // Only the fields with a comma, quote, line break or leading space are quoted, inner quotes
    // are doubled, and a record ends in CRLF.
    EXPECT_EQ(sink.text, "plain,\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\" padded\",,12.50\r\n");
    // Reading the output back in 5-byte chunks through a 16-byte buffer gives the original fields.
    EXPECT_EQ(readAll(sink.text, 5, 16), (Records {fields}));
}

TEST(CsvWriter, AnEmptyFieldWithNoTextBehindItWritesNothing)
{
    // A default view has no characters at all: the sanitizer build fails
    // here if the writer copies from it.
    StringSink sink;
    CsvWriter writer(sink);
    writer.field(std::string_view());
    writer.field("x");
    writer.field(std::string_view());
    writer.endRecord();
    writer.flush();
    // Empty fields appear only as separators around "x".
    EXPECT_EQ(sink.text, ",x,\r\n");
}

// A sink that takes a fixed number of bytes, then fails.
class FailingSink : public ByteSink
{
public:
    // All or nothing: a write that would pass the limit appends nothing and returns false.
    bool write(std::string_view data) override
    {
        if (written.size() + data.size() > limit)
            return false;
        written.append(data);
        return true;
    }
    std::string failure() const override { return "disk full"; }
    std::string written;
    std::size_t limit = 0;
};

TEST(CsvWriter, PassesOnWholeRecordsOnlyAndStopsAfterAFailure)
{
    FailingSink sink;
    // Each record "rowN,value\r\n" is 12 bytes, so three (36 bytes) fit within 40 and the fourth
    // (48) does not. The writer's 8-byte buffer is smaller than one record.
    sink.limit = 40;
    CsvWriter writer(sink, 8);
    for (int i = 0; i < 10; ++i) {
        writer.field("row" + std::to_string(i));
        writer.field("value");
        writer.endRecord();
    }
    EXPECT_TRUE(writer.failed());
    EXPECT_FALSE(writer.flush());
    EXPECT_EQ(writer.failure(), "disk full");
    // Every record that went out is whole.
    EXPECT_EQ(sink.written, "row0,value\r\nrow1,value\r\nrow2,value\r\n");
    // Ten records were ended, but only the three that reached the sink are counted.
    EXPECT_EQ(writer.recordsWritten(), 3);
}

} // namespace
