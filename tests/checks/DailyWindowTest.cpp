/*
 * Drives the daily check window the way a user would: it types into the number edits, presses
 * Enter or clicks Calculate, and moves focus, then reads the output fields and the messages the
 * fixture recorded. Each test gets a fresh window, which the constructor creates and shows active
 * and the destructor deletes.
 */
#include "CheckWindowFixture.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "WidgetDriver.h"
#include "frmDaily.h"

#include <gtest/gtest.h>

namespace {

class DailyWindowTest : public ::testing::Test, public CheckWindowFixture
{
protected:
    DailyWindowTest()
    {
        window = new frmDaily(services);
        showActive(window);
    }
    ~DailyWindowTest() override { delete window; }

    NumberEdit *field(const char *name) { return control<NumberEdit>(window, QString::fromLatin1(name)); }
    QString shown(const char *name) { return control<OutputField>(window, QString::fromLatin1(name))->text(); }

    frmDaily *window;
};

TEST_F(DailyWindowTest, OpensWithZerosEverywhere)
{
    EXPECT_EQ(window->windowTitle(), "Daily");
    // The amount fields start at two decimals and the whole-number fields at a bare 0.
    for (const char *name : {"sidbEdit1", "sidbEdit3", "sidbEdit4", "sidbEdit6"})
        EXPECT_EQ(field(name)->text(), "0.00") << name;
    for (const char *name : {"silgEdit23", "silgEdit24", "silgEdit25", "silgEdit26"})
        EXPECT_EQ(field(name)->text(), "0") << name;
    for (const char *name : {"sidbEdit2", "numMAns1", "numMAns2", "numMAns3"})
        EXPECT_EQ(shown(name), "0.00") << name;
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DailyWindowTest, TypingAndEnterCalculateTheDay)
{
    typeInto(field("silgEdit23"), "40");
    typeInto(field("sidbEdit1"), "500");
    typeInto(field("silgEdit25"), "100");
    pressEnter(field("silgEdit25"));
    // 400 a day after the pension: (21200 - 5400) / 261.
    EXPECT_EQ(shown("sidbEdit2"), "60.54");
    // The day's ceiling from the shipped limit of 8099 is 485.94.
    EXPECT_EQ(shown("numMAns1"), "4.86");
    // Both UIF shares are 4.86, which is 1 % of the 485.94 ceiling, because the 500 salary is
    // above that ceiling.
    EXPECT_EQ(shown("numMAns2"), "4.86");
    // The levy of 4.00 is 1 % of the 400 that is left after the 100 pension.
    EXPECT_EQ(shown("numMAns3"), "4.00");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DailyWindowTest, MedicalAidFieldKeepsWhatWasTypedBelow65)
{
    typeInto(field("sidbEdit1"), "400");
    typeInto(field("silgEdit24"), "20");
    typeInto(field("silgEdit23"), "64");
    button(window, "cmdCalculate")->click();
    // At 64 the 20 typed in silgEdit24 stays in the field but changes nothing: a 400 salary gives
    // the same 60.54 as the first test's 500 less its 100 pension.
    EXPECT_EQ(field("silgEdit24")->text(), "20");
    EXPECT_EQ(shown("sidbEdit2"), "60.54");
    typeInto(field("silgEdit23"), "65");
    typeInto(field("silgEdit24"), "20");
    button(window, "cmdCalculate")->click();
    // From 65 the same 20 is used, and the result drops to 43.66.
    EXPECT_EQ(shown("sidbEdit2"), "43.66");
}

TEST_F(DailyWindowTest, AmountFieldsAreTidiedOnLeaving)
{
    for (const char *name : {"sidbEdit1", "sidbEdit3", "sidbEdit4", "sidbEdit6"}) {
        NumberEdit *amount = field(name);
        typeInto(amount, "3.5");
        // Moving focus away is what reformats the amount, so 3.5 becomes 3.50.
        field("silgEdit23")->setFocus();
        EXPECT_EQ(amount->text(), "3.50") << name;
    }
}

} // namespace
