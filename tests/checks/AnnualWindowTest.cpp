/*
 * Tests frmAnnual on its own, with no report or print store: its defaults, calculation by Enter or
 * Calculate, and how the start and end dates are parsed, refused and kept in order. The fixture
 * gives AppServices only a Module1 and a recording message service. Refusals are checked through
 * the recorded message, the field's text afterwards and which widget has focus. shown reads the
 * text of the output field numAns(index).
 */
#include "DateEdit.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "RecordingMessageService.h"
#include "WidgetDriver.h"
#include "frmAnnual.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AnnualWindowTest : public ::testing::Test
{
protected:
    AnnualWindowTest()
    {
        services.module = &module;
        services.messages = &messages;
        window = new frmAnnual(services);
        showActive(window);
    }
    ~AnnualWindowTest() override { delete window; }

    QString shown(int index) { return control<OutputField>(window, QStringLiteral("numAns(%1)").arg(index))->text(); }

    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    frmAnnual *window;
};

TEST_F(AnnualWindowTest, OpensWithDefaultsAndZeroResults)
{
    EXPECT_EQ(window->windowTitle(), "Annual");
    // The defaults span the tax year, 01/03/2003 to 29/02/2004.
    EXPECT_EQ(control<DateEdit>(window, "dtStartDate")->text(), "01/03/2003");
    EXPECT_EQ(control<DateEdit>(window, "dtEndDate")->text(), "29/02/2004");
    EXPECT_EQ(control<NumberEdit>(window, "silgEdit1")->text(), "0");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(shown(i), "0.00");
    EXPECT_EQ(control<QPushButton>(window, "cmdCalculate")->text(), "&Calculate");
    EXPECT_TRUE(control<QPushButton>(window, "cmdPrint"));
}

TEST_F(AnnualWindowTest, TypingAndEnterCalculate)
{
    typeInto(control<NumberEdit>(window, "silgEdit1"), "40");
    typeInto(control<NumberEdit>(window, "silgEdit2"), "50000");
    typeInto(control<NumberEdit>(window, "silgEdit4"), "10000");
    DateEdit *end = control<DateEdit>(window, "dtEndDate");
    typeInto(end, "31082003");
    // Enter in a date field runs Calculate.
    pressEnter(end);
    EXPECT_EQ(shown(0), "2 714.75");
    EXPECT_EQ(shown(1), "7 107.10");
    // The two shown parts add to 9 821.85, so the total is not the sum of the rounded figures
    // shown above it.
    EXPECT_EQ(shown(2), "9 821.86");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AnnualWindowTest, DatesSetWithoutTheKeyboardAreTakenAndStillKeptInOrder)
{
    // setText bypasses typing, yet Calculate still takes the values and checks the dates.
    control<NumberEdit>(window, "silgEdit1")->setText("40");
    control<NumberEdit>(window, "silgEdit2")->setText("10000");
    control<DateEdit>(window, "dtEndDate")->setText("31/03/2003");
    control<QPushButton>(window, "cmdCalculate")->click();
    EXPECT_EQ(shown(2), "1 661.75");
    // A start date after the end date is refused on Calculate, the start goes back to TaxYearStart
    // and the earlier results stay.
    control<DateEdit>(window, "dtStartDate")->setText("01/04/2003"); // after the end date
    control<QPushButton>(window, "cmdCalculate")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().title, "Incorrect Date");
    EXPECT_EQ(window->values().StartDate, taxrules::TaxYearStart);
    EXPECT_EQ(shown(2), "1 661.75");
}

TEST_F(AnnualWindowTest, MedicalAidFieldKeepsWhatWasTyped)
{
    typeInto(control<NumberEdit>(window, "silgEdit1"), "64");
    typeInto(control<NumberEdit>(window, "silgEdit2"), "60000");
    typeInto(control<NumberEdit>(window, "silgEdit5"), "3000");
    control<QPushButton>(window, "cmdCalculate")->click();
    // Past 65 the field still shows the typed 3000, but the held medical aid stays 0.
    typeInto(control<NumberEdit>(window, "silgEdit1"), "66");
    control<QPushButton>(window, "cmdCalculate")->click();
    EXPECT_EQ(control<NumberEdit>(window, "silgEdit5")->text(), "3000");
    EXPECT_EQ(shown(2), "2 300.00"); // the held medical aid is still 0
}

