/*
 * Checks how number fields that ask for grouping show blanks between thousands once focus leaves
 * them, and show the number plain again for typing when focus returns, without changing the value
 * held. The fixture holds one amount field, one whole-number field and a plain line edit to move
 * focus to. They sit in a window that is shown and active, so focus changes reach the fields.
 * Further tests cover the digit limit, pasting and field widths.
 */
#include "FieldWidth.h"
#include "NumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// An amount field and a second field to leave it for, in a shown window.
class NumberEditGroupingTest : public ::testing::Test
{
protected:
    NumberEditGroupingTest()
    {
        // The layout reparents the fields to the window, which then owns and deletes them.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(amount);
        layout->addWidget(whole);
        layout->addWidget(other);
        amount->setGroupedWhenLeft(true);
        whole->setGroupedWhenLeft(true);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
    }

    // Select-all first so the typed text replaces whatever the field held.
    void type(NumberEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void leave() { other->setFocus(); }

    QWidget window;
    NumberEdit *amount = new DecimalEdit(8, 2, 0, 99999999.99); // a package amount
    NumberEdit *whole = new WholeNumberEdit(7, 0, 9999999); // a car value
    QLineEdit *other = new QLineEdit;
};

TEST_F(NumberEditGroupingTest, ALeftAmountShowsGroupedAsTheResultsDo)
{
    struct Case
    {
        bool isAmount; // else the whole-number field
        const char *typed;
        const char *shown;
        double value;
    };
    // Each value is checked both before and after leaving, so grouping changes only the text.
    // Typed blanks are accepted, and a leading zero is dropped.
    const Case cases[] = {
        {true, "99999999.99", "99 999 999.99", 99999999.99},
        {true, "1500.5", "1 500.50", 1500.5},
        {true, "999", "999.00", 999},
        {true, "1 500", "1 500.00", 1500}, // typed grouped
        {true, "12 345 678.9", "12 345 678.90", 12345678.9},
        {false, "1234567", "1 234 567", 1234567},
        {false, "040", "40", 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        NumberEdit *field = c.isAmount ? amount : whole;
        type(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->value(), c.value);
        leave();
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(field->value(), c.value);
    }
}

TEST_F(NumberEditGroupingTest, BackInTheFieldTheNumberIsPlainForTyping)
{
    type(amount, QStringLiteral("10000000"));
    leave();
    ASSERT_EQ(amount->text(), "10 000 000.00");
    QSignalSpy changes(amount, &NumberEdit::valueChanged);
    amount->setFocus();
    // Coming back shows the plain number, all selected, and emits no valueChanged.
    EXPECT_EQ(amount->text(), "10000000.00");
    EXPECT_EQ(amount->selectedText(), amount->text());
    EXPECT_EQ(changes.count(), 0);
    // Going in and out changes no number, also one the program set exactly.
    amount->setValue(1234.565);
    leave();
    EXPECT_EQ(amount->text(), "1 234.57");
    amount->setFocus();
    leave();
    EXPECT_EQ(amount->value(), 1234.565);
}

TEST_F(NumberEditGroupingTest, ASetValueShowsGroupedOnlyWhileTheFieldIsLeft)
{
    leave();
    amount->setValue(2500000);
    EXPECT_EQ(amount->text(), "2 500 000.00");
    amount->setFocus();
    // Set while focused, the value shows plain.
    amount->setValue(75000);
    EXPECT_EQ(amount->text(), "75000.00");
}

TEST_F(NumberEditGroupingTest, TheDigitLimitCountsDigitsNotBlanks)
{
    // The digit limit of 7 counts only digits, so the eighth digit, the last 8, is dropped.
    type(whole, QStringLiteral("1 234 5678"));
    EXPECT_EQ(whole->value(), 1234567);
    type(whole, QStringLiteral("12  3")); // two blanks in a row group nothing
    EXPECT_EQ(whole->value(), 123);
}

TEST_F(NumberEditGroupingTest, AGroupedPasteIsReadBack)
{
    amount->setFocus();
    amount->selectAll();
    // The leading R and the grouping blanks are ignored, and the value comes out as 14017.47.
    QApplication::clipboard()->setText(QStringLiteral("R 14 017.47"));
    QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(amount->value(), 14017.47);
    leave();
    EXPECT_EQ(amount->text(), "14 017.47");
}

TEST_F(NumberEditGroupingTest, AFieldThatDoesNotAskForItKeepsItsPlainNumber)
{
    WholeNumberEdit days(6, 0, 999999);
    window.layout()->addWidget(&days);
    days.show();
    // Without setGroupedWhenLeft, the typed blank does not stay, and the number shows plain both
    // after leaving and after setValue.
    type(&days, QStringLiteral("123 456"));
    leave();
    EXPECT_EQ(days.text(), "123456");
    EXPECT_EQ(days.value(), 123456);
    days.setValue(2000);
    EXPECT_EQ(days.text(), "2000");
    window.layout()->removeWidget(&days);
}

TEST_F(NumberEditGroupingTest, AFieldIsWideEnoughForItsLargestAmountGrouped)
{
    window.adjustSize();
    const QString largest = QStringLiteral("99 999 999.99");
    EXPECT_GE(amount->width(), widthToShow(amount, largest));
    // Guards the first check: the width needed must grow with the text.
    EXPECT_GT(widthToShow(amount, largest), widthToShow(amount, QStringLiteral("9")));
    EXPECT_GE(whole->width(), widthToShow(whole, QStringLiteral("9 999 999")));
}

TEST_F(NumberEditGroupingTest, ATextFieldFitsItsLongestEntryAndShowsItsStartWhenLeft)
{
    auto *car = new QLineEdit;
    car->setMaxLength(25);
    // Sized for 25 characters. After typing, leaving puts the cursor back at 0, so the start of
    // the name is what shows.
    fitTextField(car, 25);
    window.layout()->addWidget(car);
    car->show();
    window.adjustSize();
    const QString name = QStringLiteral("Mercedes-Benz C200 Kompre");
    EXPECT_GE(car->width(), widthToShow(car, name));
    car->setFocus();
    ASSERT_TRUE(car->hasFocus());
    QTest::keyClicks(car, name);
    EXPECT_EQ(car->cursorPosition(), name.size());
    leave();
    EXPECT_EQ(car->cursorPosition(), 0);
    EXPECT_EQ(car->text(), name);
}

} // namespace
