#include "BatchTestSupport.h"
#include "JsonLinesSink.h"
#include "RateColumns.h"

// JSON lines with the working are made on worker threads: the lines, their
// order, the counts and a stop at a refused cell must be what the run one
// row at a time gives, for any number of workers and across many chunks.

namespace {

// Hands every row to the sink one at a time, as if it made no lines apart.
class OneRowAtATime : public RowSink
{
public:
    explicit OneRowAtATime(RowSink &inner)
        : m_inner(inner)
    { }
    void begin(const RowHeader &header) override { m_inner.begin(header); }
    void row(const RowRecord &row) override { m_inner.row(row); }
    bool flush() override { return m_inner.flush(); }
    bool failed() const override { return m_inner.failed(); }
    std::string failure() const override { return m_inner.failure(); }
    long long rowsWritten() const override { return m_inner.rowsWritten(); }

private:
    RowSink &m_inner;
};

struct JsonRun
{
    std::string text;
    BatchResult result;
    std::vector<long long> progress;
};

// workers: 0 runs one row at a time.
JsonRun runJson(const std::string &calculatorName, bool rates, const std::string &input, int detail, unsigned workers,
    std::size_t readChunk = static_cast<std::size_t>(-1))
{
    JsonRun out;
    std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(calculatorName);
    if (rates)
        calculator = withRateColumns(std::move(calculator));
    StringSource source(input, readChunk);
    StringSink sink;
    BatchRun run(*calculator, source);
    EXPECT_TRUE(run.readHeader()) << run.error();
    StoredSettings stored;
    stored.available = true;
    stored.values.EmployeePensionPercent = 7.5;
    stored.values.EmployerPensionPercent = 7.5;
    stored.values.EmployeeUIFPercent = 1;
    stored.values.EmployerUIFPercent = 1;
    stored.values.SkillsLevyPercent = 1;
    stored.values.UIFMonthlyLimit = 10000;
    run.setStoredSettings(stored);
    run.setDetail(detail);
    run.setLineWorkers(workers);
    JsonLinesSink json(sink);
    OneRowAtATime oneAtATime(json);
    const auto progress = [&out](long long rows) { out.progress.push_back(rows); };
    out.result = workers == 0 ? run.run(oneAtATime, nullptr, progress) : run.run(json, nullptr, progress);
    out.text = std::move(sink.text);
    return out;
}

// Net-to-gross rows of every kind: worked, a cell refused, a row the
// calculator refuses as a whole or for one input, blank lines between, and
// some with a setting of their own.
std::string payrollRows(int count)
{
    std::string rows = "Name,Age,NetSalaryRequired,TravelAllowance,EmployeePensionPercent\n";
    for (int i = 1; i <= count; ++i) {
        if (i % 13 == 0) {
            rows += ",,,,\n";
            continue;
        }
        const std::string pension = i % 5 == 0 ? "8.555" : "";
        const std::string age = i % 7 == 0 ? "abc" : std::to_string(20 + i % 50);
        const int net = i % 11 == 0 ? 0 : 4000 + 37 * i;
        const int travel = i % 17 == 0 ? net + 500 : (i % 3) * 400;
        rows += "E" + std::to_string(i) + "," + age + "," + std::to_string(net) + "," + std::to_string(travel) + ","
            + pension + "\n";
    }
    return rows;
}

void expectSameRun(const JsonRun &onCores, const JsonRun &oneAtATime)
{
    EXPECT_EQ(onCores.text, oneAtATime.text);
    EXPECT_EQ(onCores.result.rows, oneAtATime.result.rows);
    EXPECT_EQ(onCores.result.failedRows, oneAtATime.result.failedRows);
    EXPECT_EQ(onCores.result.skippedRows, oneAtATime.result.skippedRows);
    EXPECT_EQ(onCores.result.rowsWritten, oneAtATime.result.rowsWritten);
    EXPECT_EQ(onCores.result.outputError, oneAtATime.result.outputError);
    EXPECT_EQ(onCores.progress, oneAtATime.progress);
}

} // namespace

