/*
 * Runs the company car, company house, travel allowance and car comparison calculators in batch on
 * small CSV inputs and compares named result cells with known amounts. cell(row, name) reads data
 * row "row" (0 is the first row under the header) by column name. Rows that fail are checked for
 * their message, for empty results and for the failed-row count, and rows after them are still
 * calculated.
 */
#include "BatchTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchBenefits, CompanyCarRowsGiveTheKnownAmounts)
{
    const BatchOutput out = runBatch("company-car",
        "Car value,Fuel costs (Paid by),Maintenance (Paid by),Period of use\n"
        "200000,,,12\n"
        "200000,Employee,employer,12\n"
        "200000,2,2,12\n"
        "0,Employee,,3\n"
        "200000,,,13\n"
        "200000,Boss,,12\n");
    // Blank paid-by cells take the default. A fuel cost paid by the employee lowers both amounts
    // by 1 440 (43 200 to 41 760). Maintenance paid by the employee as well takes off a further 1
    // 020. Words match in any case, and codes 1 and 2 are accepted too.
    EXPECT_EQ(out.cell(0, "CompCarAmount"), "43200");
    EXPECT_EQ(out.cell(0, "CompCarAmount2"), "96000");
    EXPECT_EQ(out.cell(1, "CompCarAmount"), "41760");
    EXPECT_EQ(out.cell(1, "CompCarAmount2"), "94560");
    EXPECT_EQ(out.cell(2, "CompCarAmount"), "40740");
    EXPECT_EQ(out.cell(2, "CompCarAmount2"), "93540");
    // A zero car value over 3 months with fuel paid by the employee gives a negative amount, and
    // the cell shows it as it is.
    EXPECT_EQ(out.cell(3, "CompCarAmount"), "-360");
    EXPECT_EQ(out.cell(4, "error"), "line 6, Period of use: The period of use may only be between 1 and 12 months");
    EXPECT_EQ(out.cell(4, "CompCarAmount"), "");
    EXPECT_EQ(out.cell(5, "error"), "line 7, Fuel costs (Paid by): \"Boss\" is none of Employer, Employee, 1, 2");
    // Only the 13-month row and the unknown "Boss" fail; every other row is calculated.
    EXPECT_EQ(out.result.failedRows, 2);
}

TEST(BatchBenefits, CompanyHouseRowsGiveTheKnownAmounts)
{
    const BatchOutput out = runBatch("company-house",
        "HouseSalary,HouseFurnishing,HousePowerPaidBy,HouseRooms,HouseRent,HouseMonths\n"
        "120000,,,2,,12\n"
        "120000,Furnished,Employer,2,,12\n"
        "120000,Furnished,Self,4,,12\n"
        "120000,Furnished,Self,3,,12\n"
        "120000,,,2,,6\n"
        "120000,,,2,20000,12\n"
        "120000,,,2,,13\n");
    // Six months halve row 0's 15 000 to 7 500. Furnishing, who pays for power and the number of
    // rooms move the full-year amount between 15 000 and 18 000. A rent of 20 000 paid by the
    // employee brings row 5 to 0.
    const char *expected[] = {"15000", "18000", "17000", "15000", "7500", "0"};
    for (std::size_t row = 0; row < 6; ++row)
        EXPECT_EQ(out.cell(row, "HouseAmount"), expected[row]) << "row " << row;
    EXPECT_EQ(out.cell(6, "error"), "line 8, HouseMonths: The period of use may only be between 1 and 12 months");
}

