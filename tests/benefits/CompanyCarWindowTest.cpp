/*
 * Tests the company car window on a module of its own, reopening it with open() where a test needs
 * a fresh window. Typed values go straight into the module, and Calculate fills the two output
 * fields with whole-rand amounts using a space as the thousands separator. The window tracks the
 * focused field in CurrentField and that field's value on arrival in FieldEntryValue; Escape uses
 * the arrival value to put the field back. Each pair of check boxes keeps exactly one box ticked,
 * and the period field refuses values above 12 with a message.
 */
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "RecordingMessageService.h"
#include "WidgetDriver.h"
#include "frmCompCar.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The company car window on a Module1 of the test's own, as the run's
// shared values.
class CompanyCarWindowTest : public ::testing::Test
{
protected:
    CompanyCarWindowTest()
    {
        // The services point at this test's module and recorder before the reset and before
        // open(), so the window is built on them.
        services.module = &module;
        services.messages = &messages;
        module.ResetSessionData();
        open();
    }
    ~CompanyCarWindowTest() override { delete window; }

    void open()
    {
        delete window;
        window = new frmCompCar(services);
        showActive(window);
    }

    template <typename T> T *find(const char *name) { return control<T>(window, QString::fromLatin1(name)); }
    QString shown(const char *name) { return find<OutputField>(name)->text(); }

    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    frmCompCar *window = nullptr;
};

TEST_F(CompanyCarWindowTest, OpensWithTheDefaultsAndItsCaptions)
{
    EXPECT_EQ(window->windowTitle(), "Company Motor Vehicle");
    EXPECT_EQ(find<NumberEdit>("silgEdit1")->text(), "0");
    EXPECT_EQ(find<NumberEdit>("silgEdit3")->text(), "0");
    const std::pair<const char *, const char *> boxes[]
        = {{"Check1", "&Employer"}, {"Check2", "E&mployee"}, {"Check3", "Emp&loyer"}, {"Check4", "Emplo&yee"}};
    for (const auto &[name, caption] : boxes)
        EXPECT_EQ(find<QCheckBox>(name)->text(), caption) << name;
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check3")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check4")->isChecked());
    EXPECT_EQ(shown("sidbEdit1(0)"), "0");
    EXPECT_EQ(shown("sidbEdit1(1)"), "0");
    EXPECT_EQ(find<QPushButton>("cmdOk")->text(), "&OK");
    EXPECT_EQ(find<QPushButton>("cmdCalculate")->text(), "&Calculate");
    EXPECT_EQ(find<QPushButton>("cmdPrint")->text(), "&Print");
    EXPECT_TRUE(find<QLineEdit>("Text1")->isReadOnly());
    // The window opens with focus on the car value field.
    EXPECT_EQ(QApplication::focusWidget(), find<NumberEdit>("silgEdit1"));
    QStringList captions;
    // Only labels visible within the window are collected, so hidden captions cannot satisfy the
    // checks.
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window))
            captions << label->text();
    for (const char *caption : {"Car value", "Fuel costs (Paid by)", "Maintenance (Paid by)", "Period of use", "months",
             "The taxable amount is", "and for the second car"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
}

TEST_F(CompanyCarWindowTest, CalculateShowsWholeRandForEachWayOfPaying)
{
    const struct
    {
        const char *fuel;
        const char *maintenance;
        const char *first;
        const char *second;
    } cases[] = {
        {"Check1", "Check3", "43 200", "96 000"},
        {"Check2", "Check3", "41 760", "94 560"},
        {"Check2", "Check4", "40 740", "93 540"},
        {"Check1", "Check4", "42 180", "94 980"},
    };
    typeInto(find<NumberEdit>("silgEdit1"), "200000");
    typeInto(find<NumberEdit>("silgEdit3"), "12");
    EXPECT_EQ(module.CompCarValue, 200000);
    EXPECT_EQ(module.CompCarMonths, 12);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.fuel) + " " + c.maintenance);
        find<QCheckBox>(c.fuel)->setChecked(true);
        find<QCheckBox>(c.maintenance)->setChecked(true);
        find<QPushButton>("cmdCalculate")->click();
        EXPECT_EQ(shown("sidbEdit1(0)"), c.first);
        EXPECT_EQ(shown("sidbEdit1(1)"), c.second);
    }
}

