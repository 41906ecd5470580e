/*
 * Checks the company car fringe benefit for a first and a second car: taxableAmounts maps
 * CarInputs to two amounts, FBCCCALC does the same on Module1's CompCar fields, and
 * ResetSessionData restores their defaults. The table bears out the pattern: 200000 over 12 months
 * with the employer paying gives 43200 (1.8 % a month) and 96000 (4 % a month). An employee paying
 * the fuel takes 1440 a year off both, and paying the maintenance takes off 1020. Zero months
 * gives 0, and a zero value can go negative, since -1440 * 3 / 12 is -360.
 */
#include "CompanyCarCalculation.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

using companycar::CarInputs;

// One table row: the inputs and the expected first-car and second-car amounts.
struct CarCase
{
    const char *name;
    CarInputs inputs;
    double firstCar;
    double secondCar;
};

// Value, fuel paid by, maintenance paid by, months (1 employer, 2 employee).
const CarCase kCases[] = {
    {"employer pays both", {200000, 1, 1, 12}, 43200, 96000},
    {"employee pays the fuel", {200000, 2, 1, 12}, 41760, 94560},
    {"employee pays the maintenance", {200000, 1, 2, 12}, 42180, 94980},
    {"employee pays both", {200000, 2, 2, 12}, 40740, 93540},
    {"part of the year", {150000, 1, 1, 5}, 13500, 30000},
    {"no months, employer pays", {200000, 1, 1, 0}, 0, 0},
    {"no months, employee pays both", {350000, 2, 2, 0}, 0, 0},
    {"no value: no floor at 0", {0, 2, 1, 3}, -360, -360},
    {"no value, employee pays both", {0, 2, 2, 12}, -2460, -2460},
    {"a code other than 2 is the employer", {200000, 0, 3, 12}, 43200, 96000},
};

TEST(CompanyCarCalculation, TaxableAmountsForAFirstAndASecondCar)
{
    for (const CarCase &c : kCases) {
        // Tags any failure with the row's name, since all rows run in one test.
        SCOPED_TRACE(c.name);
        const companycar::CarAmounts amounts = companycar::taxableAmounts(c.inputs);
        EXPECT_NEAR(amounts.FirstCar, c.firstCar, 1e-6);
        EXPECT_NEAR(amounts.SecondCar, c.secondCar, 1e-6);
    }
}

TEST(CompanyCarCalculation, FbcccalcWorksOnTheSharedValuesOnly)
{
    Module1 module;
    module.CompCarValue = 200000;
    module.CompCarFuelPaidBy = 2;
    module.CompCarMaintPaidBy = 2;
    module.CompCarMonths = 12;
    companycar::FBCCCALC(module);
    // Employee pays both: 43200 - 2460 and 96000 - 2460.
    EXPECT_NEAR(module.CompCarAmount, 40740, 1e-6);
    EXPECT_NEAR(module.CompCarAmount2, 93540, 1e-6);
    // The inputs must be left as set; only the two amount fields are written.
    EXPECT_EQ(module.CompCarValue, 200000);
    EXPECT_EQ(module.CompCarMonths, 12);
}

TEST(CompanyCarCalculation, ResetSessionDataGivesTheDefaults)
{
    Module1 module;
    module.CompCarValue = 1;
    module.CompCarFuelPaidBy = 2;
    module.CompCarMaintPaidBy = 2;
    module.CompCarMonths = 4;
    module.CompCarAmount = 5;
    module.CompCarAmount2 = 6;
    module.ResetSessionData();
    EXPECT_EQ(module.CompCarValue, 0);
    EXPECT_EQ(module.CompCarFuelPaidBy, 1);
    EXPECT_EQ(module.CompCarMaintPaidBy, 1);
    EXPECT_EQ(module.CompCarMonths, 0);
    EXPECT_EQ(module.CompCarAmount, 0);
    EXPECT_EQ(module.CompCarAmount2, 0);
}

} // namespace
