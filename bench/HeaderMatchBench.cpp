// Reading and mapping a batch file's header, the names compared with every
// input's name and caption for a misspelling: a header of a million short
// names, and one whose cell is 60 MB long. Each must take well under a second.
#include "BatchRun.h"
#include "CalculatorAdapter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The header and one row, read and mapped as a run starts.
void mapHeader(benchmark::State &state, const std::string &text)
{
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator("monthly");
    for (auto _ : state) {
        StringSource source(text);
        BatchRun run(*calculator, source);
        if (!run.readHeader()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(run.columns().otherColumns.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_HeaderOfAMillionShortNames(benchmark::State &state)
{
    std::string text = "Age,Salary";
    for (int i = 0; i < 1000000; ++i)
        text += ",c" + std::to_string(i);
    text += "\n40,20000\n";
    mapHeader(state, text);
}
BENCHMARK(BM_HeaderOfAMillionShortNames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_HeaderWithA60MBName(benchmark::State &state)
{
    // Letters that fold to themselves, and a name that starts like an input's.
    std::string text = "Age,Salary,EmployeeUIF";
    text.append(std::size_t(60) << 20, 'x');
    text += "\n40,20000,1\n";
    mapHeader(state, text);
}
BENCHMARK(BM_HeaderWithA60MBName)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

BENCHMARK_MAIN();
