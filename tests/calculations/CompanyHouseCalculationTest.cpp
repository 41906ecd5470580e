/*
 * Checks the company house benefit: taxableAmount gives a rate and an amount, and shownAmount
 * turns the amount into the figure displayed. RACCCALC works on Module1's House fields, and
 * ResetSessionData restores their defaults. The rows bear out an amount of (salary - 20000) * rate
 * * months / 12 less the rent in full. For example, (120000 - 20000) * 0.15 * 6 / 12 - 5000 =
 * 2500. The rate is 0.18 when furnished with power paid by the employer, whatever the rooms. It is
 * 0.17 with 4 rooms and only one of those, and 0.15 otherwise. The amount can go negative, and
 * only the shown figure is floored at 0.
 */
#include "CompanyHouseCalculation.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

using companyhouse::HouseInputs;

// One table row: rate is compared exactly, while amount and shown are compared to 1e-6.
struct HouseCase
{
    const char *name;
    HouseInputs inputs;
    double rate;
    double amount;
    double shown;
};

// Salary, furnishing (1 unfurnished, 2 furnished), fuel and power paid by
// (1 self, 2 employer), rooms, rent, months.
const HouseCase kCases[] = {
    {"unfurnished, power by self", {120000, 1, 1, 2, 0, 12}, 0.15, 15000, 15000},
    {"furnished, power by employer, 2 rooms", {120000, 2, 2, 2, 0, 12}, 0.18, 18000, 18000},
    {"furnished, power by employer, 6 rooms", {120000, 2, 2, 6, 0, 12}, 0.18, 18000, 18000},
    {"4 rooms, furnished, power by self", {120000, 2, 1, 4, 0, 12}, 0.17, 17000, 17000},
    {"4 rooms, unfurnished, power by employer", {120000, 1, 2, 4, 0, 12}, 0.17, 17000, 17000},
    {"3 rooms, furnished, power by self", {120000, 2, 1, 3, 0, 12}, 0.15, 15000, 15000},
    {"4 rooms, unfurnished, power by self", {120000, 1, 1, 4, 0, 12}, 0.15, 15000, 15000},
    {"half a year", {120000, 1, 1, 2, 0, 6}, 0.15, 7500, 7500},
    {"the rent comes off in full", {120000, 1, 1, 2, 5000, 6}, 0.15, 2500, 2500},
    {"rent above the value", {120000, 1, 1, 2, 20000, 12}, 0.15, -5000, 0},
    {"salary below 20 000", {15000, 1, 1, 2, 0, 12}, 0.15, -750, 0},
    {"no months", {120000, 2, 2, 5, 0, 0}, 0.18, 0, 0},
};

TEST(CompanyHouseCalculation, RateAndTaxableAmount)
{
    for (const HouseCase &c : kCases) {
        SCOPED_TRACE(c.name);
        const companyhouse::HouseResult result = companyhouse::taxableAmount(c.inputs);
        EXPECT_EQ(result.Rate, c.rate);
        EXPECT_NEAR(result.Amount, c.amount, 1e-6);
        // shownAmount is checked on the computed amount, so a negative amount must show as 0.
        EXPECT_NEAR(companyhouse::shownAmount(result.Amount), c.shown, 1e-6);
    }
}

TEST(CompanyHouseCalculation, RacccalcKeepsANegativeAmount)
{
    Module1 module;
    module.HouseSalary = 120000;
    module.HouseRent = 20000;
    module.HouseMonths = 12;
    module.HouseRooms = 4;
    module.HouseFurnishing = 2;
    // Furnished with 4 rooms and the power payer at its default gives 0.17: 100000 * 0.17 - 20000
    // = -3000, kept unfloored in HouseAmount.
    companyhouse::RACCCALC(module);
    EXPECT_EQ(module.HouseRate, 0.17);
    EXPECT_NEAR(module.HouseAmount, -3000, 1e-6);
}

TEST(CompanyHouseCalculation, ResetSessionDataGivesTheDefaults)
{
    Module1 module;
    module.HouseSalary = 1;
    module.HouseFurnishing = 2;
    module.HousePowerPaidBy = 2;
    module.HouseRooms = 3;
    module.HouseRent = 4;
    module.HouseMonths = 5;
    module.HouseRate = 0.18;
    module.HouseAmount = 7;
    module.ResetSessionData();
    EXPECT_EQ(module.HouseSalary, 0);
    EXPECT_EQ(module.HouseFurnishing, 1);
    EXPECT_EQ(module.HousePowerPaidBy, 1);
    EXPECT_EQ(module.HouseRooms, 0);
    EXPECT_EQ(module.HouseRent, 0);
    EXPECT_EQ(module.HouseMonths, 0);
    EXPECT_EQ(module.HouseRate, 0);
    EXPECT_EQ(module.HouseAmount, 0);
}

} // namespace
