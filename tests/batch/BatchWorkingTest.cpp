/*
 * Checks the working a batch run reports beside each row's results, and how the command line
 * selects it. Rows are run through a named calculator with runBatchOnText, and the output text is
 * parsed back with CsvReader or with Qt's JSON classes, finding cells by header name. Detail 0
 * gives the plain result file. Detail 1 appends intermediate columns to every row, and detail 2
 * also appends a working text column last. JSON lines output carries, for each row, the inputs,
 * results, error and, when detail is set, the steps with the figures they used. The tests also
 * cover parsing --detail and --format, and that every calculator has at least one working column.
 */
#include "BatchCommand.h"
#include "BatchTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

// --detail and --format jsonl: the working of each row, beside the results.

namespace {

// Reads records until the reader reports anything but Record, so output that fails to parse shows
// up as missing rows rather than as an error.
std::vector<std::vector<std::string>> recordsOf(const std::string &text)
{
    std::vector<std::vector<std::string>> records;
    StringSource source(text);
    CsvReader reader(source);
    while (reader.next() == CsvReader::Status::Record)
        records.emplace_back(reader.fields().begin(), reader.fields().end());
    return records;
}

// The default store's 8099 is what the working later quotes as the UIF monthly limit 8 099.00.
std::string run(const char *calculatorName, const std::string &input, int detail, OutputFormat format,
    const StoredSettings &settings = storedSettings(1, 1, 1, 8099))
{
    std::string text;
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(calculatorName);
    runBatchOnText(*calculator, input, &text, settings, static_cast<std::size_t>(-1), {}, detail, format);
    return text;
}

const std::string kMonthlyRows = "EmployeeAge,Salary,BonusAmount\r\n40,10000,5000\r\n40,abc,0\r\n70,20000,0\r\n";

// When the name is absent, the EXPECT records a failure and the returned index equals
// header.size().
std::size_t columnOf(const std::vector<std::string> &header, const std::string &name)
{
    const auto found = std::find(header.begin(), header.end(), name);
    EXPECT_NE(found, header.end()) << name;
    return static_cast<std::size_t>(found - header.begin());
}

TEST(BatchWorking, DetailOneAddsTheSameIntermediateColumnsToEveryRowAfterTheError)
{
    const auto plain = recordsOf(run("monthly", kMonthlyRows, 0, OutputFormat::Csv));
    const auto detailed = recordsOf(run("monthly", kMonthlyRows, 1, OutputFormat::Csv));
    // The refused row is still written, so there is a header and three rows.
    ASSERT_EQ(detailed.size(), 4u);
    const std::vector<std::string> &header = detailed[0];
    // The file without detail is the start of every row.
    for (std::size_t r = 0; r < plain.size(); ++r) {
        ASSERT_GT(detailed[r].size(), plain[r].size());
        // The detailed row is longer, so std::equal over the plain range proves the plain cells
        // form its start.
        EXPECT_TRUE(std::equal(plain[r].begin(), plain[r].end(), detailed[r].begin())) << "row " << r;
        EXPECT_EQ(detailed[r].size(), header.size()) << "row " << r;
    }
    // Intermediate values only, in working order, none repeating a result column.
    EXPECT_LT(columnOf(header, "AnnualEquivalent"), columnOf(header, "AnnualTaxableIncome"));
    EXPECT_LT(columnOf(header, "AnnualTaxableIncome"), columnOf(header, "UIFBase"));
    EXPECT_EQ(std::count(header.begin(), header.end(), "TaxDeduction"), 1);
    // 10000 a month times 12 gives 120000.00, and adding the 5000 bonus gives the 125000.00 below.
    EXPECT_EQ(detailed[1][columnOf(header, "AnnualEquivalent")], "120000.00");
    EXPECT_EQ(detailed[1][columnOf(header, "AnnualTaxableIncome")], "125000.00");
    // 1500.00 is 30 % of the 5000 bonus, 30 % being the bracket rate the working text quotes for
    // 125 000.
    EXPECT_EQ(detailed[1][columnOf(header, "BonusTax")], "1500.00");
    // A refused row has its message and empty working cells.
    EXPECT_NE(detailed[2][columnOf(header, "error")], "");
    EXPECT_EQ(detailed[2][columnOf(header, "AnnualEquivalent")], "");
    // Age 70: the secondary rebate.
    EXPECT_EQ(detailed[3][columnOf(header, "Rebate")], "8500.00");
}

TEST(BatchWorking, DetailTwoKeepsTheColumnsOfDetailOneAndAddsTheWorkingAsText)
{
    const auto one = recordsOf(run("monthly", kMonthlyRows, 1, OutputFormat::Csv));
    const auto records = recordsOf(run("monthly", kMonthlyRows, 2, OutputFormat::Csv));
    // The working text must be the very last column.
    const std::size_t working = columnOf(records[0], "working");
    EXPECT_EQ(working, records[0].size() - 1);
    for (std::size_t r = 0; r < one.size(); ++r) {
        // Detail 2 adds exactly one column to each row of detail 1 and leaves the earlier cells
        // unchanged.
        ASSERT_EQ(records[r].size(), one[r].size() + 1) << "row " << r;
        EXPECT_TRUE(std::equal(one[r].begin(), one[r].end(), records[r].begin())) << "row " << r;
    }
    // Amounts in the text use spaces as thousands marks, so 125000 is written "125 000.00".
    EXPECT_NE(records[1][working].find("Taxable income for the year = 125 000.00"), std::string::npos)
        << records[1][working];
    EXPECT_NE(records[1][working].find("income tax bracket R 110 000 – R 140 000: R 22 600 + 30 % of the income above "
                                       "R 110 000"),
        std::string::npos);
    // The refused row gets an empty working cell, not the reason it was refused.
    EXPECT_EQ(records[2][working], "");
}

// Every setting the text quotes says where the row took it from: its own
// column when the cell holds a value, else the settings store, and the figure
// is that cell's or the store's.
TEST(BatchWorking, EverySettingSaysWhetherItCameFromTheRowOrTheStore)
{
    // Row one takes the UIF portion from its own cell and leaves the limit cell empty. Row two
    // does the reverse, so each row draws one setting from the store and one from its column.
    const std::string rows = "EmployeeAge,Salary,EmployeeUIFPercent,UIFMonthlyLimit\r\n"
                             "40,10000,0.75,\r\n"
                             "40,10000,,9000\r\n";
    const auto records = recordsOf(run("monthly", rows, 2, OutputFormat::Csv, storedSettings(1, 1, 1, 8099)));
    ASSERT_EQ(records.size(), 3u);
    const std::size_t working = columnOf(records[0], "working");
    const std::string &first = records[1][working];
    const std::string &second = records[2][working];
    EXPECT_NE(first.find("Employee UIF portion 0.75 % (setting, from this row's column “EmployeeUIFPercent”)"),
        std::string::npos)
        << first;
    EXPECT_NE(first.find("UIF monthly limit 8 099.00 (setting, from the Setup panel's store)"), std::string::npos)
        << first;
    EXPECT_NE(second.find("Employee UIF portion 1.00 % (setting, from the Setup panel's store)"), std::string::npos)
        << second;
    EXPECT_NE(second.find("UIF monthly limit 9 000.00 (setting, from this row's column “UIFMonthlyLimit”)"),
        std::string::npos)
        << second;
    // The JSON says the same, and shows each step's figure as shown beside its amount.
    const std::string json = run("monthly", rows, 1, OutputFormat::JsonLines, storedSettings(1, 1, 1, 8099));
    // Only the first JSON line is checked, the row whose EmployeeUIFPercent cell holds 0.75.
    const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(json).split('\n')[0]).object();
    bool sawColumn = false;
    for (const QJsonValue &step : line.value("steps").toArray()) {
        const QJsonObject object = step.toObject();
        EXPECT_TRUE(object.contains("shown")) << object.value("name").toString().toStdString();
        // "shown" is the figure as printed, so it may differ from the exact amount by rounding, by
        // at most half.
        EXPECT_LE(std::fabs(object.value("shown").toDouble() - object.value("amount").toDouble()), 0.5);
        for (const QJsonValue &use : object.value("uses").toArray()) {
            const QJsonObject figure = use.toObject();
            if (figure.value("name").toString() == "EmployeeUIFPercent") {
                EXPECT_EQ(figure.value("from").toString(), "column");
                EXPECT_EQ(figure.value("column").toString(), "EmployeeUIFPercent");
                EXPECT_DOUBLE_EQ(figure.value("amount").toDouble(), 0.75);
                sawColumn = true;
            }
        }
    }
    // Proves the loop found the column-sourced figure at all, so the checks inside it actually
    // ran.
    EXPECT_TRUE(sawColumn);
}

