/*
 * Tests the results store, the table model over it, and the progress text of a run. chunkOf builds
 * a ResultChunk from row cells, result numbers and error strings; a row with a non-empty error
 * gets no results, and rows are numbered upward from firstLine. ResultStore takes chunks through
 * append. ResultsModel is first given the calculator, the header and an input-to-column map
 * through start, then takes chunks; sorting and filtering change only the rows shown, while
 * storeRow leads back to the store.
 */
#include "ResultsModel.h"
#include "RunProgress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::unique_ptr<ResultChunk> chunkOf(const std::vector<std::vector<std::string>> &rows,
    const std::vector<std::vector<double>> &results, const std::vector<std::string> &errors, long long firstLine)
{
    // The result count per row comes from the first results vector, and is 0 when no results are
    // given.
    auto chunk = std::make_unique<ResultChunk>(results.empty() ? 0 : results.front().size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The cells are string views over the caller's strings.
        const std::vector<std::string_view> cells(rows[row].begin(), rows[row].end());
        chunk->addRow(firstLine + static_cast<long long>(row), cells,
            errors[row].empty() ? results[row].data() : nullptr, errors[row]);
    }
    return chunk;
}

// Cells of any length and content come back as they went in.
TEST(ResultStore, KeepsCellsErrorsAndResults)
{
    ResultStore store(2);
    const std::string longCell(300, 'x');
    // The vectors built here are temporaries that end with this statement, so the reads below
    // check cells that must outlive the caller's strings.
    store.append(chunkOf({{"Anna", "", longCell}, {"Ben \"B\"", "1,5"}}, {{1.5, -2}, {0, 0}}, {"", "line 3: no"}, 2));
    ASSERT_EQ(store.rowCount(), 2u);
    EXPECT_EQ(store.cellCount(0), 3u);
    EXPECT_EQ(store.cell(0, 0), "Anna");
    EXPECT_EQ(store.cell(0, 1), "");
    EXPECT_EQ(store.cell(0, 2), longCell);
    // Asking for a cell past the row's last one gives an empty string.
    EXPECT_EQ(store.cell(0, 5), "");
    EXPECT_EQ(store.error(0), "");
    EXPECT_EQ(store.results(0)[0], 1.5);
    EXPECT_EQ(store.results(0)[1], -2);
    EXPECT_EQ(store.cell(1, 0), "Ben \"B\"");
    EXPECT_EQ(store.error(1), "line 3: no");
    // A row with an error keeps no results at all, not zeros.
    EXPECT_EQ(store.results(1), nullptr);
    EXPECT_EQ(store.line(1), 3);
    EXPECT_GT(store.bytesHeld(), 0u);
}

class ResultsModelTest : public ::testing::Test
{
protected:
    ResultsModelTest()
    {
        // Name, Salary (input), then the three results and the error.
        const auto salary = static_cast<int>(1);
        std::vector<int> columnOfInput(annual->inputs().size(), -1);
        columnOfInput[static_cast<std::size_t>(salary)] = 1;
        model.start(*annual, {"Name", "Salary"}, columnOfInput, DecimalMark::Point);
        model.append(chunkOf({{"Anna Smit", "9000"}, {"Ben Botha", "abc"}, {"Carla Smit", "10000"}},
            {{3, 2, 1}, {0, 0, 0}, {1234.5, 2, 3}}, {"", "line 3, Salary: \"abc\" is not a number", ""}, 2));
    }

    QString text(int row, int column) const { return model.data(model.index(row, column)).toString(); }

    std::unique_ptr<CalculatorAdapter> annual = makeCalculator("annual");
    ResultsModel model;
};

TEST_F(ResultsModelTest, ShowsCellsResultsAsTheWindowsAndErrors)
{
    ASSERT_EQ(model.rowCount(), 3);
    // Six columns: the two file columns, three results and the error.
    ASSERT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("SiteAmount"));
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("error"));
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), QStringLiteral("3"));
    // 1234.5 is shown with a space between thousands and two decimals.
    EXPECT_EQ(text(2, 2), QStringLiteral("1 234.50"));
    EXPECT_EQ(text(1, 2), QString());
    EXPECT_EQ(text(1, 5), QStringLiteral("line 3, Salary: \"abc\" is not a number"));
    // The error row is marked and says why where it is pointed at.
    EXPECT_TRUE(model.data(model.index(1, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.data(model.index(1, 0), Qt::ToolTipRole).toString(), text(1, 5));
    EXPECT_EQ(model.errorRows(), 1);
}

TEST_F(ResultsModelTest, SortsAmountsAsNumbersAndNarrowsTheRows)
{
    // "10000" after "9000", the unreadable cell last.
    model.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(text(0, 0), QStringLiteral("Anna Smit"));
    EXPECT_EQ(text(1, 0), QStringLiteral("Carla Smit"));
    EXPECT_EQ(text(2, 0), QStringLiteral("Ben Botha"));
    // By SiteAmount descending: Carla at 1234.5, then Anna at 3, with Ben's error row still last.
    model.sort(2, Qt::DescendingOrder);
    EXPECT_EQ(text(0, 0), QStringLiteral("Carla Smit"));
    EXPECT_EQ(text(2, 0), QStringLiteral("Ben Botha"));
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(text(0, 0), QStringLiteral("Carla Smit"));

    model.setErrorsOnly(true);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(text(0, 0), QStringLiteral("Ben Botha"));
    model.setErrorsOnly(false);
    // The filter ignores case. In the next call every word must match, so "SMIT anna" keeps only
    // Anna Smit.
    model.setNameFilter(QStringLiteral("smit"));
    EXPECT_EQ(model.rowCount(), 2);
    model.setNameFilter(QStringLiteral("SMIT anna"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.store().line(model.storeRow(0)), 2);
    model.setNameFilter(QString());
    EXPECT_EQ(model.rowCount(), 3);
}

TEST(RunProgress, SaysRowsRateAndTimeLeft)
{
    using namespace std::chrono;
    // A total of -1 means the file is still being counted, so no share of the work can be given
    // and permille is -1.
    EXPECT_EQ(RunProgress({0, -1, {}}).text(), QStringLiteral("0 rows (the file's rows are being counted)"));
    EXPECT_EQ(RunProgress({3000, -1, seconds(2)}).text(),
        QStringLiteral("3 000 rows (the file's rows are being counted), 1 500 rows a second"));
    EXPECT_EQ(RunProgress({0, -1, {}}).permille(), -1);
    // 500000 rows in 2 s is 250000 a second. The remaining 500000 rows take 2 s more, and 500000
    // of 1000000 is 500 permille.
    const RunProgress half {500000, 1000000, seconds(2)};
    EXPECT_EQ(half.permille(), 500);
    EXPECT_EQ(half.text(), QStringLiteral("500 000 of 1 000 000 rows, 250 000 rows a second, about 2 s left"));
    // 120000 rows left at 1000 a second is 120 s, written as 2 min 0 s.
    EXPECT_EQ(RunProgress({1000, 121000, seconds(1)}).text(),
        QStringLiteral("1 000 of 121 000 rows, 1 000 rows a second, about 2 min 0 s left"));
    EXPECT_EQ(RunProgress({7, 7, seconds(1)}).permille(), 1000);
}

} // namespace
