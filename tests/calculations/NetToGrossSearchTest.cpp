/*
 * Checks the net-to-gross salary search. One pass works out the net for a given whole salary. The
 * counting search and the general search must both land on the first whole salary whose net
 * exceeds the net asked. A stop check is consulted with the pass count during a long search. One
 * set of monthly terms serves as the worked case: pension 10 % from each side, UIF 1 % each capped
 * at 10 000 a month, and a 1 % skills levy.
 */
#include "NetToGrossSearch.h"
#include "FlatNetPackage.h"

#include <gtest/gtest.h>

using namespace salarypackage;

namespace {

NetToGrossTerms monthlyWithPensionAndMedicalAid()
{
    NetToGrossTerms t;
    t.Period = PackagePeriod::Monthly;
    t.Rebate = 5400;
    t.BelongsToFund = true;
    t.EmployeePensionPercent = 10;
    t.EmployerPensionPercent = 10;
    t.EmployeeUIFPercent = 1;
    t.EmployerUIFPercent = 1;
    t.SkillsLevyPercent = 1;
    t.UIFMonthlyLimit = 10000;
    return t;
}

} // namespace

TEST(NetToGrossPass, WorkedMonthlyCaseJustBelowAndAtTheAnswer)
{
    const NetToGrossTerms t = monthlyWithPensionAndMedicalAid();
    // A salary of 14 017 leaves 9 999.945, just below 10 000, so 14 018 is the answer. At 14 018
    // the pension is 10 % of the salary, 1 401.8. UIF is 1 % of the 10 000 cap. The levy is 1 % of
    // the salary less pension, 12 616.2, so 126.16.
    EXPECT_NEAR(netToGrossPass(t, 14017).ComputedNet, 9999.945, 1e-6);
    const NetToGrossPassResult r = netToGrossPass(t, 14018);
    EXPECT_GT(r.ComputedNet, 10000);
    EXPECT_DOUBLE_EQ(r.PensionDeduction, 1401.8);
    EXPECT_DOUBLE_EQ(r.UIFContribution, 100);
    EXPECT_NEAR(r.TaxDeduction, 2515.67, 0.005);
    EXPECT_NEAR(r.SkillsLevy, 126.16, 0.005);
}

TEST(NetToGrossSearch, CountUpFindsTheFirstSalaryAboveTheNet)
{
    struct Case
    {
        const char *name;
        NetToGrossTerms terms;
        double net;
        double salary;
    };
    NetToGrossTerms plain;
    plain.Rebate = 5400;
    NetToGrossTerms annual = monthlyWithPensionAndMedicalAid();
    annual.Period = PackagePeriod::Annual;
    NetToGrossTerms withRA = plain;
    withRA.RAEntered = 500;
    // The plain terms expect 2 001 rather than 2 000: with nothing taken off, a salary of 2 000
    // only equals the net asked, and the search wants the first whole salary above it.
    const Case cases[] = {
        {"no tax, no rates", plain, 2000, 2001},
        {"pension, UIF and levy, monthly", monthlyWithPensionAndMedicalAid(), 10000, 14018},
        {"the same, annual", annual, 120000, 168206},
        {"RA limited by 15 % below 3 334", withRA, 5000, 5440},
        {"RA at limit A", withRA, 1000, 1001},
    };
    for (const Case &c : cases) {
        const NetToGrossSearchResult r = countUpNetToGross(c.terms, c.net);
        EXPECT_TRUE(r.Found) << c.name;
        EXPECT_EQ(r.Pass.BasicSalary, c.salary) << c.name;
        EXPECT_EQ(searchNetToGross(c.terms, c.net).Pass.BasicSalary, c.salary) << c.name;
    }
}

TEST(NetToGrossSearch, AStopCheckEndsALongSearchWithoutAnAnswer)
{
    double lastAsked = 0;
    int questions = 0;
    // The stop check receives the passes made so far, rising at each call. Returning true once it
    // reaches a million must end the search within another hundred thousand passes, with Stopped
    // set and Found not set.
    const NetToGrossSearchResult r
        = searchNetToGrossUntil(flatNetDecidedByRoundings(), flatNetRequirement, [&](double passes) {
              EXPECT_GT(passes, lastAsked);
              lastAsked = passes;
              ++questions;
              return passes >= 1000000;
          });
    EXPECT_TRUE(r.Stopped);
    EXPECT_FALSE(r.Found);
    EXPECT_GE(lastAsked, 1000000);
    EXPECT_LT(lastAsked, 1100000);
    EXPECT_GT(questions, 1);
}

TEST(NetToGrossSearch, AStopCheckThatNeverStopsChangesNothing)
{
    const NetToGrossTerms quick = monthlyWithPensionAndMedicalAid();
    bool asked = false;
    const NetToGrossSearchResult r = searchNetToGrossUntil(quick, 10000, [&](double) {
        asked = true;
        return false;
    });
    EXPECT_FALSE(asked); // a search of a few dozen passes never asks
    EXPECT_FALSE(r.Stopped);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Pass.BasicSalary, 14018);
}
