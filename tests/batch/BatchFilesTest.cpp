/*
 * These tests check the batch run's handling of payroll files. They cover refusing a header whose
 * column looks like a misspelt input or reuses a result column's name, passing extra columns
 * through, and the edit counts behind the misspelling check. Row tests cover skipping empty rows,
 * lone carriage returns, semicolon and tab files with decimal commas, ambiguous amounts, and error
 * lines counted from where a row starts. Output tests cover escaping cells a spreadsheet would run
 * as formulas and carrying a leading byte order mark through. Most tests go through runBatch and
 * read the written records or the result counts.
 */
#include "BatchTestSupport.h"
#include "ColumnNames.h"
#include "SpreadsheetText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A misspelt input column would leave every row calculated without it.
TEST(BatchFiles, AHeaderNamedLikeAnInputButNotQuiteStopsTheRun)
{
    // Each case pairs a calculator and a header with a piece of the file error expected; the first
    // case holds the whole message, the others only part of it.
    const struct
    {
        const char *calculator;
        const char *header;
        const char *error;
    } cases[] = {
        {"annual", "Name,Age,Salery",
            "the column \"Salery\" is no input of annual; did you mean Salary? (rename the column, or tie it with "
            "--map; see kr2004-batch --columns annual)"},
        {"annual", "Age,Start_Dat", "the column \"Start_Dat\" is no input of annual; did you mean StartDate?"},
        {"annual", "Ages,Salary", "the column \"Ages\" is no input of annual; did you mean EmployeeAge?"},
        {"monthly", "Salary,Skils levy", "did you mean SkillsLevyPercent?"},
        {"monthly", "Salary,Employe UIF portion", "did you mean EmployeeUIFPercent or EmployerUIFPercent?"},
        {"company-car", "Car valeu", "did you mean CompCarValue?"},
        {"annual", "Age,Salary,TotalTax",
            "the column \"TotalTax\" has the name of a result column of annual; rename it"},
        {"annual", "Age,Salary, Error ", "the column \" Error \" has the name of a result column of annual"},
    };
    for (const auto &c : cases) {
        // One data row follows the header, but a refused header must stop the run before any row
        // is read.
        const BatchOutput out = runBatch(c.calculator, std::string(c.header) + "\n1,2\n");
        EXPECT_NE(out.result.fileError.find(c.error), std::string::npos) << out.result.fileError;
        // A header error leaves the output empty, not even a header line.
        EXPECT_EQ(out.text, "");
    }
}

// The columns payroll files carry beside the inputs are copied, for every
// calculator.
TEST(BatchFiles, CommonOtherColumnsPassThrough)
{
    // Names a payroll file may carry beside the inputs; none of them may be taken for a misspelt
    // input.
    const char *others[] = {"Name", "Surname", "ID", "Employee number", "EmployeeNo", "Department", "Notes", "Date",
        "Rate", "Cost centre", "Branch", "Title"};
    for (const std::string &calculator : calculatorNames()) {
        const std::unique_ptr<CalculatorAdapter> adapter = makeCalculator(calculator);
        for (const char *other : others) {
            std::string error;
            ColumnMap map;
            // Each other column is paired with the calculator's second input, so every calculator
            // must have at least two inputs.
            const std::vector<std::string_view> header {other, adapter->inputs()[1].valueName};
            EXPECT_TRUE(map.map(header, adapter->inputs(), adapter->outputs(), adapter->name(), &error))
                << calculator << ": " << error;
        }
    }
}

TEST(BatchFiles, EditDistanceCountsSwapsAsOneEdit)
{
    // An adjacent swap such as "la" for "al" counts as a single edit, not two substitutions.
    EXPECT_EQ(columnnames::editDistance("salary", "salery"), 1);
    EXPECT_EQ(columnnames::editDistance("salary", "slaary"), 1);
    EXPECT_EQ(columnnames::editDistance("age", "name"), 2);
    // Against an empty name the count is the other name's length.
    EXPECT_EQ(columnnames::editDistance("", "abc"), 3);
    // Two edits between short names such as "Name" and "Age" are not taken as a misspelling, while
    // a swap or one change is.
    EXPECT_FALSE(columnnames::looksMisspelt("Name", "Age"));
    EXPECT_TRUE(columnnames::looksMisspelt("Aeg", "Age"));
    EXPECT_TRUE(columnnames::looksMisspelt("salray", "Salary"));
    EXPECT_FALSE(columnnames::looksMisspelt("#", "Age"));
}

