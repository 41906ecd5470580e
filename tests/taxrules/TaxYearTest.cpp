/*
 * Checks the tax-year day numbers: the fixed start and end days, the dd/mm/yyyy text form, and
 * which typed strings parseDayNumber accepts. Accepted input must round-trip to the expected date
 * text; refused input must make it return false.
 */
#include "TaxYear.h"

#include <gtest/gtest.h>

using namespace taxrules;

TEST(TaxYear, DayNumbersOfTheYear)
{
    EXPECT_EQ(dayNumberFromDate(QDate(2003, 3, 1)), TaxYearStart);
    EXPECT_EQ(dayNumberFromDate(QDate(2003, 3, 31)), FirstMonthEnd);
    EXPECT_EQ(dayNumberFromDate(QDate(2004, 2, 29)), TaxYearEnd);
    // 30/12/1899 is day 0.
    EXPECT_EQ(dayNumberFromDate(QDate(1899, 12, 30)), 0);
    // March 2003 to February 2004 includes 29 February 2004, hence 366 days.
    EXPECT_EQ(DaysInTaxYear, 366);
    EXPECT_EQ(dayNumberText(TaxYearStart), "01/03/2003");
    EXPECT_EQ(dayNumberText(TaxYearEnd), "29/02/2004");
}

TEST(TaxYear, ParsesDatesAsPeopleTypeThemAndOnlyRealOnes)
{
    const struct
    {
        const char *typed;
        const char *date; // as dd/mm/yyyy, or nullptr: not a date
    } cases[] = {
        {"31/08/2003", "31/08/2003"},
        {"1/3/2003", "01/03/2003"},
        {"30/6/03", "30/06/2003"},
        {"30/06/2003", "30/06/2003"},
        {"30-6-2003", "30/06/2003"},
        {"30.6.2003", "30/06/2003"},
        {" 30.06.03 ", "30/06/2003"},
        {"29/2/04", "29/02/2004"},
        {"31082003", "31/08/2003"},
        {"310803", "31/08/2003"},
        {"2003/08/31", "31/08/2003"},
        {"2003-8-31", "31/08/2003"},
        {"20030831", nullptr}, // 20/03/0831 or 31/08/2003: refused, not guessed
        {"29/02/2003", nullptr},
        {"31/04/2003", nullptr},
        {"00/03/2003", nullptr},
        {"01/13/2003", nullptr},
        {"30/6", nullptr},
        {"30/6/", nullptr},
        {"30-6/2003", nullptr},
        {"30/6/203", nullptr},
        {"3062003", nullptr},
        {"__/__/____", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        int day = -1;
        const bool parsed = parseDayNumber(c.typed, &day);
        EXPECT_EQ(parsed, c.date != nullptr) << c.typed;
        // The text is compared only for an expected date, so a wrongly accepted string is reported
        // once, by the check above.
        if (parsed && c.date) {
            EXPECT_EQ(dayNumberText(day), c.date) << c.typed;
        }
    }
}
