// The net-to-gross search: the count-up of one pass per rand against the
// fast search, on typical settings (pension 7.5 % each, UIF 1 % each with a
// ceiling of 8 099, skills levy 1 %, age 40, nothing else).
#include "NetToGrossSearch.h"

#include <benchmark/benchmark.h>

namespace {

salarypackage::NetToGrossTerms typicalTerms(salarypackage::PackagePeriod period)
{
    salarypackage::NetToGrossTerms t;
    t.Period = period;
    t.Rebate = 5400;
    t.BelongsToFund = true;
    t.EmployeePensionPercent = 7.5;
    t.EmployerPensionPercent = 7.5;
    t.EmployeeUIFPercent = 1;
    t.EmployerUIFPercent = 1;
    t.UIFMonthlyLimit = 8099;
    t.SkillsLevyPercent = 1;
    return t;
}

template <typename Search>
void runSearch(benchmark::State &state, salarypackage::PackagePeriod period, double net, Search search)
{
    const salarypackage::NetToGrossTerms terms = typicalTerms(period);
    for (auto _ : state) {
        const salarypackage::NetToGrossSearchResult r = search(terms, net);
        benchmark::DoNotOptimize(r.Pass.BasicSalary);
    }
}

void CountUp(benchmark::State &state, salarypackage::PackagePeriod period, double net)
{
    runSearch(state, period, net, salarypackage::countUpNetToGross);
}

void Fast(benchmark::State &state, salarypackage::PackagePeriod period, double net)
{
    runSearch(state, period, net, salarypackage::searchNetToGross);
}

using salarypackage::PackagePeriod;

} // namespace

BENCHMARK_CAPTURE(CountUp, Monthly10000, PackagePeriod::Monthly, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fast, Monthly10000, PackagePeriod::Monthly, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountUp, Monthly1000000, PackagePeriod::Monthly, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fast, Monthly1000000, PackagePeriod::Monthly, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountUp, Annual1200000, PackagePeriod::Annual, 1200000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fast, Annual1200000, PackagePeriod::Annual, 1200000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountUp, Annual99999999_99, PackagePeriod::Annual, 99999999.99)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fast, Annual99999999_99, PackagePeriod::Annual, 99999999.99)->Unit(benchmark::kMicrosecond);
