/*
 * Checks the income-tax scale three ways: parameterised incomes through Module1::CalcIncomeTax,
 * direct calls to the taxrules scale and rebate functions, and the bracket description. The
 * bracket test also checks that fixedAmount plus rate on the amount above lowerEdge gives back
 * incomeTaxBeforeRebates. Module1's reset is checked to clear only the computed tax.
 */
#include "IncomeTaxScale.h"
#include "Module1.h"

#include <gtest/gtest.h>

namespace {

struct ScaleCase
{
    double income;
    double tax;
};

class IncomeTaxScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

// Worked case: 70 001 lies in the second band, 12 600 + 1 × 25/100 = 12 600.25; −1 000 is taxed at
// 18 % to −180, so negative incomes give negative tax.
TEST_P(IncomeTaxScaleTest, TaxBeforeRebates)
{
    const ScaleCase c = GetParam();
    Module1 module;
    module.AnnualTaxableIncome = c.income;
    module.CalcIncomeTax();
    EXPECT_DOUBLE_EQ(module.AnnualTax, c.tax) << "income " << c.income;
    // CalcIncomeTax must leave its input untouched.
    EXPECT_DOUBLE_EQ(module.AnnualTaxableIncome, c.income);
}

// Each edge belongs to the band below it, and the scale is continuous there.
INSTANTIATE_TEST_SUITE_P(Bands, IncomeTaxScaleTest,
    ::testing::Values(ScaleCase {-1000, -180}, ScaleCase {0, 0}, ScaleCase {30000, 5400}, ScaleCase {60000, 10800},
        ScaleCase {70000, 12600}, ScaleCase {70001, 12600.25}, ScaleCase {110000, 22600}, ScaleCase {110001, 22600.30},
        ScaleCase {120000, 25600}, ScaleCase {140000, 31600}, ScaleCase {140001, 31600.35}, ScaleCase {180000, 45600},
        ScaleCase {180001, 45600.38}, ScaleCase {255000, 74100}, ScaleCase {255001, 74100.40},
        ScaleCase {300000, 92100}, ScaleCase {1234.56, 1234.56 * 18 / 100}));

TEST(IncomeTaxScale, KeepsFractionsOfACent)
{
    // EXPECT_EQ, not a near match: the tax keeps the fraction of a cent and is not rounded.
    EXPECT_EQ(taxrules::incomeTaxBeforeRebates(70000.01), 12600 + (70000.01 - 70000) * 25 / 100);
}

TEST(Rebates, ByAge)
{
    EXPECT_EQ(taxrules::rebateForAge(0), 5400);
    EXPECT_EQ(taxrules::rebateForAge(64), 5400);
    EXPECT_EQ(taxrules::rebateForAge(65), 8500);
    EXPECT_EQ(taxrules::rebateForAge(999), 8500);
    // 10 800 tax on 60 000 less the 8 500 rebate from age 65 leaves 2 300.
    EXPECT_EQ(taxrules::incomeTaxBeforeRebates(60000) - taxrules::rebateForAge(65), 2300);
}

TEST(Module1Test, SecondCallOverwritesAndResetClearsOnlyTheTax)
{
    Module1 module;
    module.AnnualTaxableIncome = 120000;
    module.CalcIncomeTax();
    module.AnnualTaxableIncome = 60000;
    module.CalcIncomeTax();
    // The second call replaces the first result (25 600) rather than adding to it.
    EXPECT_EQ(module.AnnualTax, 10800);
    module.PrintDestination = 1;
    module.PrintDbPath = "/x/Dideroru.mdb";
    // Only the tax is cleared; the income and both print settings survive the reset.
    module.ResetSessionData();
    EXPECT_EQ(module.AnnualTax, 0);
    EXPECT_EQ(module.AnnualTaxableIncome, 60000);
    EXPECT_EQ(module.PrintDestination, 1);
    EXPECT_EQ(module.PrintDbPath, "/x/Dideroru.mdb");
}

} // namespace

// The bracket a reader is shown is the one the tax was worked in: at an
// edge the income still belongs to the lower bracket.
TEST(IncomeTaxBracketText, NamesTheBracketTheTaxUses)
{
    const struct
    {
        double income;
        const char *text;
    } cases[] = {
        {0, "bracket R 0 – R 70 000: R 0 + 18 % of the excess"},
        {70000, "bracket R 0 – R 70 000: R 0 + 18 % of the excess"},
        {70000.01, "bracket R 70 000 – R 110 000: R 12 600 + 25 % of the excess"},
        {180000, "bracket R 140 000 – R 180 000: R 31 600 + 35 % of the excess"},
        {1000000, "bracket above R 255 000: R 74 100 + 40 % of the excess"},
    };
    for (const auto &c : cases) {
        const taxrules::IncomeTaxBracket bracket = taxrules::incomeTaxBracketFor(c.income);
        EXPECT_EQ(taxrules::describeIncomeTaxBracket(bracket).toStdString(), c.text) << c.income;
        // For 180 000 the bracket starts at 140 000: 31 600 + 40 000 × 35/100 = 45 600, the same
        // figure the scale gives.
        EXPECT_EQ(bracket.fixedAmount + (c.income - bracket.lowerEdge) * bracket.ratePercent / 100,
            taxrules::incomeTaxBeforeRebates(c.income))
            << c.income;
    }
}