TEST(BatchWorking, JsonLinesCarryVersionInputsResultsErrorAndSteps)
{
    const std::string text = run("monthly", kMonthlyRows, 1, OutputFormat::JsonLines);
    std::vector<QJsonObject> lines;
    // Splits on '\n' and skips blank pieces, so a trailing newline yields no empty line. Each
    // remaining piece must parse as JSON by itself.
    for (const QByteArray &line : QByteArray::fromStdString(text).split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        lines.push_back(document.object());
    }
    // One line per input row, the refused row included. JSON lines have no header line.
    ASSERT_EQ(lines.size(), 3u); // no header line
    const QJsonObject &first = lines[0];
    EXPECT_EQ(first.value("format_version").toInt(), JsonLinesFormatVersion);
    // Inputs keep the cell's text as a string, not as a parsed number.
    EXPECT_EQ(first.value("inputs").toObject().value("Salary").toString(), "10000");
    EXPECT_TRUE(first.value("error").isNull());
    // 80.99 is 1 % of the 8 099 limit rather than of the 10000 salary.
    EXPECT_DOUBLE_EQ(first.value("results").toObject().value("EmployeeUIF").toDouble(), 80.99);
    const QJsonArray steps = first.value("steps").toArray();
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.last().toObject().value("name").toString(), "SkillsLevy");
    EXPECT_EQ(lines[1].value("error").toString().toStdString(), "line 3, Salary: \"abc\" is not a number");
    // A refused row still carries the results object, with null values.
    EXPECT_TRUE(lines[1].value("results").toObject().value("TaxDeduction").isNull());
    EXPECT_TRUE(lines[1].value("steps").toArray().isEmpty());
    // Without a detail level: no steps at all.
    const std::string plain = run("monthly", kMonthlyRows, 0, OutputFormat::JsonLines);
    // At detail 0 the "steps" key is left out entirely, not written as an empty array.
    EXPECT_EQ(plain.find("\"steps\""), std::string::npos);
}

