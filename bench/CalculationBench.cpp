// How long a Calculate takes, so "instant" stays true as the rules grow.
#include "AnnualCheckCalculation.h"
#include "IncomeTaxScale.h"
#include "Module1.h"

#include <benchmark/benchmark.h>

static void IncomeTaxScale(benchmark::State &state)
{
    double income = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(taxrules::incomeTaxBeforeRebates(income));
        income = income < 400000 ? income + 997 : 0;
    }
}
BENCHMARK(IncomeTaxScale);

static void AnnualCheckPartYearWithBonus(benchmark::State &state)
{
    Module1 module;
    for (auto _ : state) {
        AnnualCheckValues v;
        v.EmployeeAge = 40;
        v.Salary = 50000;
        v.BonusAmount = 10000;
        v.TravelAllowance = 2000;
        v.EndDate = taxrules::TaxYearStart + 183;
        calculateAnnualCheck(v, module);
        benchmark::DoNotOptimize(v.TotalTax);
    }
}
BENCHMARK(AnnualCheckPartYearWithBonus);

BENCHMARK_MAIN();
