/*
 * Exercises the travel allowance window in its two layouts. In the deemed-cost layout the vehicle
 * value, distances and period give rates in cents per kilometre; in the actual-cost layout the
 * entered costs are split by distance. Tests open the window through the shared benefit window
 * fixture and type with Enter or Escape. They compare the shown text with the values the window
 * writes into the module's TravelInput[1], TravelResult and related fields. Reopening checks which
 * entries the module keeps and that the period returns to the whole year.
 */
#include "BenefitWindowFixture.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "frmCarAll1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TravelAllowanceWindowTest : public BenefitWindowFixture<frmCarAll1>
{
protected:
    // Types into any line edit by object name, date fields included.
    void type(const char *field, const QString &entry) { typeInto(find<QLineEdit>(field), entry); }
    void click(const char *button) { find<QAbstractButton>(button)->click(); }

    // The worked example: vehicle 100 000, allowance 60 000, 10 000 to 40 000 km.
    void enterDeemedExample()
    {
        type("silgEdit1", "100000");
        type("silgEdit2", "60000");
        type("silgEdit3", "40000");
        type("silgEdit4", "10000");
    }

    // Collects twelve shown values in a fixed order: the five sidbEdit3 distance and cost figures,
    // the two day counts silgEdit13(4) and silgEdit13(6), then the five sidbEdit1 rates in cents
    // and the resulting amount.
    QStringList deemedShown()
    {
        QStringList shown;
        for (int i = 0; i < 5; ++i)
            shown << text(QStringLiteral("sidbEdit3(%1)").arg(i));
        shown << text("silgEdit13(4)") << text("silgEdit13(6)");
        for (int i = 0; i < 5; ++i)
            shown << text(QStringLiteral("sidbEdit1(%1)").arg(i));
        return shown;
    }
};

TEST_F(TravelAllowanceWindowTest, OpensOnTheDeemedLayoutWithTheWholeYear)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Travel Allowance");
    EXPECT_TRUE(find<QRadioButton>("Option3")->isChecked());
    EXPECT_EQ(find<QRadioButton>("Option3")->text(), "&No");
    EXPECT_EQ(find<QRadioButton>("Option4")->text(), "&Yes");
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(find<QCheckBox>("Check1")->text(), "Include Fuel Costs");
    EXPECT_EQ(find<QCheckBox>("Check2")->text(), "Include Maintenance Costs");
    // The default period covers the whole year and counts both ends, giving 366 days.
    EXPECT_EQ(text("dtCarAlStartDate"), "01/03/2003");
    EXPECT_EQ(text("dtCarAlEndDate"), "29/02/2004");
    EXPECT_EQ(text("silgEdit12"), "366");
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(text(QStringLiteral("silgEdit%1").arg(n)), "0");
    EXPECT_EQ(deemedShown(), QStringList({"0", "0", "0", "0", "0", "0", "0", "0.0", "0.0", "0.0", "0.0", "0"}));
    EXPECT_EQ(find<QLineEdit>("Text1")->maxLength(), 25);

    // The deemed layout: its labels shown, the actual-cost one hidden, the
    // six cost rows disabled.
    for (int i = 0; i <= 21; ++i)
        EXPECT_TRUE(find<QLabel>(QStringLiteral("Label2(%1)").arg(i))->isVisible()) << i;
    EXPECT_EQ(find<QLabel>("Label2(21)")->text(), " (if kept)");
    for (int i = 0; i <= 6; ++i)
        EXPECT_FALSE(find<QLabel>(QStringLiteral("Label3(%1)").arg(i))->isVisible()) << i;
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(find<QWidget>(QStringLiteral("silgEdit%1").arg(n))->isEnabled()) << n;
    for (int n = 6; n <= 11; ++n)
        EXPECT_FALSE(find<QWidget>(QStringLiteral("silgEdit%1").arg(n))->isEnabled()) << n;
    EXPECT_FALSE(find<QWidget>("silgEdit14")->isVisible());
    EXPECT_TRUE(find<QWidget>("silgEdit12")->isVisible());
    EXPECT_TRUE(find<QWidget>("dtCarAlStartDate")->isEnabled());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TravelAllowanceWindowTest, DeemedCostFullYearAndTheFuelBox)
{
    open();
    enterDeemedExample();
    click("cmdCalculate");
    // The rates add up: 148.4 + 26.5 + 23.4 = 198.3 cents, and 16 000 km x 198.3 / 100 = 31 728.
    EXPECT_EQ(deemedShown(),
        QStringList(
            {"16000", "14000", "30000", "44535", "30000", "366", "366", "148.4", "26.5", "23.4", "198.3", "31728"}));

    // Unchecking a box recalculates at once and is shared with the run.
    click("Check1");
    // Without fuel the rate is 148.4 + 23.4 = 171.8 cents, and 16 000 x 1.718 = 27 488.
    EXPECT_EQ(module.IncludeFuel, 0);
    EXPECT_EQ(text("sidbEdit1(1)"), "0.0");
    EXPECT_EQ(text("sidbEdit1(3)"), "171.8");
    EXPECT_EQ(text("sidbEdit1(4)"), "27488");
    // Without maintenance as well, only 148.4 cents is left, and 16 000 x 1.484 = 23 744.
    click("Check2");
    EXPECT_EQ(module.IncludeMaintenance, 0);
    EXPECT_EQ(text("sidbEdit1(3)"), "148.4");
    EXPECT_EQ(text("sidbEdit1(4)"), "23744");
}