TEST(BatchWorking, CommandLineTakesDetailAndFormat)
{
    BatchCommand command;
    std::string error;
    // A value given as the next argument and a value joined with '=' are both accepted.
    ASSERT_TRUE(parseBatchCommand({"annual", "in.csv", "--detail", "2", "--format=jsonl"}, &command, &error)) << error;
    EXPECT_EQ(command.detail, 2);
    EXPECT_EQ(command.format, OutputFormat::JsonLines);
    // A --detail with no value following it gets the same message as an out-of-range value.
    const struct
    {
        std::vector<std::string> arguments;
        const char *message;
    } refused[] = {
        {{"annual", "in.csv", "--detail", "3"}, "the option --detail takes 0, 1 or 2"},
        {{"annual", "in.csv", "--detail"}, "the option --detail takes 0, 1 or 2"},
        {{"annual", "in.csv", "--format", "xml"}, "the option --format takes csv, jsonl or xlsx"},
    };
    for (const auto &c : refused) {
        // Each case parses into a fresh command. The error string is shared, so each call must
        // overwrite it.
        BatchCommand other;
        EXPECT_FALSE(parseBatchCommand(c.arguments, &other, &error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(BatchWorking, EveryCalculatorHasItsWorkingColumns)
{
    for (const std::string &name : calculatorNames()) {
        const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(name);
        // WorkingColumns is built from the calculator's name and its output list.
        const WorkingColumns columns(name, calculator->outputs());
        // The travel allowance shows nearly all of its working as results already.
        EXPECT_GE(columns.names().size(), 1u) << name;
    }
}

} // namespace
