/*
 * Checks the taxrules travel claim: the deemed-cost method through worked examples, how rates are
 * cut to tenths of a cent, how the total distance splits into business and private, the
 * actual-cost method and the allowance cap. Module1 wrappers are then checked. They copy the
 * record chosen by TravelIndex into TravelWork and apply IncludeFuel and IncludeMaintenance. Each
 * method leaves the other's results alone, and reset restores travel defaults. Rates in
 * TravelResults are in cents per km and distances in km.
 */
#include "TravelClaim.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

using taxrules::TravelRecord;
using taxrules::TravelResults;

// BusinessKm is the log-book distance; its default 0 means no log book, and allowance 0 means no
// cap.
TravelRecord deemedRecord(
    double vehicle, double openKm, double closeKm, double days, double logBook = 0, double allowance = 0)
{
    TravelRecord r;
    r.VehicleValue = vehicle;
    r.OpenKm = openKm;
    r.CloseKm = closeKm;
    r.Days = days;
    r.BusinessKm = logBook;
    r.Allowance = allowance;
    return r;
}

struct DeemedCase
{
    const char *name;
    TravelRecord record;
    bool fuel;
    bool maintenance;
    double business;
    double privateKm;
    double fixedPerKm; // cents
    double totalPerKm; // cents
    double deduction;
};

class DeemedCostClaim : public ::testing::TestWithParam<DeemedCase>
{
};

TEST_P(DeemedCostClaim, WorkedExamples)
{
    const DeemedCase c = GetParam();
    TravelResults r;
    taxrules::deemedCostClaim(c.record, c.fuel, c.maintenance, r);
    // The total is exactly close minus open, even when that is zero or negative.
    EXPECT_EQ(r.TaTotalKm, c.record.CloseKm - c.record.OpenKm);
    EXPECT_DOUBLE_EQ(r.TaBusinessKm, c.business);
    EXPECT_DOUBLE_EQ(r.TaPrivateKm, c.privateKm);
    EXPECT_NEAR(r.FixedCostPerKm, c.fixedPerKm, 1e-9);
    EXPECT_NEAR(r.TotalCostPerKm, c.totalPerKm, 1e-9);
    EXPECT_NEAR(r.TravelDeduction, c.deduction, 1e-6);
}

// full_year traced: vehicle 100 000 gives fixed cost 44 535, fuel 26.5 and maintenance 23.4 cents.
// 44 535 / 30 000 km = 148.45 cents, cut to 148.4; total 198.3. Business is 30 000 − 14 000 = 16
// 000, so 16 000 × 198.3 / 100 = 31 728. For part years the fixed cost and the 14 000 km are
// scaled by days/366. For part_year_10000_km, 44 535 × 183/366 / 10 000 = 222.6 cents, and
// business is 10 000 − 7 000 = 3 000, giving 3 000 × 2.725 = 8 175.
INSTANTIATE_TEST_SUITE_P(Examples, DeemedCostClaim,
    ::testing::Values(DeemedCase {"full_year", deemedRecord(100000, 10000, 40000, 366, 0, 60000), true, true, 16000,
                          14000, 148.4, 198.3, 31728},
        DeemedCase {"no_allowance_no_cap", deemedRecord(100000, 10000, 40000, 366), true, true, 16000, 14000, 148.4,
            198.3, 31728},
        DeemedCase {"without_running_costs", deemedRecord(100000, 10000, 40000, 366), false, false, 16000, 14000, 148.4,
            148.4, 23744},
        DeemedCase {
            "without_fuel", deemedRecord(100000, 10000, 40000, 366), false, true, 16000, 14000, 148.4, 171.8, 27488},
        DeemedCase {
            "above_32000_km", deemedRecord(100000, 10000, 50000, 366), true, true, 18000, 22000, 111.3, 161.2, 29016},
        DeemedCase {"log_book_wins", deemedRecord(100000, 10000, 50000, 366, 25000), true, true, 25000, 15000, 111.3,
            161.2, 40300},
        DeemedCase {"below_14000_km", deemedRecord(100000, 10000, 20000, 366), true, true, 0, 10000, 445.3, 495.2, 0},
        DeemedCase {"below_14000_km_log_book", deemedRecord(100000, 10000, 20000, 366, 4000), true, true, 4000, 6000,
            445.3, 495.2, 19808},
        DeemedCase {
            "part_year_15000_km", deemedRecord(100000, 10000, 25000, 183), true, true, 8000, 7000, 148.4, 198.3, 15864},
        // Step 5 overrides the full-year rule below 14 000 km.
        DeemedCase {
            "part_year_10000_km", deemedRecord(100000, 10000, 20000, 183), true, true, 3000, 7000, 222.6, 272.5, 8175},
        // A part year above the scaled upper limit: business is the scaled
        // band, cut to cents (32000*182/366 - 14000*182/366 = 8950.819...).
        DeemedCase {"part_year_above_scaled_limit", deemedRecord(100000, 0, 20000, 182), true, true, 8950.81,
            20000 - 8950.81, 110.7, 160.6, 8950.81 * 160.6 / 100},
        DeemedCase {"three_started_steps", deemedRecord(175000, 10000, 40000, 366), true, true, 16000, 14000, 247.6,
            303.9, 48624},
        DeemedCase {"allowance_caps", deemedRecord(100000, 10000, 40000, 366, 0, 20000), true, true, 16000, 14000,
            148.4, 198.3, 20000},
        DeemedCase {"no_distance", deemedRecord(100000, 10000, 10000, 366), true, true, 0, 0, 0, 49.9, 0},
        // Under 1 km the fixed cost per km is 0 but a log book still charges
        // the running costs.
        DeemedCase {
            "log_book_without_distance", deemedRecord(100000, 0, 0, 366, 100), true, true, 100, -100, 0, 49.9, 49.9}),
    [](const ::testing::TestParamInfo<DeemedCase> &info) { return std::string(info.param.name); });