TEST_F(TravelAllowanceWindowTest, APartYearScalesTheFixedCostAndTheLimits)
{
    open();
    enterDeemedExample();
    // Enter commits the start date and recalculates; 1 September 2003 to 29 February 2004 counts
    // 182 days.
    type("dtCarAlStartDate", "01092003");
    pressEnter(find<QWidget>("dtCarAlStartDate"));
    // 182 days: business 32 000 x 182 / 366 - 14 000 x 182 / 366 cut to
    // cents, fixed cost 44 535 / 30 000 x 182 / 366 cut to 73.8 cents.
    EXPECT_EQ(text("silgEdit12"), "182");
    EXPECT_EQ(module.TravelInput[1].Days, 182);
    EXPECT_DOUBLE_EQ(module.TravelResult.TaBusinessKm, 8950.81);
    // The rate is 73.8 + 26.5 + 23.4 = 123.7, and 8 951 x 1.237 gives 11 072; the second distance
    // is 30 000 - 8 951 = 21 049.
    EXPECT_EQ(deemedShown(),
        QStringList(
            {"8951", "21049", "30000", "44535", "30000", "182", "366", "73.8", "26.5", "23.4", "123.7", "11072"}));
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("cmdOk"));
}

TEST_F(TravelAllowanceWindowTest, ActualCostLayoutAndResults)
{
    open();
    // Option4 sets the method to 1 and switches the layout. Vehicle value, dates and the fuel box
    // go, and the cost rows and silgEdit14 come in.
    click("Option4");
    EXPECT_EQ(module.TravelInput[1].Method, 1);
    EXPECT_FALSE(find<QWidget>("silgEdit1")->isEnabled());
    for (int n = 2; n <= 11; ++n)
        EXPECT_TRUE(find<QWidget>(QStringLiteral("silgEdit%1").arg(n))->isEnabled()) << n;
    EXPECT_TRUE(find<QWidget>("silgEdit14")->isVisible());
    EXPECT_FALSE(find<QWidget>("silgEdit12")->isVisible());
    EXPECT_FALSE(find<QWidget>("dtCarAlStartDate")->isEnabled());
    EXPECT_FALSE(find<QWidget>("dtCarAlEndDate")->isEnabled());
    EXPECT_FALSE(find<QWidget>("Check1")->isVisible());
    EXPECT_FALSE(find<QWidget>("Label2(0)")->isVisible());
    EXPECT_FALSE(find<QWidget>("Label2(21)")->isVisible());
    EXPECT_TRUE(find<QWidget>("Label3(6)")->isVisible());
    EXPECT_TRUE(find<QWidget>("sidbEdit2(0)")->isVisible());

    type("silgEdit2", "60000");
    type("silgEdit3", "40000");
    type("silgEdit4", "10000");
    type("silgEdit5", "18000");
    type("silgEdit6", "10000");
    type("silgEdit7", "3000");
    type("silgEdit8", "4000");
    type("silgEdit9", "1000");
    type("silgEdit10", "20000");
    // Choosing the method changes the layout only; Enter calculates.
    EXPECT_EQ(text("sidbEdit2(6)"), "0");
    // Enter in the wear and tear field calculates and moves focus to Ok.
    pressEnter(find<QWidget>("silgEdit10"));
    QStringList shown;
    for (int i = 0; i < 7; ++i)
        shown << text(QStringLiteral("sidbEdit2(%1)").arg(i));
    // The costs add up to 10 000 + 3 000 + 4 000 + 1 000 + 20 000 = 38 000. The share 38 000 x 12
    // 000 / 30 000 = 15 200 leaves 22 800.
    EXPECT_EQ(shown, QStringList({"18000", "12000", "30000", "38000", "15200", "22800", "22800"}));
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("cmdOk"));

    // Back to "&No": the layout returns, the vehicle value is still 0, so
    // the deemed results read 0.
    click("Option3");
    // Option3 brings the deemed layout back without restoring any value, so the vehicle value is
    // still 0.
    EXPECT_TRUE(find<QWidget>("silgEdit1")->isEnabled());
    EXPECT_FALSE(find<QWidget>("silgEdit6")->isEnabled());
    EXPECT_TRUE(find<QWidget>("Check1")->isVisible());
    // With a vehicle value of 0, Calculate gives a deemed amount of 0.
    click("cmdCalculate");
    EXPECT_EQ(text("sidbEdit1(4)"), "0");
}

