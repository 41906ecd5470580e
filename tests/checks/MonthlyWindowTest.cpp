/*
 * Drives the monthly check window through its whole-rand number edits, its two date edits and
 * Calculate, checking the formatted results and the messages the fixture's recorder captures. A
 * date is entered by typing digits and then committing the edit. A refused date raises one
 * Incorrect Date error, puts focus back on the offending edit and leaves the earlier results on
 * screen. The window opens on March 2003, and the messages give a date range that runs to
 * 29/02/2004.
 */
#include "CheckWindowFixture.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "WidgetDriver.h"
#include "frmMonthly.h"

#include <gtest/gtest.h>

namespace {

class MonthlyWindowTest : public ::testing::Test, public CheckWindowFixture
{
protected:
    MonthlyWindowTest()
    {
        window = new frmMonthly(services);
        showActive(window);
    }
    ~MonthlyWindowTest() override { delete window; }

    NumberEdit *field(const char *name) { return control<NumberEdit>(window, QString::fromLatin1(name)); }
    DateEdit *date(const char *name) { return control<DateEdit>(window, QString::fromLatin1(name)); }
    QString shown(const char *name) { return control<OutputField>(window, QString::fromLatin1(name))->text(); }
    void calculate() { button(window, "cmdCalculate")->click(); }
    // The tests rely on commit to make the window check and take the typed date; the out-of-range
    // test shows this with setText followed by commit.
    void enterDate(const char *name, const char *digits)
    {
        typeInto(date(name), QString::fromLatin1(digits));
        date(name)->commit();
    }

