#include "TaxYear.h"

#include <gtest/gtest.h>

using namespace taxrules;

TEST(TaxYear, DayNumbersOfTheYear)
{
    EXPECT_EQ(dayNumberFromDate(QDate(2003, 3, 1)), TaxYearStart);
    EXPECT_EQ(dayNumberFromDate(QDate(2003, 3, 31)), FirstMonthEnd);
    EXPECT_EQ(dayNumberFromDate(QDate(2004, 2, 29)), TaxYearEnd);
    EXPECT_EQ(dayNumberFromDate(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DaysInTaxYear, 366);
    EXPECT_EQ(dayNumberText(TaxYearStart), "01/03/2003");
    EXPECT_EQ(dayNumberText(TaxYearEnd), "29/02/2004");
}

TEST(TaxYear, ParsesOnlyRealDates)
{
    int day = -1;
    EXPECT_TRUE(parseDayNumber("31/08/2003", &day));
    EXPECT_EQ(day, TaxYearStart + 183);
    EXPECT_TRUE(parseDayNumber("1/3/2003", &day));
    EXPECT_EQ(day, TaxYearStart);
    for (const char *bad : {"29/02/2003", "31/04/2003", "00/03/2003", "__/__/____", "", "1-3-2003", "01/13/2003"})
        EXPECT_FALSE(parseDayNumber(bad, &day)) << bad;
}