TEST_F(TravelAllowanceWindowTest, OnlyOneOfWearAndTearOrLease)
{
    // Set before opening, so the window opens on the actual-cost layout, where silgEdit10 and
    // silgEdit11 are enabled.
    module.TravelInput[1].Method = 1;
    open();
    type("silgEdit10", "5000");
    // A lease while wear and tear is nonzero is refused: the field goes back to 0, the module
    // keeps 0 and focus stays on the field.
    type("silgEdit11", "3000");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(messages.last().title, "Single Payment");
    EXPECT_EQ(messages.last().text, "Only one amount for either Wear & Tear or Lease payments will be accepted");
    EXPECT_EQ(text("silgEdit11"), "0");
    EXPECT_EQ(module.TravelInput[1].Lease, 0);
    EXPECT_EQ(module.TravelInput[1].WearTear, 5000);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("silgEdit11"));

    // The other way round, and clearing one lets the other in.
    type("silgEdit10", "0");
    type("silgEdit11", "3000");
    EXPECT_EQ(module.TravelInput[1].Lease, 3000);
    EXPECT_EQ(messages.messages.size(), 1u);
    // Now wear and tear is refused in the same way, because the lease is 3 000.
    type("silgEdit10", "7");
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(module.TravelInput[1].WearTear, 0);
}