// The bounded count gives the full count wherever that is within the
// bound, and more than the bound otherwise, however long the names.
TEST(BatchFiles, BoundedEditCountAgreesWithTheFullCountUpToItsBound)
{
    // Names of lengths 0 to 11, with swaps, insertions and deletions among them, so every pair
    // tries a different edit path.
    const char *const names[] = {"", "a", "ab", "ba", "age", "aeg", "name", "salary", "salery", "slaary", "salaries",
        "sal", "salaryx", "xsalary", "periodofuse", "peroidofuse", "periodofus", "abcdef", "badcfe"};
    for (const char *a : names) {
        for (const char *b : names) {
            const int full = columnnames::editDistance(a, b);
            // Bounds 0 to 2 cover the range the misspelling check uses.
            for (int bound = 0; bound <= 2; ++bound) {
                const int bounded = columnnames::editsWithin(a, b, bound);
                if (full <= bound)
                    EXPECT_EQ(bounded, full) << a << " " << b << " bound " << bound;
                else
                    EXPECT_GT(bounded, bound) << a << " " << b << " bound " << bound;
            }
        }
    }
    // A name far longer than any input's is no misspelling of one.
    const std::string longName(1 << 20, 'a');
    // With a bound of 2, a name of 1 << 20 letters against "salary" need only report more than 2,
    // not its full count.
    EXPECT_GT(columnnames::editsWithin(longName, "salary", 2), 2);
    EXPECT_FALSE(columnnames::looksMisspelt(longName, "Salary"));
}

TEST(BatchFiles, RowsWhoseCellsAreAllEmptyAreSkippedAndCounted)
{
    // The three skipped rows are ",,", one of a space and a tab, and a trailing ",,"; cells
    // holding only blanks count as empty.
    const BatchOutput out = runBatch("annual", "Name,Age,Salary\r\n,,\r\n ,\t,\r\nA,40,120000\r\n,,\r\n");
    EXPECT_EQ(out.result.rows, 1);
    EXPECT_EQ(out.result.skippedRows, 3);
    EXPECT_EQ(out.result.failedRows, 0);
    // The header and the one calculated row; skipped rows are not written.
    ASSERT_EQ(out.records.size(), 2u);
    EXPECT_EQ(out.cell(0, "TotalTax"), "20200.00");
}

TEST(BatchFiles, LoneCarriageReturnsEndRows)
{
    // Each lone "\r" ends a row, so the two figures give two rows, not one line.
    const BatchOutput out = runBatch("annual", "Age,Salary\r40,120000\r40,60000\r");
    EXPECT_EQ(out.result.rows, 2);
    EXPECT_EQ(out.cell(0, "TotalTax"), "20200.00");
    EXPECT_EQ(out.cell(1, "error"), "");
}

// A file exported in a locale with a decimal comma gives the same figures
// as the same file with points (written back with its own decimal mark).
TEST(BatchFiles, SemicolonAndTabFilesWithDecimalCommasGiveTheSameFigures)
{
    // Turns a decimal comma written back by a comma file into a point, so its figures can be
    // compared with a point file's.
    const auto withPoint = [](std::string figure) {
        std::replace(figure.begin(), figure.end(), ',', '.');
        return figure;
    };
    const BatchOutput plain = runBatch("weekly", "Age,Salary,Bonus\n40,5000.50,1200\n66,2500.25,0\n");
    // Semicolons with "R 5 000,50" and a quoted "R1 200" show that a currency prefix, space
    // thousands marks and a decimal comma are all read.
    const BatchOutput semicolons = runBatch(
        "weekly", "Age;Salary;Bonus\n40;R 5 000,50;\"R1 200\"\n66;2500,25;0\n", storedSettings(1, 1, 1, 8099));
    const BatchOutput tabs = runBatch("weekly",
        "Age\tSalary\tBonus\n40\t5\xC2\xA0"
        "000,50\t1200\n66\t2500.25\t0\n",
        storedSettings(1, 1, 1, 8099));
    // The reference is the point file run with the same stored settings as the comma files.
    const BatchOutput withSettings
        = runBatch("weekly", "Age,Salary,Bonus\n40,5000.50,1200\n66,2500.25,0\n", storedSettings(1, 1, 1, 8099));
    // A failed row would have no figures to compare, so the comparison stops here.
    ASSERT_EQ(semicolons.result.failedRows, 0) << semicolons.text;
    ASSERT_EQ(tabs.result.failedRows, 0) << tabs.text;
    for (std::size_t row = 0; row < 2; ++row) {
        for (const char *column : {"TaxDeduction", "EmployeeUIF", "SkillsLevy"}) {
            EXPECT_EQ(withPoint(semicolons.cell(row, column)), withSettings.cell(row, column)) << column;
            EXPECT_EQ(withPoint(tabs.cell(row, column)), withSettings.cell(row, column)) << column;
        }
    }
    (void)plain;
}

