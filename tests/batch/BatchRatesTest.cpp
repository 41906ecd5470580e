/*
 * Checks the --rates option of the batch runner. runWithRates wraps a named calculator with
 * withRateColumns, runs it over CSV text and reads the output back into records, so that a cell
 * can be looked up by row and column name. The first test compares the added columns with figures
 * worked out directly through the rates library for the same inputs and settings, and checks that
 * a refused row gets an error but no rates. The second checks that the command-line parser takes
 * --rates for a check but refuses it for company-car with a message naming it.
 */
#include "BatchCommand.h"
#include "BatchTestSupport.h"
#include "IncomeTaxScale.h"
#include "MonthlyCheckCalculation.h"
#include "PayRates.h"
#include "RateColumns.h"
#include "ShownFigure.h"

#include <gtest/gtest.h>

namespace {

BatchOutput runWithRates(const std::string &name, const std::string &input, const StoredSettings &settings = {})
{
    BatchOutput output;
    const std::unique_ptr<CalculatorAdapter> calculator = withRateColumns(makeCalculator(name));
    // The text is written first and then parsed, so the test sees the output exactly as a reader
    // of the CSV would.
    output.result = runBatchOnText(*calculator, input, &output.text, settings);
    StringSource source(output.text);
    CsvReader reader(source);
    // Records are collected only while next reports a whole record, so a malformed tail would show
    // as too few records in the size checks below.
    while (reader.next() == CsvReader::Status::Record)
        output.records.emplace_back(reader.fields().begin(), reader.fields().end());
    return output;
}

std::string percentCell(double percent)
{
    // Two decimals, e.g. 18 gives "18.00", which is how the expected rates are compared with the
    // cells.
    return formatFixed(percent, 2).toStdString();
}

} // namespace

// --rates adds the rates after the results, worked as the windows work them:
// the row's calculation and the same one R 100 above it.
TEST(BatchRates, RateColumnsFollowTheResultsOfEveryCheckAndPackage)
{
    // Employee UIF 1%, employer UIF 1%, skills levy 1% and a UIF monthly limit of 8099; a salary
    // of 6000 and one R 100 above it both stay under the limit, so the marginal UIF rate is the
    // full 1.00.
    const StoredSettings settings = storedSettings(1, 1, 1, 8099);

    MonthlyCheckValues monthly;
    monthly.EmployeeAge = 40;
    monthly.Salary = 6000;
    const rates::PayRates expected = rates::payRatesAtCase(rates::payModelOf(monthly, settings.values));
    const BatchOutput out = runWithRates("monthly", "EmployeeAge,Salary\n40,6000\n", settings);
    ASSERT_EQ(out.records.size(), 2u) << out.text;
    const std::vector<std::string> &header = out.records[0];
    // The last seven header cells: the six rate columns, then error, which stays last.
    const std::vector<std::string> tail(header.end() - 7, header.end());
    EXPECT_EQ(tail,
        (std::vector<std::string> {"MarginalTaxRate", "MarginalUIFRate", "MarginalLevyRate", "MarginalTakeHomeRate",
            "MarginalCostRate", "AverageTaxRate", "error"}));
    EXPECT_EQ(out.cell(0, "MarginalTaxRate"), percentCell(expected.marginalPercent(rates::Figure::Tax)));
    EXPECT_EQ(out.cell(0, "MarginalUIFRate"), "1.00");
    EXPECT_EQ(out.cell(0, "MarginalTakeHomeRate"), percentCell(expected.marginalPercent(rates::Figure::TakeHome)));
    EXPECT_EQ(out.cell(0, "AverageTaxRate"), percentCell(expected.averagePercent()));

    // The Annual check works out no UIF or levy: those rates stay empty.
    const BatchOutput annual = runWithRates("annual", "Salary\n185000\n");
    EXPECT_EQ(annual.cell(0, "MarginalUIFRate"), "");
    EXPECT_EQ(annual.cell(0, "MarginalTaxRate"), percentCell(taxrules::incomeTaxBracketFor(185000).ratePercent));

    // Every package direction and period, and a refused row without rates.
    for (const char *name :
        {"net-to-gross-monthly", "net-to-gross-annual", "gross-to-net-monthly", "gross-to-net-annual"}) {
        SCOPED_TRACE(name);
        // The second data row asks for a net salary of 0, which each package refuses: that row
        // must carry an error and no rate, while the first has both a cost rate and no error.
        const BatchOutput package = runWithRates(name, "EmployeeAge,NetSalaryRequired\n40,20000\n40,0\n", settings);
        ASSERT_EQ(package.records.size(), 3u) << package.text;
        EXPECT_NE(package.cell(0, "MarginalCostRate"), "");
        EXPECT_EQ(package.cell(0, "error"), "");
        EXPECT_EQ(package.cell(1, "MarginalTaxRate"), "");
        EXPECT_NE(package.cell(1, "error"), "");
    }
}

TEST(BatchRates, CommandLineTakesRatesForChecksAndPackagesOnly)
{
    BatchCommand command;
    std::string error;
    ASSERT_TRUE(parseBatchCommand({"weekly", "in.csv", "--rates"}, &command, &error)) << error;
    EXPECT_TRUE(command.rates);
    BatchCommand car;
    EXPECT_FALSE(parseBatchCommand({"company-car", "in.csv", "--rates"}, &car, &error));
    EXPECT_EQ(error, "--rates works with the four checks and the four salary packages, not with company-car");
    EXPECT_NE(batchUsageText().find("--rates"), std::string::npos);
}