TEST_F(CompanyCarWindowTest, NoFloorAtZero)
{
    find<QCheckBox>("Check2")->click();
    typeInto(find<NumberEdit>("silgEdit3"), "3");
    find<QPushButton>("cmdCalculate")->click();
    // A car value of 0 with the employee paying for fuel gives a negative amount, which is shown
    // with its minus sign rather than raised to zero.
    EXPECT_EQ(shown("sidbEdit1(0)"), "-360");
    EXPECT_EQ(shown("sidbEdit1(1)"), "-360");
}

TEST_F(CompanyCarWindowTest, EachPairKeepsExactlyOneBoxTickedWithoutRecalculating)
{
    typeInto(find<NumberEdit>("silgEdit1"), "200000");
    typeInto(find<NumberEdit>("silgEdit3"), "12");
    find<QPushButton>("cmdCalculate")->click();
    const struct
    {
        const char *clicked;
        bool first;
        double fuel;
        double maintenance;
    } steps[] = {
        {"Check2", false, 2, 1}, // ticking the second clears the first
        {"Check2", true, 1, 1}, // clearing the second ticks the first
        {"Check1", false, 2, 1}, // clearing the first ticks the second
        {"Check4", true, 2, 2},
        {"Check3", true, 2, 1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.clicked);
        find<QCheckBox>(step.clicked)->click();
        EXPECT_NE(find<QCheckBox>("Check1")->isChecked(), find<QCheckBox>("Check2")->isChecked());
        EXPECT_NE(find<QCheckBox>("Check3")->isChecked(), find<QCheckBox>("Check4")->isChecked());
        EXPECT_EQ(module.CompCarFuelPaidBy, step.fuel);
        EXPECT_EQ(module.CompCarMaintPaidBy, step.maintenance);
        EXPECT_EQ(shown("sidbEdit1(0)"), "43 200");
    }
}

TEST_F(CompanyCarWindowTest, EnterFromAnyFieldCalculatesAndGoesToOk)
{
    typeInto(find<NumberEdit>("silgEdit1"), "200000");
    typeInto(find<NumberEdit>("silgEdit3"), "12");
    // Enter in a number field calculates, moves focus to OK and leaves CurrentField at 0.
    pressEnter(find<NumberEdit>("silgEdit3"));
    EXPECT_EQ(shown("sidbEdit1(0)"), "43 200");
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("cmdOk"));
    EXPECT_EQ(window->CurrentField, 0);

    find<QCheckBox>("Check2")->setFocus();
    find<QCheckBox>("Check2")->click();
    // Enter on a check box does the same, using the box just clicked.
    pressEnter(find<QCheckBox>("Check2"));
    EXPECT_EQ(shown("sidbEdit1(0)"), "41 760");
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("cmdOk"));
}

TEST_F(CompanyCarWindowTest, FocusRecordsTheCurrentFieldAndItsEntryValue)
{
    auto *value = find<NumberEdit>("silgEdit1");
    auto *period = find<NumberEdit>("silgEdit3");
    typeInto(value, "150000");
    typeInto(period, "6");
    // silgEdit3 counts as field 3; it held 0 when focus reached it, so FieldEntryValue is 0.
    EXPECT_EQ(window->CurrentField, 3);
    EXPECT_EQ(window->FieldEntryValue, 0);
    value->setFocus();
    EXPECT_EQ(window->CurrentField, 1);
    EXPECT_EQ(window->FieldEntryValue, 150000);
    // A button taking focus leaves CurrentField unchanged, while a check box sets it to 0.
    find<QPushButton>("cmdPrint")->setFocus(); // leaves it as it was
    EXPECT_EQ(window->CurrentField, 1);
    find<QCheckBox>("Check3")->setFocus();
    EXPECT_EQ(window->CurrentField, 0);
    period->setFocus();
    find<QPushButton>("cmdCalculate")->setFocus();
    EXPECT_EQ(window->CurrentField, 0);
}