TEST(BatchFiles, AnAmbiguousCellIsRefusedNamingItsLineAndColumn)
{
    // With semicolons as separators, "1.500" could be 1500 or 1.5, so that row is refused while
    // "1500" in the next row is read.
    const BatchOutput out = runBatch("annual", "Age;Salary\n40;1.500\n40;1500\n");
    EXPECT_EQ(out.result.failedRows, 1);
    EXPECT_EQ(out.cell(0, "error"),
        "line 2, Salary: \"1.500\" may be read two ways (is a mark thousands or decimals?); write the amount "
        "without thousands marks");
    EXPECT_EQ(out.cell(1, "error"), "");
}

TEST(BatchFiles, ErrorsNameTheLineWhereTheRowStarts)
{
    const BatchOutput out = runBatch("annual", "Name,Age,Start date\n\"two\nlines\",40,01/02/2003\n\nx,abc,\n");
    EXPECT_EQ(out.cell(0, "error"),
        "line 2, Start date: The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004");
    EXPECT_EQ(out.cell(1, "error"), "line 5, Age: \"abc\" is not a number");
    // A refused input the file does not give is named by its caption.
    const BatchOutput missing = runBatch("weekly", "Normal work week\n1\n", storedSettings(1, 1, 1, 8099));
    EXPECT_EQ(missing.cell(0, "error"),
        "line 2, This work week: The number of 'Normal work-week' days must be = to or larger than 'This "
        "work-week'.");
}

TEST(BatchFiles, TextThatASpreadsheetWouldRunIsEscaped)
{
    const struct
    {
        const char *text;
        bool formula;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", true},
        {"+cmd", true},
        {"@SUM(1)", true},
        {"-2+3", true},
        {"-abc", true},
        {"\tx", true},
        {"\rx", true},
        {"-1500", false},
        {"+5", false},
        {"-1 500,25", false},
        {"Smith", false},
        {"", false},
        {"a=b", false},
    };
    // A cell counts as a formula when it starts with =, +, @, -, tab or carriage return, except
    // when the rest reads as a number, as in "-1500" or "-1 500,25".
    for (const auto &c : cases)
        EXPECT_EQ(spreadsheettext::startsFormula(c.text), c.formula) << c.text;

    const std::string input = "Name,Age,Salary,Note\n=HYPERLINK(\"x\"),40,-5,@SUM(1)\n";
    const BatchOutput escaped = runBatch("annual", input);
    // An escaped cell gets a leading apostrophe, while the number "-5" is left as it is.
    EXPECT_EQ(escaped.records.at(1).at(0), "'=HYPERLINK(\"x\")");
    EXPECT_EQ(escaped.records.at(1).at(2), "-5");
    EXPECT_EQ(escaped.records.at(1).at(3), "'@SUM(1)");
    CsvRowSink::Options raw;
    raw.escapeFormulas = false;
    std::string text;
    const std::unique_ptr<CalculatorAdapter> annual = makeCalculator("annual");
    // The same input is written again with escaping turned off.
    runBatchOnText(*annual, input, &text, {}, static_cast<std::size_t>(-1), raw);
    // Without escaping, the formula cell is written quoted, since it holds quotes, and follows the
    // header's CRLF.
    EXPECT_NE(text.find("\r\n\"=HYPERLINK("), std::string::npos) << text;
    EXPECT_NE(text.find(",@SUM(1),"), std::string::npos) << text;
}

TEST(BatchFiles, TheOutputStartsWithAByteOrderMarkWhenTheInputDid)
{
    const BatchOutput marked = runBatch("annual", "\xEF\xBB\xBFName,Age\nZo\xC3\xAB,40\n");
    // rfind at position 0 equals 0 only when the text starts with the given bytes.
    EXPECT_EQ(marked.text.rfind("\xEF\xBB\xBFName,Age,", 0), 0u) << marked.text;
    const BatchOutput plain = runBatch("annual", "Name,Age\nZo\xC3\xAB,40\n");
    EXPECT_EQ(plain.text.rfind("Name,Age,", 0), 0u);
}

} // namespace
