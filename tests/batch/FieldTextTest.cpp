#include "FieldParsing.h"
#include "TaxYear.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// value is only checked when problem is None.
struct CellCase
{
    const char *text;
    FieldRule rule;
    CellProblem problem;
    double value;
};

// The fields are kind, decimals, minimum and maximum. The messages show a range of 0.00 to
// 9999999.99 for kTwoDecimals.
const FieldRule kWholeRand {FieldRule::Number, 0, 0, 99999999};
const FieldRule kSignedRand {FieldRule::Number, 0, -99999999, 99999999};
const FieldRule kTwoDecimals {FieldRule::Number, 2, 0, 9999999.99};
const FieldRule kDate {FieldRule::Date, 0, 0, 0};

class ReadCellTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(ReadCellTest, TakesWhatTheFieldTakes)
{
    const CellCase &c = GetParam();
    // Starts from a value no case expects, so a result left unset cannot pass.
    double value = -12345;
    EXPECT_EQ(readCell(c.text, c.rule, &value), c.problem);
    if (c.problem == CellProblem::None) {
        // Dates come back as day numbers. "31.3.2003" is 30 days after 01/03/2003, so 37681 + 30
        // gives 37711, and 29/02/2004 is 365 days later, giving 38046.
        EXPECT_EQ(value, c.value);
        // Rules out negative zero, as "-0" could otherwise give.
        EXPECT_FALSE(std::signbit(value) && value == 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReadCellTest, ::testing::Values(
    CellCase{"120000", kWholeRand, CellProblem::None, 120000},
    CellCase{" 42 ", kWholeRand, CellProblem::None, 42},
    CellCase{"007", kWholeRand, CellProblem::None, 7},
    CellCase{"5000.00", kWholeRand, CellProblem::None, 5000},
    CellCase{"+5", kWholeRand, CellProblem::None, 5},
    CellCase{"-0", kWholeRand, CellProblem::None, 0},
    CellCase{"12.5", kWholeRand, CellProblem::TooManyDecimals, 0},
    CellCase{"99999999", kWholeRand, CellProblem::None, 99999999},
    CellCase{"100000000", kWholeRand, CellProblem::OutOfRange, 0},
    CellCase{"-1", kWholeRand, CellProblem::OutOfRange, 0},
    CellCase{"-250", kSignedRand, CellProblem::None, -250},
    CellCase{"1234.56", kTwoDecimals, CellProblem::None, 1234.56},
    CellCase{"1234.560", kTwoDecimals, CellProblem::None, 1234.56},
    CellCase{".5", kTwoDecimals, CellProblem::None, 0.5},
    CellCase{"5.", kTwoDecimals, CellProblem::None, 5},
    CellCase{"1.234", kTwoDecimals, CellProblem::TooManyDecimals, 0},
    CellCase{"9999999.99", kTwoDecimals, CellProblem::None, 9999999.99},
    CellCase{"10000000", kTwoDecimals, CellProblem::OutOfRange, 0},
    CellCase{"abc", kWholeRand, CellProblem::NotANumber, 0},
    CellCase{"1e5", kWholeRand, CellProblem::NotANumber, 0},
    CellCase{"1,000", kWholeRand, CellProblem::Ambiguous, 0},
    CellCase{"1 000", kWholeRand, CellProblem::None, 1000},
    CellCase{"R100", kWholeRand, CellProblem::None, 100},
    CellCase{".", kTwoDecimals, CellProblem::NotANumber, 0},
    CellCase{"-", kSignedRand, CellProblem::NotANumber, 0},
    CellCase{"nan", kTwoDecimals, CellProblem::NotANumber, 0},
    CellCase{"01/03/2003", kDate, CellProblem::None, 37681},
    CellCase{"1/3/2003", kDate, CellProblem::None, 37681},
    CellCase{" 29/02/2004 ", kDate, CellProblem::None, 38046},
    CellCase{"29/02/2003", kDate, CellProblem::NotADate, 0},
    // As a South African spreadsheet writes dates, and as the date fields take them.
    CellCase{"2003/03/01", kDate, CellProblem::None, 37681},
    CellCase{"2003-03-01", kDate, CellProblem::None, 37681},
    CellCase{"1/3/03", kDate, CellProblem::None, 37681},
    CellCase{"01/03/03", kDate, CellProblem::None, 37681},
    CellCase{"31.3.2003", kDate, CellProblem::None, 37711},
    CellCase{"31-3-2003", kDate, CellProblem::None, 37711},
    CellCase{"31032003", kDate, CellProblem::None, 37711},
    CellCase{"310303", kDate, CellProblem::None, 37711},
    // ddmmyyyy, or yyyymmdd as some payroll systems write it?
    CellCase{"20030301", kDate, CellProblem::AmbiguousDate, 0},
    CellCase{"2003/3/1/", kDate, CellProblem::NotADate, 0},
    CellCase{"31/3-2003", kDate, CellProblem::NotADate, 0},
    CellCase{"3/31/2003", kDate, CellProblem::NotADate, 0},
    CellCase{"37681", kDate, CellProblem::NotADate, 0},
    CellCase{"01/03/2003x", kDate, CellProblem::NotADate, 0}
), [](const auto &info) { return "case" + std::to_string(info.index); });
// clang-format on

struct AmountCase
{
    const char *text;
    DecimalMark mark;
    CellProblem problem;
    double value;
};

class ReadAmountTest : public ::testing::TestWithParam<AmountCase>
{
};

// Amounts as spreadsheets and print-outs write them, read as the windows
// read a paste; whatever could be read two ways is refused.
TEST_P(ReadAmountTest, ReadsAmountsAsAPasteIsRead)
{
    const AmountCase &c = GetParam();
    double value = -12345;
    // The decimal mark is passed as the fourth argument. The other cases leave it out.
    EXPECT_EQ(readCell(c.text, kTwoDecimals, &value, c.mark), c.problem) << c.text;
    if (c.problem == CellProblem::None) {
        EXPECT_EQ(value, c.value) << c.text;
    }
}

constexpr DecimalMark kPoint = DecimalMark::Point;
constexpr DecimalMark kComma = DecimalMark::PointOrComma;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReadAmountTest, ::testing::Values(
    AmountCase{"R 1 500", kPoint, CellProblem::None, 1500},
    AmountCase{"R1500", kPoint, CellProblem::None, 1500},
    AmountCase{"R\xC2\xA0" "1\xC2\xA0" "500.25", kPoint, CellProblem::None, 1500.25},
    AmountCase{"12\xE2\x80\xAF" "345", kPoint, CellProblem::None, 12345},
    AmountCase{"1 234 567.89", kPoint, CellProblem::None, 1234567.89},
    AmountCase{"-1 500", kPoint, CellProblem::OutOfRange, 0},
    AmountCase{"12 34", kPoint, CellProblem::NotANumber, 0},
    AmountCase{"1234 567", kPoint, CellProblem::NotANumber, 0},
    AmountCase{"1 500 ", kPoint, CellProblem::None, 1500},
    AmountCase{"1 500.2 5", kPoint, CellProblem::NotANumber, 0},
    AmountCase{"R", kPoint, CellProblem::NotANumber, 0},
    AmountCase{"1.5", kPoint, CellProblem::None, 1.5},
    AmountCase{"1.500", kPoint, CellProblem::None, 1.5},
    AmountCase{"1,5", kPoint, CellProblem::Ambiguous, 0},
    AmountCase{"12,345.50", kPoint, CellProblem::Ambiguous, 0},
    AmountCase{"12 345,50", kComma, CellProblem::None, 12345.5},
    AmountCase{"R 1 500,25", kComma, CellProblem::None, 1500.25},
    AmountCase{"1500,5", kComma, CellProblem::None, 1500.5},
    AmountCase{"0,125", kComma, CellProblem::TooManyDecimals, 0},
    AmountCase{"1500", kComma, CellProblem::None, 1500},
    AmountCase{"1.500", kComma, CellProblem::Ambiguous, 0},
    AmountCase{"1,500", kComma, CellProblem::Ambiguous, 0},
    AmountCase{"1.500,25", kComma, CellProblem::Ambiguous, 0},
    AmountCase{"1,500,000", kComma, CellProblem::Ambiguous, 0},
    AmountCase{"1 500,250", kComma, CellProblem::None, 1500.25},
    AmountCase{"1,5", kComma, CellProblem::None, 1.5}
), [](const auto &info) { return "case" + std::to_string(info.index); });
// clang-format on

TEST(ReadCell, NamesTheColumnAndTheCellThatCouldBeReadTwoWays)
{
    // The message quotes the cell as written and asks for the amount without thousands marks.
    EXPECT_EQ(cellProblemText(CellProblem::Ambiguous, "Salary", "1.500", kTwoDecimals),
        "Salary: \"1.500\" may be read two ways (is a mark thousands or decimals?); write the amount without "
        "thousands marks");
}

// The value must be the double the window's field holds for the same text.
TEST(ReadCell, GivesTheSameDoubleAsTheWindowsField)
{
    // A fixed seed keeps the 20000 texts the same on every run.
    std::mt19937 random(7);
    // 999999999 cents is 9999999.99, the maximum of kTwoDecimals, so every text is in range.
    std::uniform_int_distribution<long long> cents(0, 999999999);
    for (int i = 0; i < 20000; ++i) {
        const long long c = cents(random);
        // The cents are padded to two digits: 5 becomes "0.05", and 123456 becomes "1234.56".
        const std::string text = std::to_string(c / 100) + "." + (c % 100 < 10 ? "0" : "") + std::to_string(c % 100);
        double value = 0;
        ASSERT_EQ(readCell(text, kTwoDecimals, &value), CellProblem::None) << text;
        // Exact equality, not a tolerance: readCell must round to the same double as Qt.
        ASSERT_EQ(value, QString::fromStdString(text).toDouble()) << text;
    }
}

TEST(ReadCell, MessagesNameTheColumnAndTheRange)
{
    EXPECT_EQ(cellProblemText(CellProblem::NotANumber, "Salary", "abc", kWholeRand), "Salary: \"abc\" is not a number");
    EXPECT_EQ(cellProblemText(CellProblem::TooManyDecimals, "Age", "40.5", kWholeRand),
        "Age: \"40.5\" is not a whole number");
    EXPECT_EQ(cellProblemText(CellProblem::TooManyDecimals, "Bonus", "1.234", kTwoDecimals),
        "Bonus: \"1.234\" has more than 2 decimals");
    // For OutOfRange the cell is shown trimmed and unquoted, and the range uses the rule's two
    // decimals.
    EXPECT_EQ(cellProblemText(CellProblem::OutOfRange, "Salary", " 10000000 ", kTwoDecimals),
        "Salary: 10000000 is outside 0.00 to 9999999.99");
    EXPECT_EQ(cellProblemText(CellProblem::NotADate, "Start date", "3/31/2003", kDate),
        "Start date: \"3/31/2003\" is not a date (write it as dd/mm/yyyy, d/m/yy, yyyy/mm/dd or ddmmyyyy)");
    // Both readings are spelled out: "20031201" is 20/03/1201 as ddmmyyyy or 01/12/2003 as
    // yyyymmdd.
    EXPECT_EQ(cellProblemText(CellProblem::AmbiguousDate, "Start date", "20031201", kDate),
        "Start date: \"20031201\" may be read two ways (20/03/1201 as ddmmyyyy or 01/12/2003 as yyyymmdd); write "
        "the date as dd/mm/yyyy");
}

} // namespace