// The order of the floating-point steps decides the last digit: 0.173 rand
// per km becomes 17.29 cents, not 17.3, and the fixed cost is cut, not
// rounded, to a tenth of a cent.
TEST(DeemedCostClaimCuts, MaintenanceRateIsCutInItsOwnOrder)
{
    // Each band's rand-per-km maintenance and fuel rates become cents through the claim, so the
    // expected figures show the exact result of that conversion.
    const struct
    {
        double vehicle;
        double maintCents;
        double fuelCents;
    } bands[] = {{30000, 17.1, 23.1}, {35000, 17.29, 23.5}, {40000, 17.8, 23.8}, {100000, 23.4, 26.5},
        {150000, 26.9, 29.4}, {200000, 26.9, 29.4}};
    for (const auto &b : bands) {
        SCOPED_TRACE(b.vehicle);
        TravelResults r;
        taxrules::deemedCostClaim(deemedRecord(b.vehicle, 0, 30000, 366), true, true, r);
        EXPECT_DOUBLE_EQ(r.ScaleMaintRate, b.maintCents);
        EXPECT_DOUBLE_EQ(r.ScaleFuelRate, b.fuelCents);
        // The total is exactly the sum of the three cents figures, with no further rounding.
        EXPECT_DOUBLE_EQ(r.TotalCostPerKm, r.FixedCostPerKm + r.ScaleFuelRate + r.ScaleMaintRate);
    }
}

TEST(DeemedCostClaimCuts, FixedCostPerKmIsCutToATenthOfACent)
{
    TravelResults r;
    // 18 984 / 7 000 km = 2.712 rand = 271.2 cents; 18 984 / 7 001 = 271.16... -> 271.1.
    taxrules::deemedCostClaim(deemedRecord(35000, 0, 7000, 366), true, true, r);
    EXPECT_NEAR(r.FixedCostPerKm, 271.2, 1e-9);
    taxrules::deemedCostClaim(deemedRecord(35000, 0, 7001, 366), true, true, r);
    EXPECT_NEAR(r.FixedCostPerKm, 271.1, 1e-9);
    // 23.5 and 17.29 are the fuel and maintenance cents of the 35 000 band.
    EXPECT_NEAR(r.TotalCostPerKm, 271.1 + 23.5 + 17.29, 1e-9);
}

TEST(DeemedDistanceSplit, OrderOfTheSteps)
{
    const struct
    {
        double total;
        double days;
        double logBook;
        double business;
        double privateKm;
    } cases[] = {
        {14000, 366, 0, 0, 14000}, // exactly the private allowance
        {13999, 366, 0, 0, 13999}, // below it
        {32000, 366, 0, 18000, 14000}, // the upper limit itself
        {32001, 366, 0, 18000, 14001}, // above it: business stays 18 000
        {32001, 183, 0, 9000, 23001}, // a part year above 32 000 keeps the scaled cap
        {5000, 183, 0, 0, 5000}, // part year, below the scaled private distance
        {-500, 366, 0, 0, -500}, // readings the wrong way round
        {20000, 183, 12345, 12345, 7655}, // a log book wins over the part year
    };
    // 32 001 km over 183 days: the business cap is (32 000 − 14 000) × 183/366 = 9 000, and all
    // the rest, 23 001, is private.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " km, " << c.days << " days");
        const taxrules::DistanceSplit split = taxrules::deemedDistanceSplit(c.total, c.days, c.logBook);
        EXPECT_DOUBLE_EQ(split.business, c.business);
        EXPECT_DOUBLE_EQ(split.privateKm, c.privateKm);
    }
}

