// Rows per second through kr2004-batch's whole path: read the CSV, take the
// cells, calculate, format the results and write the CSV or JSON lines. Wall
// time, as JSON lines with the working use every core; the CPU column is
// the whole process's.
#include "BatchRun.h"
#include "CalculatorAdapter.h"
#include "JsonLinesSink.h"
#include "TaxYear.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// Counts what would be written and keeps none of it.
class DiscardSink : public ByteSink
{
public:
    // Always reports success, so the run never takes a write as failed and the whole output path
    // is timed.
    bool write(std::string_view data) override
    {
        bytes += data.size();
        return true;
    }
    // Read through DoNotOptimize after each run, so the formatting and writing that fed it cannot
    // be dropped.
    std::size_t bytes = 0;
};

constexpr int kRows = 100000;

// A year of employees: whole-rand pay, some with fees, bonuses, travel
// allowances and deductions, some for part of the year.
std::string annualRows()
{
    // A fixed seed gives the same rows on every run, so timings of different benchmarks and builds
    // compare like with like.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pay(20000, 600000);
    // Drawing 0 from 0 to 3 is a one-in-four chance, used for the optional amounts and for
    // part-year rows.
    std::uniform_int_distribution<int> oneIn(0, 3);
    std::uniform_int_distribution<int> day(taxrules::TaxYearStart, taxrules::TaxYearEnd);
    std::string text = "EmployeeNumber,Age,Salary,FeesCommission,BonusAmount,TravelAllowance,MedicalAid,"
                       "PensionContributions,RAContributions,StartDate,EndDate\r\n";
    for (int i = 0; i < kRows; ++i) {
        // A quarter of the time a pay draw divided by the divisor, else "0"; a pay of 120000 with
        // divisor 12 gives a bonus of 10000.
        auto some = [&](int divisor) { return oneIn(random) == 0 ? std::to_string(pay(random) / divisor) : "0"; };
        const bool partYear = oneIn(random) == 0;
        // A part-year row starts on a random day of the tax year; the rest start on its first day.
        const int start = partYear ? day(random) : taxrules::TaxYearStart;
        // Employee numbers run from E100000 and ages cycle 20 to 69; a part-year end is drawn from
        // its start to the year end, so it is never before the start.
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

constexpr int kPackageRows = 20000;

// Annual net-to-gross packages: nets from 30 000 to 600 000 rand with cents,
// some with a company car, a travel allowance, medical aid, an R/A and other
// expenses, under varied fund rates.
std::string netToGrossAnnualRows()
{
    std::mt19937 random(2);
    // Nets in cents, from 30 000 to 600 000 rand.
    std::uniform_int_distribution<int> cents(3000000, 60000000);
    std::uniform_int_distribution<int> oneIn(0, 3);
    std::uniform_int_distribution<int> amount(500, 12000);
    // One rate is drawn per row and written to both the employee and employer pension columns.
    const char *const pensionRates[] = {"0", "5", "7.5", "10"};
    std::string text = "EmployeeAge,NetSalaryRequired,CompanyCarValue,CompanyCarCost,TravelAllowance,"
                       "MedicalAidContribution,EmployerMedicalAid,RADirectiveFlag,RADeduction,OtherExpenseAmount(0),"
                       "EmployeePensionPercent,EmployerPensionPercent,EmployeeProvidentPercent,"
                       "EmployerProvidentPercent,EmployeeUIFPercent,EmployerUIFPercent,SkillsLevyPercent,"
                       "UIFMonthlyLimit\r\n";
    for (int i = 0; i < kPackageRows; ++i) {
        // Amounts from 500 to 12000, times the multiplier: the company car value at 20 times runs
        // from 10 000 to 240 000.
        auto some = [&](int times) { return oneIn(random) == 0 ? std::to_string(amount(random) * times) : "0"; };
        const int net = cents(random);
        const char *pension = pensionRates[oneIn(random)];
        // The cents are 10 plus the net modulo 90, always two digits; a net of 3456789 cents has
        // remainder 69 and gives "34567.79". The fixed tail is employer provident 0, UIF 1 % each,
        // skills levy 1 % and a UIF limit of 10000.
        text += std::to_string(22 + i % 48) + "," + std::to_string(net / 100) + "." + std::to_string(10 + net % 90)
            + "," + some(20) + "," + some(1) + "," + some(1) + "," + some(1) + "," + some(1) + ","
            + (oneIn(random) == 0 ? "y" : "n") + "," + some(1) + "," + some(1) + "," + pension + "," + pension + ","
            + (oneIn(random) == 0 ? "5" : "0") + ",0,1,1,1,10000\r\n";
    }
    return text;
}

// The calculator is made once, outside the timed loop; each iteration builds a fresh source, sink,
// run and writer, so header reading and mapping are timed with the rows.
void runRows(benchmark::State &state, const char *calculatorName, const std::string &input, int rows, int detail = 0,
    OutputFormat format = OutputFormat::Csv)
{
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(calculatorName);
    for (auto _ : state) {
        StringSource source(input);
        DiscardSink sink;
        BatchRun run(*calculator, source);
        // A header that cannot be mapped stops this benchmark with the run's error rather than
        // timing an empty run.
        if (!run.readHeader()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        run.setDetail(detail);
        std::unique_ptr<RowSink> writer;
        if (format == OutputFormat::JsonLines)
            writer = std::make_unique<JsonLinesSink>(sink);
        else
            writer = std::make_unique<CsvRowSink>(sink, CsvRowSink::Options {});
        const BatchResult result = run.run(*writer);
        // Any failed or missing row stops the benchmark, so the rate counts only rows that were
        // fully calculated and written.
        if (result.failedRows != 0 || result.rows != rows) {
            state.SkipWithError("rows failed");
            return;
        }
        benchmark::DoNotOptimize(sink.bytes);
    }
    // Three iterations of 100000 rows report 300000 items.
    state.SetItemsProcessed(state.iterations() * rows);
    // kIsRate divides by the measured time, which with UseRealTime is wall time, so worker threads
    // speed up this figure.
    state.counters["rows/s"]
        = benchmark::Counter(static_cast<double>(state.iterations()) * rows, benchmark::Counter::kIsRate);
}

void BatchAnnualCheck(benchmark::State &state)
{
    // Generated on the first call only; the framework calls this function more than once, and the
    // building stays out of the timed loop.
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows);
}

// With the working: its intermediate values as columns, or also as text, or
// every step inside a JSON line.
void BatchAnnualCheckDetail1(benchmark::State &state)
{
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows, 1);
}

void BatchAnnualCheckDetail2(benchmark::State &state)
{
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows, 2);
}

