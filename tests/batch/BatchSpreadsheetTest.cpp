// Files as a South African payroll office saves them: its dialect back,
// its column names, its dates.
#include "BatchTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Reads text back with a separator given by the caller rather than the one the reader would find,
// using the same sizes as runBatch.
std::vector<std::vector<std::string>> recordsOf(const std::string &text, char separator)
{
    std::vector<std::vector<std::string>> records;
    StringSource source(text);
    CsvReader reader(source, std::size_t(1) << 20, std::size_t(64) << 20, separator);
    while (reader.next() == CsvReader::Status::Record)
        records.emplace_back(reader.fields().begin(), reader.fields().end());
    return records;
}

// The result is copied out only when asked for, so callers that check just the text can pass
// nothing.
std::string runText(
    const char *calculator, const std::string &input, const TextRunOptions &options, BatchResult *result = nullptr)
{
    std::string text;
    const std::unique_ptr<CalculatorAdapter> adapter = makeCalculator(calculator);
    const BatchResult r = runBatchOnText(*adapter, input, &text, options);
    if (result)
        *result = r;
    return text;
}

// Written back in the input's own separator and decimal mark, results and
// copied amounts alike, unless told otherwise; a spreadsheet set up for the
// same dialect reads the numbers back.
TEST(BatchDialect, TheOutputSpeaksTheInputsDialect)
{
    // An outputSeparator or outputMark of 0 keeps the input's own.
    const struct
    {
        const char *name;
        const char *input;
        char outputSeparator; // 0: the input's
        // A quoted amount with a blank, as in the first case, is copied back as written while the
        // results are plain.
        char outputMark;
        char expectedSeparator;
        const char *expectedRow;
    } cases[] = {
        {"comma and point", "Name,Age,Salary\nA,40,\"120 000.00\"\n", 0, 0, ',',
            "A,40,120 000.00,5400.00,14800.00,20200.00,"},
        {"semicolon and comma", "Name;Age;Salary\nA;40;120000,00\n", 0, 0, ';',
            "A;40;120000,00;5400,00;14800,00;20200,00;"},
        {"tab and point", "Name\tAge\tSalary\nA\t40\t120000.00\n", 0, 0, '\t',
            "A\t40\t120000.00\t5400.00\t14800.00\t20200.00\t"},
        {"tab and comma", "Name\tAge\tSalary\nA\t40\t120000,00\n", 0, 0, '\t',
            "A\t40\t120000,00\t5400,00\t14800,00\t20200,00\t"},
        {"semicolon to comma and point", "Name;Age;Salary\nA;40;120000,00\n", ',', '.', ',',
            "A,40,120000.00,5400.00,14800.00,20200.00,"},
        {"comma with a decimal comma: numbers in quotes", "Name,Age,Salary\nA,40,120000.00\n", ',', ',', ',',
            "A,40,\"120000,00\",\"5400,00\",\"14800,00\",\"20200,00\","},
    };
    for (const auto &c : cases) {
        TextRunOptions options;
        options.csv.separator = c.outputSeparator;
        options.csv.decimalMark = c.outputMark;
        const std::string text = runText("annual", c.input, options);
        // The header ends at the first CRLF; everything after it must be the one data row and its
        // CRLF.
        const std::size_t lineEnd = text.find("\r\n");
        ASSERT_NE(lineEnd, std::string::npos) << c.name;
        // Built with commas and then given the expected separator, e.g. semicolons for the second
        // case.
        std::string header = "Name,Age,Salary,SiteAmount,PayeAmount,TotalTax,error";
        std::replace(header.begin(), header.end(), ',', c.expectedSeparator);
        EXPECT_EQ(text.substr(0, lineEnd), header) << c.name;
        EXPECT_EQ(text.substr(lineEnd + 2), std::string(c.expectedRow) + "\r\n") << c.name;

        // Read back as that dialect: every number is the one calculated.
        const auto records = recordsOf(text, c.expectedSeparator);
        ASSERT_EQ(records.size(), 2u) << c.name;
        // Only a comma-separated file written with a point must be read with a point alone; each
        // other case may use either mark. The semicolon case thus reads "20200,00" back as 20200.
        const DecimalMark mark
            = c.expectedSeparator == ',' && c.outputMark != ',' ? DecimalMark::Point : DecimalMark::PointOrComma;
        double total = 0;
        // Column 5 is TotalTax in Name, Age, Salary, SiteAmount, PayeAmount, TotalTax.
        EXPECT_EQ(readCell(records[1][5], {FieldRule::Number, 2, 0, 1e9}, &total, mark), CellProblem::None) << c.name;
        EXPECT_DOUBLE_EQ(total, 20200) << c.name;
    }
}

TEST(BatchDialect, JsonLinesHaveNoByteOrderMarkAndEveryLineIsJson)
{
    TextRunOptions options;
    options.format = OutputFormat::JsonLines;
    // The input starts with a UTF-8 byte order mark, uses semicolons and a decimal comma, and has
    // three rows after the header: one to calculate, one of empty cells and one refused for "x".
    const std::string text
        = runText("annual", "\xEF\xBB\xBFName;Age;Salary\nZo\xC3\xAB;40;120000,50\n;;\nB;40;x\n", options);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    std::size_t start = 0;
    int lines = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_TRUE(document.isObject()) << line;
        ++lines;
        // The last line may have no newline; npos then ends the loop after it.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    // Three data rows give exactly two JSON lines.
    EXPECT_EQ(lines, 2);
}

