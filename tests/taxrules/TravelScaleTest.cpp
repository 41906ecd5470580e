/*
 * Checks travelScaleFor's band table at every upper edge and one cent above it, then the stepped
 * fixed cost above 150 000. Module1::LookupTravelScale must copy the scale for TravelWork's
 * vehicle value into TravelResult without touching the deduction. describeTravelScaleBand must
 * name the same band the lookup uses.
 */
#include "TravelScale.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

using taxrules::travelScaleFor;

struct ScaleCase
{
    double vehicleValue;
    double fixedCost;
    double fuelRate;
    double maintRate;
};

class TravelScaleBands : public ::testing::TestWithParam<ScaleCase>
{
};

// Above 150 000 the number of started 10 000 steps is counted. 150 000.01 is one step, 62 677 + 3
// 874 = 66 551; 175 000 is three steps, 74 299; 1 000 000 is 85 steps.
TEST_P(TravelScaleBands, ValueFindsItsBand)
{
    const ScaleCase c = GetParam();
    const taxrules::TravelScale scale = travelScaleFor(c.vehicleValue);
    // Exact EXPECT_EQ on doubles: the table values must equal these literals as written, with no
    // arithmetic on them.
    EXPECT_EQ(scale.FixedCost, c.fixedCost);
    EXPECT_EQ(scale.FuelRate, c.fuelRate);
    EXPECT_EQ(scale.MaintRate, c.maintRate);
}

// Every upper edge belongs to its own band, and a cent above it to the next.
INSTANTIATE_TEST_SUITE_P(Edges, TravelScaleBands,
    ::testing::Values(ScaleCase {-5000, 16916, 0.231, 0.171}, ScaleCase {0, 16916, 0.231, 0.171},
        ScaleCase {30000, 16916, 0.231, 0.171}, ScaleCase {30000.01, 18984, 0.235, 0.173},
        ScaleCase {35000, 18984, 0.235, 0.173}, ScaleCase {35000.01, 21051, 0.238, 0.178},
        ScaleCase {40000, 21051, 0.238, 0.178}, ScaleCase {40000.01, 23116, 0.243, 0.185},
        ScaleCase {45000, 23116, 0.243, 0.185}, ScaleCase {45000.01, 25197, 0.248, 0.192},
        ScaleCase {50000, 25197, 0.248, 0.192}, ScaleCase {50000.01, 27670, 0.253, 0.199},
        ScaleCase {55000, 27670, 0.253, 0.199}, ScaleCase {55000.01, 29778, 0.255, 0.206},
        ScaleCase {60000, 29778, 0.255, 0.206}, ScaleCase {60000.01, 33873, 0.259, 0.213},
        ScaleCase {70000, 33873, 0.259, 0.213}, ScaleCase {70000.01, 38102, 0.261, 0.222},
        ScaleCase {80000, 38102, 0.261, 0.222}, ScaleCase {80000.01, 40538, 0.263, 0.227},
        ScaleCase {90000, 40538, 0.263, 0.227}, ScaleCase {90000.01, 44535, 0.265, 0.234},
        ScaleCase {100000, 44535, 0.265, 0.234}, ScaleCase {100000.01, 48533, 0.268, 0.241},
        ScaleCase {110000, 48533, 0.268, 0.241}, ScaleCase {110000.01, 51110, 0.275, 0.248},
        ScaleCase {120000, 51110, 0.275, 0.248}, ScaleCase {120000.01, 54990, 0.281, 0.255},
        ScaleCase {130000, 54990, 0.281, 0.255}, ScaleCase {130000.01, 58803, 0.289, 0.262},
        ScaleCase {140000, 58803, 0.289, 0.262}, ScaleCase {140000.01, 62677, 0.294, 0.269},
        ScaleCase {150000, 62677, 0.294, 0.269}));

// Above 150 000 every started 10 000 adds 3 874 to the fixed cost.
INSTANTIATE_TEST_SUITE_P(StartedSteps, TravelScaleBands,
    ::testing::Values(ScaleCase {150000.01, 66551, 0.294, 0.269}, ScaleCase {150001, 66551, 0.294, 0.269},
        ScaleCase {160000, 66551, 0.294, 0.269}, ScaleCase {160001, 70425, 0.294, 0.269},
        ScaleCase {170000, 70425, 0.294, 0.269}, ScaleCase {175000, 74299, 0.294, 0.269},
        ScaleCase {1000000, 62677 + 3874 * 85.0, 0.294, 0.269}));

TEST(LookupTravelScale, ReadsTheWorkingRecordAndSetsTheScaleValues)
{
    Module1 module;
    module.TravelWork.VehicleValue = 30000.01;
    module.TravelResult.TravelDeduction = 123;
    module.LookupTravelScale();
    EXPECT_EQ(module.TravelResult.ScaleFixedCost, 18984);
    // Here the rates stay in rand per km (0.235); the deemed claim is what turns them into cents.
    EXPECT_EQ(module.TravelResult.ScaleFuelRate, 0.235);
    EXPECT_EQ(module.TravelResult.ScaleMaintRate, 0.173);
    // The lookup sets only the three scale fields.
    EXPECT_EQ(module.TravelResult.TravelDeduction, 123);
}

} // namespace

TEST(TravelScaleBandText, NamesTheBandTheScaleUses)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0, "travel scale band up to R 30 000"},
        {30000, "travel scale band up to R 30 000"},
        {85000, "travel scale band R 80 000 – R 90 000"},
        {90000, "travel scale band R 80 000 – R 90 000"},
        {150000.5, "travel scale band above R 150 000: R 3 874 more for each started R 10 000"},
    };
    // Edges fall in the lower band, so 90 000 still reads as the 80 000 – 90 000 band, as in
    // travelScaleFor.
    for (const auto &c : cases)
        EXPECT_EQ(taxrules::describeTravelScaleBand(c.value).toStdString(), c.text) << c.value;
}