TEST(BatchOnCores, GivesTheLinesOfTheRunOneRowAtATime)
{
    // Enough rows for many chunks and a progress report.
    const std::string input = payrollRows(4500);
    for (const int detail : {1, 2}) {
        const JsonRun oneAtATime = runJson("net-to-gross-monthly", false, input, detail, 0);
        ASSERT_GT(oneAtATime.result.failedRows, 0);
        ASSERT_LT(oneAtATime.result.failedRows, oneAtATime.result.rows / 3);
        ASSERT_GT(oneAtATime.result.skippedRows, 0);
        ASSERT_EQ(oneAtATime.progress.size(), 1u);
        ASSERT_NE(oneAtATime.text.find("\"steps\":[{"), std::string::npos);
        for (const unsigned workers : detail == 1 ? std::vector<unsigned> {1, 2, 5} : std::vector<unsigned> {2}) {
            SCOPED_TRACE("detail " + std::to_string(detail) + ", " + std::to_string(workers) + " workers");
            expectSameRun(runJson("net-to-gross-monthly", false, input, detail, workers), oneAtATime);
        }
    }
}

TEST(BatchOnCores, EachWorkerHasItsOwnCalculatorWithTheRates)
{
    const std::string input = payrollRows(700);
    expectSameRun(runJson("net-to-gross-monthly", true, input, 1, 3), runJson("net-to-gross-monthly", true, input, 1, 0));
}

// Each worker has a calculator of its own, so a calculator that kept
// anything from one row to the next would give other lines on several
// cores than on one: every calculator, its rows in a varied order.
TEST(BatchOnCores, EveryCalculatorGivesTheSameLinesOnEveryCore)
{
    const struct
    {
        const char *calculator;
        const char *header;
        std::vector<std::string> rows;
    } cases[] = {
        {"annual", "Age,Salary,BonusAmount,TravelAllowance", {"40,120000,0,0", "70,380000,20000,30000", "30,-5000,0,0"}},
        {"monthly", "Age,Salary,BonusAmount", {"40,12000,0", "66,40009,5000", "25,900,0"}},
        {"weekly", "Age,Salary", {"40,3000", "66,9000.50", "25,150"}},
        {"daily", "Age,Salary", {"40,400", "66,1800.25", "25,30"}},
        {"gross-to-net-annual", "Age,PackageAmount,CompanyCarValue", {"40,250000,0", "50,600000,180000", "30,0,0"}},
        {"company-car", "Car value,Fuel costs (Paid by),Period of use", {"200000,,12", "150000,Employee,6", "0,,13"}},
        {"company-house", "HouseSalary,HouseFurnishing,HouseRooms,HouseMonths",
            {"120000,,2,12", "90000,Furnished,4,6", "120000,,2,13"}},
        {"travel-allowance", "Accurate record kept,VehicleValue,Allowance,CloseKm,OpenKm,BusinessKm",
            {"No,100000,60000,40000,10000,", "Yes,150000,30000,30000,5000,12000", "No,100000,60000,1000,10000,"}},
        {"car-comparison", "PresentTaxableIncome,ComparisonCarValue,Method,VehicleValue,Allowance,CloseKm,OpenKm",
            {"150000,200000,No,100000,60000,40000,10000", "90000,120000,No,80000,24000,25000,5000", "0,200000,,,,,"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.calculator);
        std::string input = std::string(c.header) + "\n";
        for (int i = 0; i < 600; ++i)
            input += c.rows[static_cast<std::size_t>((i * 7 + i / 5) % 3)] + "\n";
        const JsonRun oneAtATime = runJson(c.calculator, false, input, 1, 0);
        ASSERT_GT(oneAtATime.result.rows - oneAtATime.result.failedRows, 300);
        expectSameRun(runJson(c.calculator, false, input, 1, 3), oneAtATime);
    }
}

// Input read a little at a time makes the run pass on every finished line
// before each read: nothing is lost or doubled across those waits.
TEST(BatchOnCores, ReadingInSmallPiecesLosesNoLine)
{
    const std::string input = payrollRows(400);
    expectSameRun(runJson("net-to-gross-monthly", false, input, 1, 2, 97),
        runJson("net-to-gross-monthly", false, input, 1, 0, 97));
}

// A cell JSON cannot carry stops the run there, after every line before it.
TEST(BatchOnCores, StopsAtARefusedCellAfterEveryLineBeforeIt)
{
    std::string input = payrollRows(500);
    const std::size_t at = input.find("\nE300,");
    input.replace(at + 1, 4, "Zo\xEB");
    const JsonRun oneAtATime = runJson("net-to-gross-monthly", false, input, 2, 0);
    ASSERT_NE(oneAtATime.result.outputError.find("not valid UTF-8"), std::string::npos);
    expectSameRun(runJson("net-to-gross-monthly", false, input, 2, 2), oneAtATime);
}