TEST_F(AnnualWindowTest, StartDateAfterEndDateIsRefused)
{
    DateEdit *start = control<DateEdit>(window, "dtStartDate");
    DateEdit *end = control<DateEdit>(window, "dtEndDate");
    typeInto(end, "31082003");
    pressEnter(end);
    typeInto(start, "01092003");
    pressEnter(start);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, "Incorrect Date");
    EXPECT_EQ(
        messages.last().text, "The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004");
    // The refused start date is put back to the default and keeps focus for another try.
    EXPECT_EQ(start->text(), "01/03/2003");
    EXPECT_EQ(QApplication::focusWidget(), start);
}

TEST_F(AnnualWindowTest, EndDateBeforeStartDateNamesTheStartDate)
{
    DateEdit *start = control<DateEdit>(window, "dtStartDate");
    DateEdit *end = control<DateEdit>(window, "dtEndDate");
    typeInto(start, "01062003");
    pressEnter(start);
    typeInto(end, "31052003");
    pressEnter(end);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(
        messages.last().text, "The date entered is not correct please enter a date between 01/06/2003 and 29/02/2004");
    EXPECT_EQ(end->text(), "29/02/2004");
    EXPECT_EQ(QApplication::focusWidget(), end);
    // The refused end date goes back to TaxYearEnd, not to its previous value.
    EXPECT_EQ(window->values().EndDate, taxrules::TaxYearEnd);
}

TEST_F(AnnualWindowTest, DatesAreTakenAsPeopleTypeThemAndEachRefusalSaysWhy)
{
    const struct
    {
        const char *field;
        const char *typed;
        const char *shown; // what the field shows afterwards
        const char *message; // nullptr: taken; else the exact text, or the not-a-date text
    } cases[] = {
        {"dtStartDate", "30/6/03", "30/06/2003", nullptr},
        {"dtStartDate", "1-7-2003", "01/07/2003", nullptr},
        {"dtStartDate", "2.7.2003", "02/07/2003", nullptr},
        {"dtEndDate", "30/09/2003", "30/09/2003", nullptr},
        {"dtStartDate", "31/04/2003", "02/07/2003",
            "\"31/04/2003\" is not a date in the form dd/mm/yyyy. Please enter a date such as 30/06/2003."},
        {"dtEndDate", "30/6", "30/09/2003",
            "\"30/6\" is not a date in the form dd/mm/yyyy. Please enter a date such as 30/06/2003."},
        {"dtStartDate", "28/02/2003", "02/07/2003",
            "The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004"},
        {"dtEndDate", "1/7/03", "30/09/2003",
            "The date entered is not correct please enter a date between 02/07/2003 and 29/02/2004"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        DateEdit *field = control<DateEdit>(window, QString::fromLatin1(c.field));
        messages.messages.clear();
        typeInto(field, c.typed);
        pressEnter(field);
        EXPECT_EQ(field->text(), c.shown);
        // The field's value turned back into text must match what it shows.
        EXPECT_EQ(taxrules::dayNumberText(field->value()), c.shown);
        if (!c.message) {
            EXPECT_TRUE(messages.messages.empty());
            continue;
        }
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.last().icon, MessageIcon::Error);
        EXPECT_EQ(messages.last().title, "Incorrect Date");
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // From 01/03/2003, March, April, May and June add 122 days to reach 01/07, so 02/07 is +123;
    // July and August add 62 more, reaching 01/09 at +184, and 30/09 is +213.
    EXPECT_EQ(window->values().StartDate, taxrules::TaxYearStart + 123); // 02/07/2003
    EXPECT_EQ(window->values().EndDate, taxrules::TaxYearStart + 213); // 30/09/2003
}

} // namespace