TEST_F(TravelAllowanceWindowTest, DatesOutOfRangeAreRefused)
{
    open();
    type("dtCarAlStartDate", "01062003");
    pressEnter(find<QWidget>("dtCarAlStartDate"));
    // An end date before the start date is refused. The message gives the range from the current
    // start date to the fixed end, and the end date goes back to its earlier value.
    type("dtCarAlEndDate", "31052003");
    pressEnter(find<QWidget>("dtCarAlEndDate"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.last().title, "Incorrect Date");
    EXPECT_EQ(
        messages.last().text, "The date entered is not correct please enter a date between 01/06/2003 and 29/02/2004");
    EXPECT_EQ(text("dtCarAlEndDate"), "29/02/2004");
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("dtCarAlEndDate"));

    // A start date after the end date gets the fixed text.
    type("dtCarAlEndDate", "30062003");
    pressEnter(find<QWidget>("dtCarAlEndDate"));
    // A start after the end gets the full-year range in its message instead. The start returns to
    // 01/06/2003, and 1 to 30 June counts 30 days.
    type("dtCarAlStartDate", "01072003");
    pressEnter(find<QWidget>("dtCarAlStartDate"));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(
        messages.last().text, "The date entered is not correct please enter a date between 01/03/2003 and 29/02/2004");
    EXPECT_EQ(text("dtCarAlStartDate"), "01/06/2003");
    EXPECT_EQ(text("silgEdit12"), "30");
}

TEST_F(TravelAllowanceWindowTest, EscapePutsTheCurrentFieldBack)
{
    module.TravelInput[1].Allowance = 60000;
    module.CarDescription = QStringLiteral("Golf");
    open();
    // Typing writes to the module at once. Escape restores the value the field held when it was
    // entered, in both the field and the module.
    type("silgEdit2", "75000");
    EXPECT_EQ(module.TravelInput[1].Allowance, 75000);
    QTest::keyClick(find<QWidget>("silgEdit2"), Qt::Key_Escape);
    EXPECT_EQ(text("silgEdit2"), "60000");
    EXPECT_EQ(module.TravelInput[1].Allowance, 60000);
    EXPECT_EQ(window->CurrentField, 3);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("silgEdit2"));

    type("Text1", "Polo");
    EXPECT_EQ(module.CarDescription, "Polo");
    QTest::keyClick(find<QWidget>("Text1"), Qt::Key_Escape);
    EXPECT_EQ(text("Text1"), "Golf");
    EXPECT_EQ(module.CarDescription, "Golf");

    // A date half typed is put back without being judged.
    type("dtCarAlEndDate", "3105");
    QTest::keyClick(find<QWidget>("dtCarAlEndDate"), Qt::Key_Escape);
    EXPECT_EQ(text("dtCarAlEndDate"), "29/02/2004");
    EXPECT_EQ(window->EndDate, 38046);
    EXPECT_TRUE(messages.messages.empty());

    // On an option Escape does nothing.
    find<QWidget>("Option3")->setFocus();
    // Focus on an option sets CurrentField to 0, and Escape there restores nothing.
    EXPECT_EQ(window->CurrentField, 0);
    QTest::keyClick(find<QWidget>("Option3"), Qt::Key_Escape);
    EXPECT_EQ(text("Text1"), "Golf");
}

TEST_F(TravelAllowanceWindowTest, InputsSurviveTheWindowButThePeriodDoesNot)
{
    open();
    type("Text1", "Golf GTI");
    enterDeemedExample();
    // Unticking Check2 drops maintenance from the rate.
    click("Check2");
    type("dtCarAlStartDate", "01092003");
    // Ok takes the typed start date without Enter and calculates on the way out: 8 950.81 km x
    // (73.8 + 26.5) / 100.
    click("cmdOk");
    EXPECT_EQ(module.TravelInput[1].Days, 182);
    EXPECT_NEAR(module.TravelResult.TravelDeduction, 8950.81 * 100.3 / 100, 1e-6); // calculated on the way out

    // Reopening keeps the description, the distances and the unticked box, but the period returns
    // to the whole year.
    open();
    EXPECT_EQ(text("Text1"), "Golf GTI");
    EXPECT_EQ(text("silgEdit1"), "100000");
    EXPECT_EQ(text("silgEdit4"), "10000");
    EXPECT_FALSE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_EQ(text("dtCarAlStartDate"), "01/03/2003");
    EXPECT_EQ(text("silgEdit12"), "366");
    EXPECT_EQ(text("sidbEdit1(4)"), "27984"); // 16 000 km x 174.9 cents, recalculated on opening
}

} // namespace
