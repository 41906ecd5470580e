// The row loop as a window drives it: its own sink, a stop flag, columns
// tied by hand.
#include "BatchTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Keeps what a run hands over, as a window's table would.
class RecordingSink : public RowSink
{
public:
    // One handed-over row, copied so that it outlives the pointers of the RowRecord it came from.
    struct Row
    {
        long long line;
        std::vector<std::string> cells;
        std::vector<double> inputs;
        std::vector<double> results;
        bool calculated;
        std::string error;
    };

    // outputCount is kept because each row's results arrive as a bare pointer with no length of
    // its own.
    void begin(const RowHeader &header) override
    {
        headers = *header.headers;
        inputOfColumn = *header.inputOfColumn;
        outputCount = header.outputs->size();
    }
    void row(const RowRecord &row) override
    {
        // Inputs are copied only up to inputsRead, and results only when the row was calculated; a
        // refused row therefore keeps an empty results vector and only the inputs read before the
        // refusal.
        rows.push_back({row.line, {row.cells->begin(), row.cells->end()}, {row.inputs, row.inputs + row.inputsRead},
            row.calculated ? std::vector<double>(row.results, row.results + outputCount) : std::vector<double>(),
            row.calculated, std::string(row.error)});
        // After stopAfter rows the shared flag is set from inside the sink; the run sees it only
        // once this row is handed over, which is why the stop test expects exactly three rows. A
        // stopAfter of 0 never stops.
        if (stopAfter > 0 && rows.size() == stopAfter && stop)
            stop->store(1);
    }
    bool flush() override { return true; }
    bool failed() const override { return false; }
    std::string failure() const override { return {}; }
    // Counts rows recorded, so it agrees with what row received.
    long long rowsWritten() const override { return static_cast<long long>(rows.size()); }

    std::vector<std::string> headers;
    std::vector<int> inputOfColumn;
    std::size_t outputCount = 0;
    std::vector<Row> rows;
    std::size_t stopAfter = 0;
    StopFlag *stop = nullptr;
};

int inputIndex(const CalculatorAdapter &calculator, const char *valueName)
{
    for (std::size_t i = 0; i < calculator.inputs().size(); ++i) {
        if (std::string(calculator.inputs()[i].valueName) == valueName)
            return static_cast<int>(i);
    }
    return -1;
}

TEST(BatchRun, HandsEachRowItsCellsInputsResultsAndError)
{
    const std::unique_ptr<CalculatorAdapter> annual = makeCalculator("annual");
    StringSource source("Name,Age,Salary\nA,40,120000\nB,40,12x\n");
    BatchRun run(*annual, source);
    ASSERT_TRUE(run.readHeader()) << run.error();
    RecordingSink sink;
    const BatchResult result = run.run(sink);
    EXPECT_EQ(result.rows, 2);
    EXPECT_EQ(result.failedRows, 1);
    ASSERT_EQ(sink.rows.size(), 2u);
    EXPECT_EQ(
        sink.inputOfColumn, (std::vector<int> {-1, inputIndex(*annual, "EmployeeAge"), inputIndex(*annual, "Salary")}));

    const RecordingSink::Row &good = sink.rows[0];
    EXPECT_EQ(good.line, 2);
    EXPECT_TRUE(good.calculated);
    EXPECT_EQ(good.cells, (std::vector<std::string> {"A", "40", "120000"}));
    ASSERT_EQ(good.inputs.size(), annual->inputs().size());
    EXPECT_EQ(good.inputs[static_cast<std::size_t>(inputIndex(*annual, "Salary"))], 120000);
    ASSERT_EQ(good.results.size(), annual->outputs().size());
    EXPECT_DOUBLE_EQ(good.results[2], 20200); // TotalTax, as the CSV shows it

    const RecordingSink::Row &bad = sink.rows[1];
    EXPECT_FALSE(bad.calculated);
    EXPECT_EQ(bad.error, "line 3, Salary: \"12x\" is not a number");
    // Reading stopped at the refused cell: the inputs before it are known.
    EXPECT_EQ(bad.inputs.size(), static_cast<std::size_t>(inputIndex(*annual, "Salary")));
}

TEST(BatchRun, StopsAfterTheRowItIsOnWhenTheFlagIsSet)
{
    const std::unique_ptr<CalculatorAdapter> annual = makeCalculator("annual");
    std::string input = "Age,Salary\n";
    for (int i = 0; i < 100; ++i)
        input += "40,120000\n";
    StringSource source(input);
    BatchRun run(*annual, source);
    ASSERT_TRUE(run.readHeader());
    StopFlag stop {0};
    RecordingSink sink;
    sink.stop = &stop;
    sink.stopAfter = 3;
    // A hundred rows are given, but the flag set after the third ends the run there and marks it
    // interrupted.
    const BatchResult result = run.run(sink, &stop);
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.rows, 3);
}

TEST(BatchRun, AColumnTiedByHandFeedsItsInputAndTheOneBeforeItFeedsNone)
{
    const std::unique_ptr<CalculatorAdapter> annual = makeCalculator("annual");
    StringSource source("Age,Salary,Basic salary\n40,1,120000\n");
    BatchRun run(*annual, source);
    ASSERT_TRUE(run.readHeader());
    const int salary = inputIndex(*annual, "Salary");
    // Tying column 2 to Salary takes Salary away from column 1, which then feeds nothing and is
    // listed among the other columns.
    run.tieColumn(2, salary);
    EXPECT_EQ(run.columns().inputOfColumn, (std::vector<int> {inputIndex(*annual, "EmployeeAge"), -1, salary}));
    EXPECT_EQ(run.columns().otherColumns, (std::vector<int> {1}));
    RecordingSink sink;
    run.run(sink);
    ASSERT_EQ(sink.rows.size(), 1u);
    // TotalTax 20200 is the tax on 120000, so the tied column's value was used, not the 1 in
    // "Salary".
    EXPECT_DOUBLE_EQ(sink.rows[0].results[2], 20200);
    // Untying leaves Salary with no column at all: column 1 does not get it back.
    run.tieColumn(2, -1);
    EXPECT_EQ(run.columns().columnOfInput[static_cast<std::size_t>(salary)], -1);
}

} // namespace
