// Rows per second through kr2004-batch's whole path: read the CSV, take the
// cells, calculate, format the results and write the CSV, on one core.
#include "BatchRun.h"
#include "CalculatorAdapter.h"
#include "TaxYear.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// Counts what would be written and keeps none of it.
class DiscardSink : public ByteSink
{
public:
    bool write(std::string_view data) override
    {
        bytes += data.size();
        return true;
    }
    std::size_t bytes = 0;
};

constexpr int kRows = 100000;

// A year of employees: whole-rand pay, some with fees, bonuses, travel
// allowances and deductions, some for part of the year.
std::string annualRows()
{
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pay(20000, 600000);
    std::uniform_int_distribution<int> oneIn(0, 3);
    std::uniform_int_distribution<int> day(taxrules::TaxYearStart, taxrules::TaxYearEnd);
    std::string text = "EmployeeNumber,Age,Salary,FeesCommission,BonusAmount,TravelAllowance,MedicalAid,"
                       "PensionContributions,RAContributions,StartDate,EndDate\r\n";
    for (int i = 0; i < kRows; ++i) {
        auto some = [&](int divisor) { return oneIn(random) == 0 ? std::to_string(pay(random) / divisor) : "0"; };
        const bool partYear = oneIn(random) == 0;
        const int start = partYear ? day(random) : taxrules::TaxYearStart;
        text += "E" + std::to_string(100000 + i) + "," + std::to_string(20 + i % 50) + "," + std::to_string(pay(random))
            + "," + some(10) + "," + some(12) + "," + some(5) + "," + some(60) + "," + some(15) + "," + some(30) + ","
            + taxrules::dayNumberText(start).toStdString() + ","
            + taxrules::dayNumberText(partYear ? std::uniform_int_distribution<int>(start, taxrules::TaxYearEnd)(random)
                                               : taxrules::TaxYearEnd)
                  .toStdString()
            + "\r\n";
    }
    return text;
}

void runRows(benchmark::State &state, const char *calculatorName, const std::string &input, int rows)
{
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(calculatorName);
    static const volatile std::sig_atomic_t kNeverStop = 0;
    for (auto _ : state) {
        StringSource source(input);
        DiscardSink sink;
        BatchRun run(*calculator, source);
        if (!run.readHeader()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        CsvWriter writer(sink);
        const BatchResult result = run.run(writer, &kNeverStop);
        if (result.failedRows != 0 || result.rows != rows) {
            state.SkipWithError("rows failed");
            return;
        }
        benchmark::DoNotOptimize(sink.bytes);
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()) * rows, benchmark::Counter::kIsRate);
}

void BatchAnnualCheck(benchmark::State &state)
{
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows);
}

} // namespace

BENCHMARK(BatchAnnualCheck)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
