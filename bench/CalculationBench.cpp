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
        // Income steps by 997 up to 400000 and then wraps to 0, so successive calls cross
        // different brackets instead of repeating one input.
        income = income < 400000 ? income + 997 : 0;
    }
}
BENCHMARK(IncomeTaxScale);

static void AnnualCheckPartYearWithBonus(benchmark::State &state)
{
    Module1 module;
    for (auto _ : state) {
        // A fresh value set each iteration, so every calculation starts from the same inputs: a
        // salary with a bonus and travel allowance, ending 183 days into the tax year.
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

static void DeemedCostClaimPartYear(benchmark::State &state)
{
    Module1 module;
    taxrules::TravelRecord &record = module.TravelInput[1];
    record.VehicleValue = 175000;
    record.OpenKm = 10000;
    record.Days = 183;
    double closeKm = 20000;
    for (auto _ : state) {
        record.CloseKm = closeKm;
        module.TravelIndex = 1;
        module.CalcDeemedCostClaim();
        benchmark::DoNotOptimize(module.TravelResult.TravelDeduction);
        // Close kilometres step by 997 from 20000 and wrap past 60000, so the distance driven
        // varies from 10000 to about 50000 km.
        closeKm = closeKm < 60000 ? closeKm + 997 : 20000;
    }
}
BENCHMARK(DeemedCostClaimPartYear);

BENCHMARK_MAIN();
