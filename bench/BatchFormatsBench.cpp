// kr2004-batch's whole path over a million rows in every output format and
// at every detail level: read the CSV, take the cells, calculate, write CSV,
// JSON lines or a workbook. Rows per second, and the peak memory of the run
// (Linux's VmHWM, reset before each run), to show memory stays flat in the
// number of rows:
//   build/bench/batch_formats_bench
#include "BatchRun.h"
#include "CalculatorAdapter.h"
#include "JsonLinesSink.h"
#include "TaxYear.h"
#include "XlsxSink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// A year of employees, made as they are read, so the input costs no memory
// of its own: the header, then rows taken in turn from a pool of varied
// ones (whole-rand pay, some fees, bonuses, travel allowances and
// deductions, some for part of the year).
class EmployeeRows : public ByteSource
{
public:
    explicit EmployeeRows(long long rows)
        : m_rowsLeft(rows)
    {
        static const std::vector<std::string> pool = makePool();
        m_pool = &pool;
        m_pending = "EmployeeNumber,Age,Salary,FeesCommission,BonusAmount,TravelAllowance,MedicalAid,"
                    "PensionContributions,RAContributions,StartDate,EndDate\r\n";
    }

    std::ptrdiff_t read(char *buffer, std::size_t capacity) override
    {
        std::size_t written = 0;
        while (written < capacity) {
            if (m_offset == m_pending.size()) {
                if (m_rowsLeft == 0)
                    break;
                m_pending = (*m_pool)[static_cast<std::size_t>(m_rowsLeft % static_cast<long long>(m_pool->size()))];
                m_offset = 0;
                --m_rowsLeft;
            }
            const std::size_t count = std::min(capacity - written, m_pending.size() - m_offset);
            std::memcpy(buffer + written, m_pending.data() + m_offset, count);
            written += count;
            m_offset += count;
        }
        return static_cast<std::ptrdiff_t>(written);
    }

private:
    static std::vector<std::string> makePool()
    {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> pay(20000, 600000);
        std::uniform_int_distribution<int> oneIn(0, 3);
        std::uniform_int_distribution<int> day(taxrules::TaxYearStart, taxrules::TaxYearEnd);
        std::vector<std::string> pool;
        for (int i = 0; i < 4096; ++i) {
            auto some = [&](int divisor) { return oneIn(random) == 0 ? std::to_string(pay(random) / divisor) : "0"; };
            const bool partYear = oneIn(random) == 0;
            const int start = partYear ? day(random) : taxrules::TaxYearStart;
            const int end = partYear ? std::uniform_int_distribution<int>(start, taxrules::TaxYearEnd)(random)
                                     : taxrules::TaxYearEnd;
            pool.push_back("E" + std::to_string(100000 + i) + "," + std::to_string(20 + i % 50) + ","
                + std::to_string(pay(random)) + "," + some(10) + "," + some(12) + "," + some(5) + "," + some(60) + ","
                + some(15) + "," + some(30) + "," + taxrules::dayNumberText(start).toStdString() + ","
                + taxrules::dayNumberText(end).toStdString() + "\r\n");
        }
        return pool;
    }

    const std::vector<std::string> *m_pool = nullptr;
    long long m_rowsLeft;
    std::string m_pending;
    std::size_t m_offset = 0;
};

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

// The process's peak resident memory since the last reset, in MB.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void runFormat(benchmark::State &state, OutputFormat format)
{
    const long long rows = state.range(0);
    const int detail = static_cast<int>(state.range(1));
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator("annual");
    const std::string workbookPath = "/tmp/kr2004-bench-" + std::to_string(getpid()) + ".xlsx";
    double peakGrowth = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = residentMegabytes();
        EmployeeRows source(rows);
        BatchRun run(*calculator, source);
        if (!run.readHeader()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        run.setDetail(detail);
        DiscardSink discard;
        BatchResult result;
        if (format == OutputFormat::Xlsx) {
            XlsxSink workbook(workbookPath);
            result = run.run(workbook);
            if (!workbook.close()) {
                state.SkipWithError(workbook.failure().c_str());
                return;
            }
            std::ifstream written(workbookPath, std::ios::binary | std::ios::ate);
            bytes = static_cast<std::size_t>(written.tellg());
        } else if (format == OutputFormat::JsonLines) {
            JsonLinesSink lines(discard);
            result = run.run(lines);
            bytes = discard.bytes;
        } else {
            CsvRowSink csv(discard, {});
            result = run.run(csv);
            bytes = discard.bytes;
        }
        if (result.failedRows != 0 || result.rows != rows) {
            state.SkipWithError("rows failed");
            return;
        }
        peakGrowth = std::max(peakGrowth, peakMegabytes() - before);
    }
    std::remove(workbookPath.c_str());
    state.counters["rows/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(rows), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakGrowth;
    state.counters["out_MB"] = static_cast<double>(bytes) / (1 << 20);
}

void BatchCsv(benchmark::State &state)
{
    runFormat(state, OutputFormat::Csv);
}

void BatchJsonLines(benchmark::State &state)
{
    runFormat(state, OutputFormat::JsonLines);
}

void BatchXlsx(benchmark::State &state)
{
    runFormat(state, OutputFormat::Xlsx);
}

// {rows, detail}: a tenth of the rows beside the million shows whether
// memory grows with the file.
void formatArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"rows", "detail"});
    for (const int detail : {0, 1, 2}) {
        benchmark->Args({100000, detail});
        benchmark->Args({1000000, detail});
    }
    // Rows a second of wall time, as a user waits for them: the JSON lines
    // writer makes its lines on every core. The CPU column is the whole
    // process's, workers included, so on a shared machine the two together
    // show whether the cores were free.
    benchmark->Iterations(1)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BatchCsv)->Apply(formatArguments);
BENCHMARK(BatchJsonLines)->Apply(formatArguments);
BENCHMARK(BatchXlsx)->Apply(formatArguments);

BENCHMARK_MAIN();
