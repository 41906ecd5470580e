/*
 * Checks the company house window on its own: its default fields, captions and ticked boxes, the
 * taxable amount that Calculate shows, how the paired boxes behave, the digit limits and the
 * message for a refused period. Each test owns a Module1. The window reads it when it opens and
 * writes to it as fields change, so closing and reopening the window shows only what the module
 * kept. Tests type with the WidgetDriver helpers and read the amount as the output field's text.
 */
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "WidgetDriver.h"
#include "frmCompHouse.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The company house window on a Module1 of the test's own, as the run's
// shared values.
class CompanyHouseWindowTest : public ::testing::Test
{
protected:
    // The services hold only the module and the message recorder; nothing in these tests prints.
    CompanyHouseWindowTest()
    {
        services.module = &module;
        services.messages = &messages;
        // Reset before the first open, so the window starts from the defaults.
        module.ResetSessionData();
        open();
    }
    ~CompanyHouseWindowTest() override { delete window; }

    // Replaces any open window with a new one on the same services, so a reopened window shows
    // only what the module kept. The first call deletes the null pointer set at declaration, which
    // does nothing.
    void open()
    {
        delete window;
        window = new frmCompHouse(services);
        showActive(window);
    }

    template <typename T> T *find(const char *name) { return control<T>(window, QString::fromLatin1(name)); }
    // Shown text, not the held value: whole rand with a space between thousands, and 0 where the
    // held amount is negative.
    QString amount() { return find<OutputField>("sidbEdit1")->text(); }

    // Salary, rooms, rent, months, then Calculate.
    void calculate(const char *salary, const char *rooms, const char *rent, const char *months)
    {
        typeInto(find<NumberEdit>("silgEdit1"), salary);
        typeInto(find<NumberEdit>("silgEdit2"), rooms);
        typeInto(find<NumberEdit>("silgEdit3"), rent);
        typeInto(find<NumberEdit>("silgEdit4"), months);
        find<QPushButton>("cmdCalculate")->click();
    }

    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    frmCompHouse *window = nullptr;
};

TEST_F(CompanyHouseWindowTest, OpensWithTheDefaultsAndItsCaptions)
{
    EXPECT_EQ(window->windowTitle(), "Company House");
    for (const char *field : {"silgEdit1", "silgEdit2", "silgEdit3", "silgEdit4"})
        EXPECT_EQ(find<NumberEdit>(field)->text(), "0") << field;
    const std::pair<const char *, const char *> boxes[]
        = {{"Check1", "&Unfurnished"}, {"Check2", "&Furnished"}, {"Check3", "&Self"}, {"Check4", "E&mployer"}};
    for (const auto &[name, caption] : boxes)
        EXPECT_EQ(find<QCheckBox>(name)->text(), caption) << name;
    // Check1 and Check3 are the ticked halves of the two pairs at the start.
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check3")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check4")->isChecked());
    EXPECT_EQ(amount(), "0");
    EXPECT_EQ(QApplication::focusWidget(), find<NumberEdit>("silgEdit1"));
    EXPECT_TRUE(window->findChild<ReportControl *>(QStringLiteral("rptCompHousePrint")));
    // Only labels visible within the window count, so a hidden label with the same text cannot
    // pass the check.
    QStringList captions;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window))
            captions << label->text();
    for (const char *caption : {"Salary", "p.a.", "Accommodation", "Fuel/Power paid for by ...", "Number of rooms",
             "Rent paid (if any)", "Period occupied", "months.", "The taxable amount is"})
        EXPECT_TRUE(captions.contains(QString::fromLatin1(caption))) << caption;
}

TEST_F(CompanyHouseWindowTest, CalculateShowsTheAmountInWholeRandAndZeroForANegativeOne)
{
    // held is the module's value and shown is the window's. The figures fit (salary - 20 000) x
    // rate x months / 12 - rent, so a salary of 15 000 gives (15 000 - 20 000) x 15 % = -750 held
    // and 0 shown. Half a year gives 100 000 x 15 % x 6 / 12 = 7 500.
    const struct
    {
        const char *name;
        const char *furnishing;
        const char *power;
        const char *salary, *rooms, *rent, *months;
        const char *shown;
        double held;
    } cases[] = {
        {"15 %", "Check1", "Check3", "120000", "2", "0", "12", "15 000", 15000},
        {"18 % with 2 rooms", "Check2", "Check4", "120000", "2", "0", "12", "18 000", 18000},
        {"17 %", "Check2", "Check3", "120000", "4", "0", "12", "17 000", 17000},
        {"3 rooms stay at 15 %", "Check2", "Check3", "120000", "3", "0", "12", "15 000", 15000},
        {"half a year", "Check1", "Check3", "120000", "2", "0", "6", "7 500", 7500},
        {"rent above the value", "Check1", "Check3", "120000", "2", "20000", "12", "0", -5000},
        {"salary below 20 000", "Check1", "Check3", "15000", "2", "0", "12", "0", -750},
        {"rounded to the rand", "Check1", "Check3", "120003", "2", "0", "12", "15 000", 15000.45},
    };
    // All cases run in one window, so each one sets both pairs and all four fields, and nothing is
    // left over from the case before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Ticking one box of a pair unticks the other, as the pair test checks, so ticking one box
        // per pair sets both halves.
        find<QCheckBox>(c.furnishing)->setChecked(true);
        find<QCheckBox>(c.power)->setChecked(true);
        calculate(c.salary, c.rooms, c.rent, c.months);
        EXPECT_EQ(amount(), c.shown);
        EXPECT_NEAR(module.HouseAmount, c.held, 1e-6);
    }
}