void BatchAnnualCheckJsonLinesDetail1(benchmark::State &state)
{
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows, 1, OutputFormat::JsonLines);
}

void BatchAnnualCheckJsonLines(benchmark::State &state)
{
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows, 0, OutputFormat::JsonLines);
}

void BatchAnnualCheckJsonLinesDetail2(benchmark::State &state)
{
    static const std::string input = annualRows();
    runRows(state, "annual", input, kRows, 2, OutputFormat::JsonLines);
}

void BatchNetToGrossAnnualJsonLinesDetail2(benchmark::State &state)
{
    static const std::string input = netToGrossAnnualRows();
    runRows(state, "net-to-gross-annual", input, kPackageRows, 2, OutputFormat::JsonLines);
}

void BatchNetToGrossAnnualDetail1(benchmark::State &state)
{
    static const std::string input = netToGrossAnnualRows();
    runRows(state, "net-to-gross-annual", input, kPackageRows, 1);
}

void BatchNetToGrossAnnualDetail2(benchmark::State &state)
{
    static const std::string input = netToGrossAnnualRows();
    runRows(state, "net-to-gross-annual", input, kPackageRows, 2);
}

// The fast search of the net-to-gross windows, through the whole batch path.
void BatchNetToGrossAnnual(benchmark::State &state)
{
    static const std::string input = netToGrossAnnualRows();
    runRows(state, "net-to-gross-annual", input, kPackageRows);
}

} // namespace

// Wall time for the rate; the process's CPU time beside it.
BENCHMARK(BatchAnnualCheck)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchNetToGrossAnnual)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchAnnualCheckDetail1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchAnnualCheckDetail2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchAnnualCheckJsonLinesDetail1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchAnnualCheckJsonLines)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchAnnualCheckJsonLinesDetail2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchNetToGrossAnnualJsonLinesDetail2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchNetToGrossAnnualDetail1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BatchNetToGrossAnnualDetail2)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Supplies main, which runs the benchmarks above in their registered order.
BENCHMARK_MAIN();