TEST(BatchColumns, AColumnTiedWithMapGivesItsInputWhateverItsName)
{
    TextRunOptions options;
    // The column spellings are matched regardless of blanks round them and of case: " years "
    // finds the header "Years", and "age" is accepted as an input name.
    options.batch.ties = {{"Basic salary", "Salary"}, {" years ", "age"}};
    BatchResult result;
    const std::string text = runText("annual", "Name,Years,Basic salary\nA,40,120000\n", options, &result);
    EXPECT_EQ(result.fileError, "");
    const auto records = recordsOf(text, ',');
    ASSERT_EQ(records.size(), 2u);
    // 20200.00 is the tax on 120000, so "Basic salary" fed Salary.
    EXPECT_EQ(records[1][5], "20200.00");

    const struct
    {
        std::vector<ColumnTie> ties;
        const char *error;
    } refused[] = {
        {{{"Pay", "Salary"}}, "--map \"Pay=Salary\": the header has no column \"Pay\""},
        {{{"Basic salary", "Wage"}}, "--map \"Basic salary=Wage\": Wage is no input of annual"},
        {{{"Basic salary", "Salary"}, {"Years", "Salary"}},
            "the columns \"Years\" and \"Basic salary\" both give Salary"},
    };
    for (const auto &c : refused) {
        TextRunOptions other;
        other.batch.ties = c.ties;
        runText("annual", "Name,Years,Basic salary\nA,40,120000\n", other, &result);
        EXPECT_NE(result.fileError.find(c.error), std::string::npos) << result.fileError;
    }
}

TEST(BatchColumns, ACaptionWithoutBlanksOrWithOtherPunctuationIsTheCaption)
{
    // Column names written without blanks, in other case or with underscores are matched as the
    // window's captions below are.
    const BatchOutput out = runBatch(
        "company-car", "CarValue,Fuel costs paid by,MAINTENANCE_PAID_BY,PeriodOfUse\n200000,Employer,Employer,12\n");
    EXPECT_EQ(out.result.fileError, "");
    ASSERT_EQ(out.records.size(), 2u);
    EXPECT_EQ(out.cell(0, "error"), "");
    // The same row with the captions as the window writes them.
    const BatchOutput captions = runBatch("company-car",
        "Car value,Fuel costs (Paid by),Maintenance (Paid by),Period of use\n200000,Employer,Employer,12\n");
    EXPECT_EQ(out.records[1], captions.records[1]);
}

// Without its main amount every row would be worked out on the default.
TEST(BatchColumns, AFileWithoutTheMainAmountIsRefusedNamingWhatItFound)
{
    const std::unique_ptr<CalculatorAdapter> annual = makeCalculator("annual");
    // No column is named Salary, so every row would be worked out on the default amount;
    // mainInputGiven refuses and its message lists each column with what it feeds or could feed.
    StringSource source("Name,Age,Basic salary,Pension\nA,40,120000,5000\n");
    BatchRun run(*annual, source);
    ASSERT_TRUE(run.readHeader()) << run.error();
    std::string error;
    EXPECT_FALSE(run.mainInputGiven(&error));
    EXPECT_EQ(error,
        "no column gives Salary, the amount annual works on (a header Salary or \"Salary/Remuneration\"); the "
        "columns found: \"Name\" (no input), \"Age\" (EmployeeAge), \"Basic salary\" (no input; could be Salary), "
        "\"Pension\" (no input; could be PensionContributions); tie the column that holds it with --map \"Basic "
        "salary=Salary\"");
    // Once column 2 is tied to Salary the same check passes.
    run.tieColumn(2, inputNamed("Salary", annual->inputs()));
    EXPECT_TRUE(run.mainInputGiven(&error));

    // Every calculator names one, and it is one of its inputs.
    for (const std::string &name : calculatorNames()) {
        const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(name);
        ASSERT_NE(mainInputOf(name), nullptr) << name;
        EXPECT_GE(inputNamed(mainInputOf(name), calculator->inputs()), 0) << name;
    }
}

TEST(BatchColumns, AColumnOfAmountsThatFeedsNoInputIsNamedWithTheMapToUse)
{
    const std::unique_ptr<CalculatorAdapter> monthly = makeCalculator("monthly");
    StringSource source("Employee,Salary,Pension,Bonus pool,Notes\n"
                        "A,20000,\"1 500.00\",R 300,x\nB,20000,1500,,\nC,20000,,,y\nD,20000,1500,,\n");
    BatchRun run(*monthly, source);
    ASSERT_TRUE(run.readHeader()) << run.error();
    StringSink sink;
    CsvRowSink writer(sink, {});
    const BatchResult result = run.run(writer);
    EXPECT_EQ(result.rows, 4);
    const std::vector<std::string> notes = run.amountColumnNotes(result.rows);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0],
        "the column \"Pension\" feeds no input but holds amounts in 3 of 4 rows; to use it, tie it with --map "
        "\"Pension=PensionContributions\"");
}

TEST(BatchDates, DatesAsASouthAfricanSpreadsheetWritesThem)
{
    const BatchOutput out = runBatch("annual",
        "Age,Salary,Start date,End date\n"
        "40,60000,2003/03/01,2004/02/29\n"
        "40,60000,1/3/03,29/2/04\n"
        "40,60000,1.3.2003,29.2.2004\n"
        "40,60000,1-3-2003,29-2-2004\n"
        "40,60000,01032003,29022004\n"
        "40,60000,20030301,29022004\n");
    ASSERT_EQ(out.records.size(), 7u);
    for (std::size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(out.cell(row, "error"), "") << row;
        EXPECT_EQ(out.cell(row, "TotalTax"), "5400.00") << row;
    }
    EXPECT_EQ(out.cell(5, "error"),
        "line 7, Start date: \"20030301\" may be read two ways (20/03/0301 as ddmmyyyy or 01/03/2003 as yyyymmdd); "
        "write the date as dd/mm/yyyy");
}

} // namespace