TEST_F(CompanyHouseWindowTest, EachPairKeepsExactlyOneBoxTickedWithoutRecalculating)
{
    // Puts 15 000 on screen. The steps check that it stays, although some steps reach a furnished,
    // employer-paid state that Calculate would rate differently.
    calculate("120000", "2", "0", "12");
    const struct
    {
        const char *clicked;
        double furnishing;
        double power;
    } steps[] = {
        {"Check2", 2, 1},
        {"Check2", 1, 1},
        {"Check1", 2, 1},
        {"Check4", 2, 2},
        {"Check4", 2, 1},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.clicked);
        // Clicking a box that is already ticked passes the tick to its partner. The second Check2
        // click goes back to furnishing 1, and clicking the ticked Check1 goes to 2.
        find<QCheckBox>(step.clicked)->click();
        EXPECT_NE(find<QCheckBox>("Check1")->isChecked(), find<QCheckBox>("Check2")->isChecked());
        EXPECT_NE(find<QCheckBox>("Check3")->isChecked(), find<QCheckBox>("Check4")->isChecked());
        EXPECT_EQ(module.HouseFurnishing, step.furnishing);
        EXPECT_EQ(module.HousePowerPaidBy, step.power);
        // No click recalculates; the amount is still the one from the Calculate above.
        EXPECT_EQ(amount(), "15 000");
    }
}

TEST_F(CompanyHouseWindowTest, EnterInAFieldDoesNotCalculate)
{
    typeInto(find<NumberEdit>("silgEdit1"), "120000");
    typeInto(find<NumberEdit>("silgEdit4"), "12");
    // Enter alone does not calculate. The Escape that follows leaves the typed 12 in place and the
    // amount untouched.
    pressEnter(find<NumberEdit>("silgEdit4"));
    QTest::keyClick(find<NumberEdit>("silgEdit4"), Qt::Key_Escape);
    EXPECT_EQ(amount(), "0");
    EXPECT_EQ(find<NumberEdit>("silgEdit4")->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), find<NumberEdit>("silgEdit4"));
}

TEST_F(CompanyHouseWindowTest, APeriodAboveTwelveIsRefusedWithTheMessage)
{
    auto *period = find<NumberEdit>("silgEdit4");
    typeInto(period, "12");
    find<NumberEdit>("silgEdit1")->setFocus();
    // typeInto types 1 and then 3; only 13 is out of range, so exactly one message is recorded.
    typeInto(period, "13");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, "Incorrect period of use!");
    EXPECT_EQ(messages.last().text, "The period of use may only be between 1 and 12 months");
    EXPECT_EQ(QApplication::focusWidget(), period);
    // Back to the 12 it held, not the 1 on the way to 13.
    EXPECT_EQ(period->text(), "12");
    EXPECT_EQ(module.HouseMonths, 12);
    // 0 brings no second message.
    typeInto(period, "0");
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(CompanyHouseWindowTest, FieldsKeepTheirDigitLimits)
{
    const std::pair<const char *, const char *> fields[]
        = {{"silgEdit1", "1234567"}, {"silgEdit2", "123"}, {"silgEdit3", "1234567"}};
    // A leading minus is not accepted and the last digit is dropped, so salary and rent keep six
    // digits and rooms keep two.
    for (const auto &[name, typed] : fields) {
        auto *field = find<NumberEdit>(name);
        typeInto(field, QStringLiteral("-") + typed);
        EXPECT_EQ(field->text(), QString::fromLatin1(typed).chopped(1)) << name;
    }
    EXPECT_EQ(module.HouseSalary, 123456);
    EXPECT_EQ(module.HouseRooms, 12);
    EXPECT_EQ(module.HouseRent, 123456);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(CompanyHouseWindowTest, ValuesOutliveTheWindowAndAreCalculatedOnOpening)
{
    find<QCheckBox>("Check2")->click();
    find<QCheckBox>("Check4")->click();
    typeInto(find<NumberEdit>("silgEdit1"), "120000");
    typeInto(find<NumberEdit>("silgEdit2"), "5");
    typeInto(find<NumberEdit>("silgEdit3"), "1000");
    typeInto(find<NumberEdit>("silgEdit4"), "12");
    // Ok closes the window with the entries kept in the module, which the new window reads when it
    // opens.
    find<QPushButton>("cmdOk")->click();
    open();
    EXPECT_EQ(find<NumberEdit>("silgEdit1")->text(), "120000");
    EXPECT_EQ(find<NumberEdit>("silgEdit2")->text(), "5");
    EXPECT_EQ(find<NumberEdit>("silgEdit3")->text(), "1000");
    EXPECT_EQ(find<NumberEdit>("silgEdit4")->text(), "12");
    EXPECT_TRUE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check4")->isChecked());
    // Calculated on opening: 100 000 x 18 % - 1 000 = 17 000, with the 18 % that applies to
    // furnished, employer-paid and five rooms.
    EXPECT_EQ(amount(), "17 000");
    EXPECT_EQ(module.HouseRate, 0.18);

    // The reset clears the kept values, so the next window opens on the defaults and shows 0.
    module.ResetSessionData();
    open();
    EXPECT_EQ(find<NumberEdit>("silgEdit1")->text(), "0");
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check3")->isChecked());
    EXPECT_EQ(amount(), "0");
}

} // namespace
