// The net-to-gross search: the count-up of one pass per rand against the
// fast search, on typical settings (pension 7.5 % each, UIF 1 % each with a
// ceiling of 8 099, skills levy 1 %, age 40, nothing else), and on flat
// nets that users typed (the whole salary to the funds, no UIF).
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

// The whole salary to the funds, no UIF, age 40: the net is the travel
// allowance give or take the roundings of the shares.
salarypackage::NetToGrossTerms flatTerms(
    salarypackage::PackagePeriod period, double pension, double provident, double travel)
{
    salarypackage::NetToGrossTerms t;
    t.Period = period;
    t.Rebate = 5400;
    t.BelongsToFund = true;
    t.EmployeePensionPercent = pension;
    t.EmployeeProvidentPercent = provident;
    t.TravelAllowance = travel;
    return t;
}

template <typename Search>
void runSearchOn(benchmark::State &state, const salarypackage::NetToGrossTerms &terms, double net, Search search)
{
    for (auto _ : state) {
        const salarypackage::NetToGrossSearchResult r = search(terms, net);
        benchmark::DoNotOptimize(r.Pass.BasicSalary);
    }
}

template <typename Search>
void runSearch(benchmark::State &state, salarypackage::PackagePeriod period, double net, Search search)
{
    runSearchOn(state, typicalTerms(period), net, search);
}

void CountUp(benchmark::State &state, salarypackage::PackagePeriod period, double net)
{
    runSearch(state, period, net, salarypackage::countUpNetToGross);
}

void Fast(benchmark::State &state, salarypackage::PackagePeriod period, double net)
{
    runSearch(state, period, net, salarypackage::searchNetToGross);
}

void FastFlat(benchmark::State &state, salarypackage::NetToGrossTerms terms, double net)
{
    runSearchOn(state, terms, net, salarypackage::searchNetToGross);
}

void CountUpFlat(benchmark::State &state, salarypackage::NetToGrossTerms terms, double net)
{
    runSearchOn(state, terms, net, salarypackage::countUpNetToGross);
}

// Only the roundings of each salary decide here (pension 66.396 % and
// provident 33.604 %, the tax wiped out by an R/A directive): the fast
// search counts some 67 million salaries, as the count-up does.
salarypackage::NetToGrossTerms roundingsDecide()
{
    salarypackage::NetToGrossTerms t = flatTerms(salarypackage::PackagePeriod::Annual, 66.396, 33.604, 2111.04);
    t.RAEntered = 74230146.72;
    t.RADirective = true;
    return t;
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

// Monthly, pension 100 %, travel allowance and net required 1.75: no salary
// beats it, so the count-up runs to the bound.
BENCHMARK_CAPTURE(FastFlat, MonthlyPension100Travel1_75, flatTerms(PackagePeriod::Monthly, 100, 0, 1.75), 1.75)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountUpFlat, MonthlyPension100Travel1_75, flatTerms(PackagePeriod::Monthly, 100, 0, 1.75), 1.75)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FastFlat, MonthlyPension100Travel3_75, flatTerms(PackagePeriod::Monthly, 100, 0, 3.75), 3.75)
    ->Unit(benchmark::kMicrosecond);
// Annual, pension 99.999 % and provident 0.001 %, travel allowance 1 000.10.
BENCHMARK_CAPTURE(
    FastFlat, AnnualSplit99_999Net1000_10, flatTerms(PackagePeriod::Annual, 99.999, 0.001, 1000.10), 1000.10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    FastFlat, AnnualSplit99_999Net1000_11, flatTerms(PackagePeriod::Annual, 99.999, 0.001, 1000.10), 1000.11)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FastFlat, RoundingsDecide, roundingsDecide(), 0x1.07e147ae18001p+11)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