TEST_F(CompanyCarWindowTest, EscapePutsBackTheValueTheFieldHadOnArrival)
{
    // Values placed in the module before reopening become what each field holds when focus first
    // reaches it.
    module.CompCarValue = 200000;
    module.CompCarMonths = 10;
    open();
    const struct
    {
        const char *field;
        const char *typed;
        double Module1::*held;
        const char *restored;
    } cases[] = {
        {"silgEdit1", "5", &Module1::CompCarValue, "200000"},
        {"silgEdit3", "4", &Module1::CompCarMonths, "10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        auto *field = find<NumberEdit>(c.field);
        typeInto(field, c.typed);
        EXPECT_EQ(module.*c.held, QString::fromLatin1(c.typed).toDouble());
        // Escape puts back both the field text and the module value from arrival, and focus stays
        // in the field.
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_EQ(field->text(), c.restored);
        EXPECT_EQ(module.*c.held, QString::fromLatin1(c.restored).toDouble());
        EXPECT_EQ(QApplication::focusWidget(), field);
    }

    // After a check box nothing is put back.
    typeInto(find<NumberEdit>("silgEdit1"), "7");
    find<QCheckBox>("Check1")->setFocus();
    // CurrentField is 0 after a check box gets focus, so Escape there changes no number field.
    QTest::keyClick(find<QCheckBox>("Check1"), Qt::Key_Escape);
    EXPECT_EQ(find<NumberEdit>("silgEdit1")->text(), "7");
    EXPECT_EQ(QApplication::focusWidget(), find<QCheckBox>("Check1"));
}

TEST_F(CompanyCarWindowTest, APeriodAboveTwelveIsRefusedWithTheMessage)
{
    auto *period = find<NumberEdit>("silgEdit3");
    typeInto(period, "12");
    find<NumberEdit>("silgEdit1")->setFocus();
    // 13 over the 12: the 1 is taken, the 3 refused.
    typeInto(period, "13");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, "Incorrect period of use!");
    EXPECT_EQ(messages.last().text, "The period of use may only be between 1 and 12 months");
    EXPECT_EQ(QApplication::focusWidget(), period);
    // The field holds what it held before the entry, not the 1 on the way.
    EXPECT_EQ(period->text(), "12");
    EXPECT_EQ(module.CompCarMonths, 12);
    pressEnter(period);
    EXPECT_EQ(module.CompCarMonths, 12);

    // Put in by the program, past the keyboard: refused just the same.
    period->setText(QStringLiteral("40"));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(period->text(), "12");
    EXPECT_EQ(module.CompCarMonths, 12);

    // 0 and 12 are taken without a word.
    for (const char *typed : {"0", "12"})
        typeInto(period, typed);
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(module.CompCarMonths, 12);
}

TEST_F(CompanyCarWindowTest, TheCarValueTakesSevenDigitsAndNoSign)
{
    auto *value = find<NumberEdit>("silgEdit1");
    // The minus sign is dropped and the digits stop at seven, with no message shown.
    typeInto(value, "-12345678");
    EXPECT_EQ(value->text(), "1234567");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CompanyCarWindowTest, ValuesOutliveTheWindowAndAreCalculatedOnOpening)
{
    typeInto(find<NumberEdit>("silgEdit1"), "200000");
    find<QCheckBox>("Check2")->click();
    find<QCheckBox>("Check4")->click();
    typeInto(find<NumberEdit>("silgEdit3"), "12");
    // OK closes the window without Calculate ever having been pressed.
    find<QPushButton>("cmdOk")->click();
    open();
    EXPECT_EQ(find<NumberEdit>("silgEdit1")->text(), "200000");
    EXPECT_TRUE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check4")->isChecked());
    EXPECT_EQ(find<NumberEdit>("silgEdit3")->text(), "12");
    // Never calculated before closing: the opening does it.
    EXPECT_EQ(shown("sidbEdit1(0)"), "40 740");
    EXPECT_EQ(shown("sidbEdit1(1)"), "93 540");

    // Resetting the session values brings back the defaults on the next opening, and the shown
    // amount is 0 again.
    module.ResetSessionData();
    open();
    EXPECT_EQ(find<NumberEdit>("silgEdit1")->text(), "0");
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check3")->isChecked());
    EXPECT_EQ(shown("sidbEdit1(0)"), "0");
}

} // namespace
