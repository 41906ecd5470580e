/*
 * Drives the Weekly window through its named fields and buttons, and checks what it shows and
 * which messages it raises. Each test gets a freshly built, shown window and the fixture's
 * recording message list. Typing goes through typeInto, and a calculation is triggered by clicking
 * cmdCalculate, by Enter in a field or by the settings panel's OK. Checks cover the opening
 * values, the results, the day-count refusal, tidying of amount fields on leaving, and very large
 * inputs.
 */
#include "CheckWindowFixture.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "WidgetDriver.h"
#include "frmWeekly.h"

#include <gtest/gtest.h>

namespace {

class WeeklyWindowTest : public ::testing::Test, public CheckWindowFixture
{
protected:
    WeeklyWindowTest()
    {
        // Built and shown in the constructor so each test starts from the window's opening state;
        // the raw pointer is deleted in the destructor.
        window = new frmWeekly(services);
        showActive(window);
    }
    ~WeeklyWindowTest() override { delete window; }

    NumberEdit *field(const char *name) { return control<NumberEdit>(window, QString::fromLatin1(name)); }
    QString shown(const char *name) { return control<OutputField>(window, QString::fromLatin1(name))->text(); }
    void calculate() { button(window, "cmdCalculate")->click(); }

    frmWeekly *window;
};

TEST_F(WeeklyWindowTest, OpensWithSevenDayWeeksAndZerosEverywhere)
{
    EXPECT_EQ(window->windowTitle(), "Weekly");
    EXPECT_EQ(field("silgEdit21")->text(), "7");
    EXPECT_EQ(field("silgEdit22")->text(), "7");
    for (const char *name : {"sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6"})
        EXPECT_EQ(field(name)->text(), "0.00") << name;
    for (const char *name : {"silgEdit14", "silgEdit18", "silgEdit19", "silgEdit20"})
        EXPECT_EQ(field(name)->text(), "0") << name;
    for (const char *name : {"sidbEdit1", "numMAns1", "numMAns2", "numMAns3"})
        EXPECT_EQ(shown(name), "0.00") << name;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(WeeklyWindowTest, TypingAndEnterCalculateTheWeek)
{
    typeInto(field("silgEdit14"), "40");
    typeInto(field("sidbEdit2"), "2000");
    typeInto(field("silgEdit21"), "5");
    typeInto(field("silgEdit22"), "3");
    pressEnter(field("silgEdit22"));
    EXPECT_EQ(shown("sidbEdit1"), "436.92");
    // The week's ceiling from the shipped limit of 8099 is 1869.
    EXPECT_EQ(shown("numMAns1"), "18.69");
    EXPECT_EQ(shown("numMAns3"), "20.00");
}

TEST_F(WeeklyWindowTest, DayCountsThatMakeNoWeekAreRefused)
{
    typeInto(field("sidbEdit2"), "2000");
    calculate();
    // A valid result is captured first, so each refused case can show that it left sidbEdit1
    // untouched even though the amount was changed to 3000.
    const std::string before = shown("sidbEdit1").toStdString();
    const struct
    {
        const char *normal, *thisWeek, *text;
    } cases[] = {
        {"5", "6", "The number of 'Normal work-week' days must be = to or larger than 'This work-week'."},
        {"5", "0", "The number of 'This work-week' days must be greater than 0."},
        {"0", "0", "The number of 'This work-week' days must be greater than 0."},
    };
    for (const auto &c : cases) {
        messages.messages.clear();
        typeInto(field("silgEdit21"), c.normal);
        typeInto(field("silgEdit22"), c.thisWeek);
        typeInto(field("sidbEdit2"), "3000");
        calculate();
        // Exactly one message per refused pair, because the list is cleared at the top of each
        // pass.
        ASSERT_EQ(messages.messages.size(), 1u) << c.text;
        EXPECT_EQ(messages.last().icon, MessageIcon::Error);
        EXPECT_EQ(messages.last().title, "Incorrect Number of Days");
        EXPECT_EQ(messages.last().text, c.text);
        EXPECT_EQ(QApplication::focusWidget(), button(window, "cmdCalculate"));
        EXPECT_EQ(shown("sidbEdit1").toStdString(), before);
        EXPECT_EQ(shown("numMAns3"), "20.00");
    }
    // Equal counts of 5 and 5 raise no message, so the check refuses only the pairs above.
    messages.messages.clear();
    typeInto(field("silgEdit21"), "5");
    typeInto(field("silgEdit22"), "5");
    calculate();
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(WeeklyWindowTest, SetupOkRecalculatesWithTheDayCountCheck)
{
    typeInto(field("silgEdit21"), "5");
    typeInto(field("silgEdit22"), "6");
    // Opening the settings and pressing OK recalculates, so the refused 5 and 6 raise the same
    // day-count message.
    button(window, "cmdSettings")->click();
    button(window, "cmdSetupOK")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().title, "Incorrect Number of Days");
    EXPECT_EQ(QApplication::focusWidget(), button(window, "cmdCalculate"));
}

TEST_F(WeeklyWindowTest, AmountFieldsAreTidiedOnLeaving)
{
    const std::pair<const char *, const char *> cases[]
        = {{"12.5", "12.50"}, {"7", "7.00"}, {"0.", "0.00"}, {"", "0.00"}};
    for (const char *name : {"sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6"}) {
        for (const auto &[typed, tidied] : cases) {
            NumberEdit *amount = field(name);
            // The field is first given 55 and then emptied with select-all and Backspace, so what
            // gets tidied is the typed text alone, including the empty case.
            typeInto(amount, "55");
            amount->selectAll();
            QTest::keyClick(amount, Qt::Key_Backspace);
            QTest::keyClicks(amount, typed);
            // Moving focus to another field is what triggers the tidy.
            field("silgEdit14")->setFocus();
            EXPECT_EQ(amount->text(), tidied) << name << " " << typed;
            EXPECT_FALSE(amount->hasSelectedText());
        }
    }
}

TEST_F(WeeklyWindowTest, MedicalAidFieldKeepsWhatWasTypedBelow65)
{
    typeInto(field("silgEdit14"), "64");
    typeInto(field("sidbEdit2"), "2000");
    typeInto(field("silgEdit18"), "300");
    typeInto(field("silgEdit21"), "5");
    typeInto(field("silgEdit22"), "5");
    calculate();
    EXPECT_EQ(field("silgEdit18")->text(), "300");
    // At 64 the field keeps showing 300, while the value the window computes with is 0.
    EXPECT_EQ(window->values().MedicalAid, 0);
    EXPECT_EQ(shown("sidbEdit1"), "301.92");
}

TEST_F(WeeklyWindowTest, TheLargestInputsStillShowNumbers)
{
    for (const char *name : {"sidbEdit2", "sidbEdit3", "sidbEdit4", "sidbEdit6"})
        typeInto(field(name), "9999999.99");
    typeInto(field("silgEdit22"), "1");
    calculate();
    for (const char *name : {"sidbEdit1", "numMAns1", "numMAns2", "numMAns3"}) {
        bool isNumber = false;
        // Only checks that each result parses as a number once its grouping blanks are removed,
        // with four inputs at 9999999.99 and one day this week.
        QString(shown(name)).remove(QLatin1Char(' ')).toDouble(&isNumber); // grouped by spaces
        EXPECT_TRUE(isNumber) << name << ": " << shown(name).toStdString();
    }
}

} // namespace