TEST(ActualCostClaim, SharesTheCostsByDistanceAndCapsOnlyTheDeduction)
{
    TravelRecord w;
    w.FuelOil = 10000;
    w.Repairs = 3000;
    w.Insurance = 4000;
    w.OtherCosts = 1000;
    w.WearTear = 20000;
    w.OpenKm = 10000;
    w.CloseKm = 40000;
    w.BusinessKm = 18000;
    TravelResults r;
    r.ScaleFixedCost = 777; // not the actual method's to touch
    // The costs sum to 10 000 + 3 000 + 4 000 + 1 000 + 20 000 = 38 000; business is 18 000 of 30
    // 000 km, so the deduction is 38 000 × 0.6 = 22 800 and private 15 200.
    taxrules::actualCostClaim(w, r);
    EXPECT_EQ(r.TaTotalCosts, 38000);
    EXPECT_EQ(r.TravelDeduction, 22800);
    EXPECT_EQ(r.TaPrivateCosts, 15200);
    EXPECT_EQ(r.TaTotalKm, 30000);
    EXPECT_EQ(r.TaBusinessKm, 18000);
    EXPECT_EQ(r.TaPrivateKm, 12000);
    EXPECT_EQ(r.ScaleFixedCost, 777);

    w.Allowance = 10000;
    // With a 10 000 allowance only the deduction is capped; the private costs stay 38 000 minus
    // the uncapped 22 800.
    taxrules::actualCostClaim(w, r);
    EXPECT_EQ(r.TravelDeduction, 10000);
    EXPECT_EQ(r.TaPrivateCosts, 15200);

    // One kilometre or less: nothing to share.
    for (double close : {10000.0, 10001.0, 9000.0}) {
        // Total distances of 0, 1 and −1 000 km all leave every cost private.
        w.CloseKm = close;
        taxrules::actualCostClaim(w, r);
        EXPECT_EQ(r.TravelDeduction, 0) << close;
        EXPECT_EQ(r.TaPrivateCosts, 38000) << close;
    }
}

TEST(AllowanceCap, ZeroMeansNoCap)
{
    EXPECT_EQ(taxrules::capToAllowance(50000, 0), 50000);
    // Even with no allowance the claim is still cut to 9 999 999.97.
    EXPECT_EQ(taxrules::capToAllowance(20000000, 0), 9999999.97);
    EXPECT_EQ(taxrules::capToAllowance(50000, 60000), 50000);
    EXPECT_EQ(taxrules::capToAllowance(50000, 40000), 40000);
}

class Module1Travel : public ::testing::Test
{
protected:
    Module1 module;
};

TEST_F(Module1Travel, MethodsWorkOnTheChosenRecordAndRecordThreeIsAFullYear)
{
    module.TravelInput[1] = deemedRecord(100000, 10000, 25000, 183);
    // Record 3 is worked as a full year, so 15 000 km gives 1 000 business km; its stored Days
    // stays 183 and only TravelWork shows 366.
    module.TravelInput[3] = deemedRecord(100000, 10000, 25000, 183); // its Days counts as 366
    module.TravelIndex = 1;
    module.CalcDeemedCostClaim();
    EXPECT_NEAR(module.TravelResult.TravelDeduction, 15864, 1e-6);
    EXPECT_EQ(module.TravelWork.Days, 183);

    module.TravelIndex = 3;
    module.CalcDeemedCostClaim();
    EXPECT_EQ(module.TravelWork.Days, 366);
    EXPECT_EQ(module.TravelInput[3].Days, 183);
    EXPECT_EQ(module.TravelResult.TaBusinessKm, 1000); // 15 000 - 14 000 over a full year

    // A number that names no record keeps the working copy as it was.
    module.TravelIndex = 0;
    // TravelIndex 0 keeps this value, and 175 000 gives three started steps above 150 000: 62 677
    // + 3 × 3 874 = 74 299.
    module.TravelWork.VehicleValue = 175000;
    module.CalcDeemedCostClaim();
    EXPECT_EQ(module.TravelWork.VehicleValue, 175000);
    EXPECT_EQ(module.TravelResult.ScaleFixedCost, 74299);
}