    frmMonthly *window;
};

TEST_F(MonthlyWindowTest, OpensOnMarchWithZerosEverywhere)
{
    EXPECT_EQ(window->windowTitle(), "Monthly");
    EXPECT_EQ(date("dtMStartDate")->text(), "01/03/2003");
    EXPECT_EQ(date("dtMEndDate")->text(), "31/03/2003");
    for (const char *name :
        {"silgEdit9", "silgEdit10", "silgEdit11", "silgEdit12", "silgEdit13", "silgEdit15", "silgEdit16", "silgEdit17"})
        EXPECT_EQ(field(name)->text(), "0") << name;
    // Taxable travel is shown without decimals, unlike the other results.
    EXPECT_EQ(shown("numMTAAns"), "0");
    for (const char *name : {"numMAns", "numMAns1", "numMAns2", "numMAns3"})
        EXPECT_EQ(shown(name), "0.00") << name;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MonthlyWindowTest, TypingAndEnterCalculateTheMonth)
{
    // The shipped settings: 1 % each way, 1 % levy, a limit of 8099.
    typeInto(field("silgEdit9"), "40");
    typeInto(field("silgEdit10"), "10000");
    typeInto(field("silgEdit11"), "3000");
    enterDate("dtMStartDate", "16032003");
    pressEnter(field("silgEdit11"));
    // Results group thousands with a space.
    EXPECT_EQ(shown("numMAns"), "3 767.74");
    // The 10000 salary is above the 8099 limit, so each UIF share is capped at 1 % of 8099, which
    // is 80.99. The levy is 1 % of 10000, which is 100.00.
    EXPECT_EQ(shown("numMAns1"), "80.99");
    EXPECT_EQ(shown("numMAns2"), "80.99");
    EXPECT_EQ(shown("numMAns3"), "100.00");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MonthlyWindowTest, WholeRandInputsTakeNegativeAmounts)
{
    // Whole-rand fields accept a minus sign and pass the negative amount through to values().
    typeInto(field("silgEdit10"), "-5000");
    EXPECT_EQ(field("silgEdit10")->text(), "-5000");
    EXPECT_EQ(window->values().Salary, -5000);
    calculate();
    // A negative salary yields no tax, but UIF is still 1 % of it: -50.00.
    EXPECT_EQ(shown("numMAns"), "0.00");
    EXPECT_EQ(shown("numMAns1"), "-50.00");
}

TEST_F(MonthlyWindowTest, TaxableTravelIsShownToTheEvenRand)
{
    // Each expected text is half the typed amount, rounded half to even. For example, 1001 halves
    // to 500.5 and shows 500, 1003 halves to 501.5 and shows 502, and -1001 halves to -500.5 and
    // shows -500.
    const std::pair<const char *, const char *> cases[]
        = {{"1001", "500"}, {"1003", "502"}, {"99999999", "50 000 000"}, {"-1001", "-500"}};
    for (const auto &[typed, half] : cases) {
        typeInto(field("silgEdit13"), typed);
        calculate();
        EXPECT_EQ(shown("numMTAAns"), half) << typed;
    }
    // The value keeps the unrounded half; only the display rounds it.
    EXPECT_EQ(window->values().TaxableTravelAllowance, -500.5);
}

TEST_F(MonthlyWindowTest, MedicalAidFieldIsResetBelow65AndKeptFrom65)
{
    typeInto(field("silgEdit9"), "64");
    typeInto(field("silgEdit10"), "10000");
    typeInto(field("silgEdit15"), "500");
    calculate();
    // At 64 the 500 typed for medical aid is cleared to 0 on Calculate. At 65 it stays and lowers
    // the result from 1 683.33 to 1 275.00.
    EXPECT_EQ(field("silgEdit15")->text(), "0");
    EXPECT_EQ(shown("numMAns"), "1 683.33");
    typeInto(field("silgEdit9"), "65");
    typeInto(field("silgEdit15"), "500");
    calculate();
    EXPECT_EQ(field("silgEdit15")->text(), "500");
    EXPECT_EQ(shown("numMAns"), "1 275.00");
}

TEST_F(MonthlyWindowTest, RefusedPeriodsShowTheirMessageAndKeepTheResults)
{
    typeInto(field("silgEdit10"), "10000");
    calculate();
    const struct
    {
        const char *start, *end, *text, *focus;
    } cases[] = {
        {"01042003", "05052003", "The Start and End dates entered must be for the same Month", "dtMEndDate"},
        {"20032003", "10032003", "The Start date entered must be before the End date", "dtMStartDate"},
    };
    for (const auto &c : cases) {
        messages.messages.clear();
        // The start is reset to 1 March before each end date, so the new end is checked against a
        // known start; the case's own start is entered last and is what the Calculate refuses.
        enterDate("dtMStartDate", "01032003");
        enterDate("dtMEndDate", c.end);
        enterDate("dtMStartDate", c.start);
        // The salary changes, but no period is accepted, so the results must still be those of the
        // 10000 run.
        typeInto(field("silgEdit10"), "20000");
        calculate();
        ASSERT_EQ(messages.messages.size(), 1u) << c.text;
        EXPECT_EQ(messages.last().icon, MessageIcon::Error);
        EXPECT_EQ(messages.last().title, "Incorrect Date");
        EXPECT_EQ(messages.last().text, c.text);
        // Focus goes to the date the message is about: the end date for a month mismatch, and the
        // start date when the start comes after the end.
        EXPECT_EQ(QApplication::focusWidget(), date(c.focus));
        EXPECT_EQ(shown("numMAns"), "1 683.33");
        EXPECT_EQ(shown("numMAns3"), "100.00");
        typeInto(field("silgEdit10"), "10000");
    }
}

TEST_F(MonthlyWindowTest, OneDayIsAccepted)
{
    // A period that starts and ends on the same day is not refused.
    typeInto(field("silgEdit10"), "1000");
    enterDate("dtMStartDate", "10032003");
    enterDate("dtMEndDate", "10032003");
    calculate();
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(shown("numMAns"), "310.48");
}

TEST_F(MonthlyWindowTest, DatesOutsideTheTaxYearAreRefused)
{
    date("dtMStartDate")->setFocus();
    date("dtMStartDate")->setText("01/02/2003");
    date("dtMStartDate")->commit();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().title, "Incorrect Date");
    EXPECT_EQ(
        messages.last().text, "The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004");
    EXPECT_EQ(QApplication::focusWidget(), date("dtMStartDate"));
    // A refused date puts the edit back on its previous value.
    EXPECT_EQ(date("dtMStartDate")->text(), "01/03/2003");

    enterDate("dtMStartDate", "05032003");
    // Set whole: typing over the old text passes through dates in range.
    date("dtMEndDate")->setFocus();
    date("dtMEndDate")->setText("01/03/2004");
    date("dtMEndDate")->commit();
    ASSERT_EQ(messages.messages.size(), 2u);
    // The lower bound in the message follows the accepted start, 05/03/2003, instead of staying at
    // 01/03/2003.
    EXPECT_EQ(
        messages.last().text, "The date entered is not correct please enter a date between 05/03/2003 and 29/02/2004");
    EXPECT_EQ(QApplication::focusWidget(), date("dtMEndDate"));
    // The refused 01/03/2004 is not taken, so EndDate keeps taxrules::FirstMonthEnd.
    EXPECT_EQ(window->values().EndDate, taxrules::FirstMonthEnd);
}

} // namespace