TEST(BatchBenefits, TravelAllowanceShowsTheLayoutOfItsMethod)
{
    const BatchOutput out = runBatch("travel-allowance",
        "Car,Accurate record kept,Include Fuel Costs,VehicleValue,Allowance,CloseKm,OpenKm,BusinessKm,FuelOil,Repairs,"
        "Insurance,OtherCosts,WearTear,Lease,StartDate,EndDate\n"
        "\"Sedan, blue\",No,,100000,60000,40000,10000,,,,,,,,,\n"
        "x,No,No,100000,60000,40000,10000,,,,,,,,,\n"
        "x,Yes,,,60000,40000,10000,18000,10000,3000,4000,1000,20000,,,\n"
        "x,No,,100000,60000,40000,10000,,,,,,5000,100,,\n"
        "x,No,,100000,60000,40000,10000,,,,,,,,01/09/2003,31/08/2003\n");
    // Worked: 40 000 − 10 000 = 30 000 km over a full year, under the 32 000 km upper distance, so
    // private is 14 000 and business 16 000. Then 44 535 / 30 000 = 1.4845 rand, which is cut to
    // 148.4 cents. Adding 26.5 and 23.4 gives 198.3 cents, and 16 000 × 1.983 = 31 728, below the
    // 60 000 allowance.
    EXPECT_EQ(out.cell(0, "Days"), "366");
    EXPECT_EQ(out.cell(0, "TaBusinessKm"), "16000");
    EXPECT_EQ(out.cell(0, "TaPrivateKm"), "14000");
    EXPECT_EQ(out.cell(0, "ScaleFixedCost"), "44535");
    EXPECT_EQ(out.cell(0, "FixedCostPerKm"), "148.4");
    EXPECT_EQ(out.cell(0, "ScaleFuelRate"), "26.5");
    EXPECT_EQ(out.cell(0, "ScaleMaintRate"), "23.4");
    EXPECT_EQ(out.cell(0, "TotalCostPerKm"), "198.3");
    EXPECT_EQ(out.cell(0, "TravelDeduction"), "31728");
    EXPECT_EQ(out.cell(0, "TaTotalCosts"), "");
    // With fuel left out the fuel rate is 0, so the total is 148.4 + 23.4 = 171.8 cents, and 16
    // 000 × 1.718 = 27 488.
    EXPECT_EQ(out.cell(1, "ScaleFuelRate"), "0.0");
    EXPECT_EQ(out.cell(1, "TotalCostPerKm"), "171.8");
    EXPECT_EQ(out.cell(1, "TravelDeduction"), "27488");
    // Actual cost: 10 000 + 3 000 + 4 000 + 1 000 + 20 000 = 38 000. Business is 18 000 of 30 000
    // km, or 0.6, giving 22 800, and the other 15 200 is private; the deemed-cost cells stay
    // empty.
    EXPECT_EQ(out.cell(2, "TaTotalCosts"), "38000");
    EXPECT_EQ(out.cell(2, "TaPrivateCosts"), "15200");
    EXPECT_EQ(out.cell(2, "TravelDeduction"), "22800");
    EXPECT_EQ(out.cell(2, "ScaleFixedCost"), "");
    // A row with both a wear and tear amount and a lease amount is refused.
    EXPECT_EQ(out.cell(3, "error"),
        "line 5, Lease: Only one amount for either Wear & Tear or Lease payments will be accepted");
    // An end date before the start date is refused, and the message's range begins at the row's
    // own start date.
    EXPECT_EQ(out.cell(4, "error"),
        "line 6, EndDate: The date entered is not correct please enter a date between 01/09/2003 and 29/02/2004");
    // records[1] is the first data row as written out, so the quoted car name keeps its comma.
    EXPECT_EQ(out.records[1][0], "Sedan, blue");
}

TEST(BatchBenefits, CarComparisonRowsGiveTheKnownTaxes)
{
    const BatchOutput out = runBatch("car-comparison",
        "PresentTaxableIncome,ComparisonCarValue,Method,VehicleValue,Allowance,CloseKm,OpenKm,BusinessKm,FuelOil,"
        "Repairs,Insurance,OtherCosts,WearTear\n"
        "150000,200000,No,100000,60000,40000,10000,,,,,,\n"
        "150000,200000,Yes,100000,60000,40000,10000,18000,10000,3000,4000,1000,20000\n"
        "20000,,,,,,,,,,,,\n"
        "0,200000,,,,,,,,,,,\n");
    // CarTaxable2 for a 200 000 car matches the 96 000 that the company-car test gives as
    // CompCarAmount2 for 12 months.
    EXPECT_EQ(out.cell(0, "PresentTax"), "29700");
    EXPECT_EQ(out.cell(0, "CarTaxable2"), "96000");
    EXPECT_EQ(out.cell(0, "TaxWithCar2"), "65280");
    EXPECT_EQ(out.cell(0, "TaxWithCar1"), "45216");
    EXPECT_EQ(out.cell(0, "TaxWithAllowance"), "39595");
    // Row 1 claims by actual cost with the same costs and distances as the travel allowance test's
    // log-book row, and gives a higher tax with the allowance than row 0's deemed cost.
    EXPECT_EQ(out.cell(1, "TaxWithAllowance"), "42936");
    EXPECT_EQ(out.cell(2, "PresentTax"), "0");
    // A row with no present taxable income is refused, while row 2, with income but no car inputs,
    // still gives its present tax.
    EXPECT_EQ(out.cell(3, "error"), "line 5, PresentTaxableIncome: no present taxable income: nothing is calculated");
}

} // namespace