TEST_F(Module1Travel, FlagsApplyToEveryDeemedCall)
{
    // Days 0 is worked as a full year in record 3, so the results match the full-year examples
    // without fuel (27 488) and then without either running cost (23 744).
    module.TravelInput[3] = deemedRecord(100000, 10000, 40000, 0);
    module.TravelIndex = 3;
    module.IncludeFuel = 0;
    module.CalcDeemedCostClaim();
    EXPECT_NEAR(module.TravelResult.TravelDeduction, 27488, 1e-6);
    module.IncludeMaintenance = 0;
    module.CalcDeemedCostClaim();
    EXPECT_NEAR(module.TravelResult.TravelDeduction, 23744, 1e-6);
}

TEST_F(Module1Travel, EachMethodLeavesTheOthersResults)
{
    module.TravelInput[1] = deemedRecord(100000, 10000, 40000, 366);
    module.TravelInput[1].FuelOil = 38000;
    module.TravelInput[1].BusinessKm = 18000;
    module.TravelIndex = 1;
    module.CalcActualCostClaim();
    // The 18 000 log-book distance beats the 16 000 deemed business distance, so the deemed
    // deduction is 18 000 × 198.3 / 100. The actual-cost totals survive the deemed call, and the
    // later actual call keeps the deemed TotalCostPerKm.
    module.CalcDeemedCostClaim();
    EXPECT_EQ(module.TravelResult.TaTotalCosts, 38000);
    EXPECT_EQ(module.TravelResult.TaPrivateCosts, 15200);
    EXPECT_NEAR(module.TravelResult.TravelDeduction, 18000 * 198.3 / 100, 1e-6);
    module.CalcActualCostClaim();
    EXPECT_NEAR(module.TravelResult.TotalCostPerKm, 198.3, 1e-9);
    EXPECT_EQ(module.TravelResult.TravelDeduction, 22800);
}

TEST_F(Module1Travel, ResetReturnsEveryTravelValueToItsDefault)
{
    module.TravelInput[1] = deemedRecord(100000, 10000, 40000, 366, 5, 6);
    module.TravelInput[3].Method = 1;
    module.TravelIndex = 1;
    module.CalcDeemedCostClaim();
    module.IncludeFuel = 0;
    module.IncludeMaintenance = 0;
    module.CarDescription = QStringLiteral("Golf");
    module.PresentTaxableIncome = 150000;
    module.ComparisonCarValue = 200000;
    module.AnnualTaxableIncome = 150000;
    module.CalcTaxAfterRebate();
    ASSERT_NE(module.NetAnnualTax, 0);

    // Reset zeroes all three records, the index, the working copy and the results, and sets both
    // include flags back to 1. AnnualTaxableIncome is left as it was.
    module.ResetSessionData();
    for (int n = 1; n <= 3; ++n) {
        const TravelRecord &r = module.TravelInput[n];
        for (double v : {r.VehicleValue, r.Allowance, r.CloseKm, r.OpenKm, r.BusinessKm, r.FuelOil, r.Repairs,
                 r.Insurance, r.OtherCosts, r.WearTear, r.Lease, r.Days})
            EXPECT_EQ(v, 0) << "record " << n;
        EXPECT_EQ(r.Method, 0);
    }
    EXPECT_EQ(module.TravelIndex, 0);
    EXPECT_EQ(module.TravelWork.VehicleValue, 0);
    EXPECT_EQ(module.TravelWork.Days, 0);
    EXPECT_EQ(module.TravelResult.TravelDeduction, 0);
    EXPECT_EQ(module.TravelResult.TotalCostPerKm, 0);
    EXPECT_EQ(module.TravelResult.ScaleFixedCost, 0);
    EXPECT_EQ(module.IncludeFuel, 1);
    EXPECT_EQ(module.IncludeMaintenance, 1);
    EXPECT_TRUE(module.CarDescription.isEmpty());
    EXPECT_EQ(module.PresentTaxableIncome, 0);
    EXPECT_EQ(module.ComparisonCarValue, 0);
    EXPECT_EQ(module.NetAnnualTax, 0);
    EXPECT_EQ(module.AnnualTaxableIncome, 150000);
}

TEST_F(Module1Travel, TaxAfterRebateTakesThePrimaryRebateOnlyAndStopsAtZero)
{
    const struct
    {
        double income;
        double net;
    } cases[] = {{150000, 29700}, {20000, 0}, {30000, 0}, {178272, 39595.2}, {246000, 65280}};
    for (const auto &c : cases) {
        module.AnnualTaxableIncome = c.income;
        module.CalcTaxAfterRebate();
        EXPECT_NEAR(module.NetAnnualTax, c.net, 1e-9) << c.income;
    }
}

} // namespace
