/*
 * Exercises the number, date and output fields on their own, without any window of the program.
 * NumberEdit tests type keystrokes and check which ones are refused. DateEdit tests commit typed
 * text and watch its valueChanged, outOfRange and notADate signals. OutputField tests check its
 * grouped two-decimal text, the layout requests it posts, and what it copies to the clipboard.
 */
#include "DateEdit.h"
#include "FieldWidth.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "TaxYear.h"
#include "WidgetDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(NumberEdit, RefusesKeystrokesBeyondItsLimits)
{
    // Three digits at most, from 0 to 999: the 4 and 5 are dropped, and the minus sign is refused
    // because the range has no negatives.
    WholeNumberEdit age(3, 0, 999);
    age.clear();
    QTest::keyClicks(&age, "12345");
    EXPECT_EQ(age.text(), "123");
    EXPECT_EQ(age.value(), 123);
    age.clear();
    QTest::keyClicks(&age, "-5");
    EXPECT_EQ(age.text(), "5");

    // A 9 is above the maximum of 7 and is refused, leaving an empty field whose value reads as 0.
    WholeNumberEdit days(1, 0, 7);
    days.clear();
    QTest::keyClicks(&days, "9");
    EXPECT_EQ(days.text(), "");
    EXPECT_EQ(days.value(), 0);

    // Two decimals: the third decimal digit of 12.345 is refused, not rounded, giving 12.34.
    DecimalEdit amount(7, 2, 0, 9999999.99);
    amount.clear();
    QTest::keyClicks(&amount, "12.345");
    EXPECT_EQ(amount.text(), "12.34");
    EXPECT_DOUBLE_EQ(amount.value(), 12.34);
}

TEST(NumberEdit, ADigitTypedAfterALoneZeroReplacesIt)
{
    // The field opens showing 0. With the cursor after it, the first 9 replaces the zero and the
    // ninth 9 is refused by the eight-digit limit.
    WholeNumberEdit rand(8, 0, 99999999);
    ASSERT_EQ(rand.text(), "0");
    rand.end(false);
    QTest::keyClicks(&rand, "999999999");
    EXPECT_EQ(rand.text(), "99999999");
    EXPECT_EQ(rand.value(), 99999999);

    DecimalEdit amount(7, 2, 0, 9999999.99);
    amount.clear();
    QTest::keyClicks(&amount, "0.5");
    EXPECT_EQ(amount.text(), "0.5");
    amount.clear();
    // Leading zeros are replaced one after another, but a 0 followed by a point stays, as in 0.5.
    QTest::keyClicks(&amount, "007");
    EXPECT_EQ(amount.text(), "7");
}

TEST(NumberEdit, AllowsNegativesOnlyWhenTheRangeDoes)
{
    WholeNumberEdit rand(8, -99999999, 99999999);
    rand.clear();
    QTest::keyClicks(&rand, "-250");
    EXPECT_EQ(rand.value(), -250);
}

TEST(NumberEdit, EmitsEachChangeAndTidiesOnLeaving)
{
    DecimalEdit amount(7, 2, 0, 9999999.99);
    amount.setTidyOnLeave(true);
    QSignalSpy changes(&amount, &NumberEdit::valueChanged);
    amount.clear();
    QTest::keyClicks(&amount, "5.5");
    EXPECT_EQ(changes.count(), 2); // 5, then 5.5 ("5." is still 5)
    // The focus-out event is sent directly, so tidying is checked without a shown window.
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(&amount, &leave);
    EXPECT_EQ(amount.text(), "5.50");
    amount.setValue(1.0 / 3);
    EXPECT_EQ(amount.value(), 1.0 / 3); // held exactly, shown rounded
    EXPECT_EQ(amount.text(), "0.33");
}

TEST(DateEdit, TakesDatesInRangeAndPutsBackTheRest)
{
    DateEdit date(taxrules::TaxYearStart, taxrules::TaxYearEnd);
    QSignalSpy changes(&date, &DateEdit::valueChanged);
    QSignalSpy refusals(&date, &DateEdit::outOfRange);
    QSignalSpy notDates(&date, &DateEdit::notADate);
    date.setText("15/06/2003");
    EXPECT_TRUE(date.commit());
    EXPECT_EQ(taxrules::dayNumberText(date.value()), "15/06/2003");
    // The held date becomes the maximum, so the next day is refused as out of range.
    date.setMaximum(date.value());
    // Each refused text is replaced by the last committed date. 31/06/2003 and 15/6 have no
    // calendar date and go to notADate with the typed text; the other two go to outOfRange.
    for (const char *refused : {"16/06/2003", "28/02/2003", "31/06/2003", "15/6"}) {
        date.setText(refused);
        EXPECT_FALSE(date.commit()) << refused;
        EXPECT_EQ(date.text(), "15/06/2003");
    }
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(refusals.count(), 2); // real dates beyond the range
    ASSERT_EQ(notDates.count(), 2); // no calendar date at all
    EXPECT_EQ(notDates.at(0).at(0).toString(), "31/06/2003");
    EXPECT_EQ(notDates.at(1).at(0).toString(), "15/6");
}

TEST(DateEdit, ShowsADateTypedAnotherWayInItsOwnFormAndKeepsLettersOut)
{
    DateEdit date(taxrules::TaxYearStart, taxrules::TaxYearEnd);
    showActive(&date);
    const std::pair<const char *, const char *> cases[] = {{"30/6/03", "30/06/2003"}, {"30-6-2003", "30/06/2003"},
        {"30.6.2003", "30/06/2003"}, {"1/3/2003", "01/03/2003"}};
    for (const auto &[typed, shown] : cases) {
        // Single-digit days and months, a two-digit year, and dashes or points are accepted and
        // shown as dd/MM/yyyy.
        typeInto(&date, typed);
        EXPECT_TRUE(date.commit()) << typed;
        EXPECT_EQ(date.text(), shown) << typed;
        EXPECT_EQ(taxrules::dayNumberText(date.value()), shown) << typed;
    }
    // Letter O keys are refused, so only the digits and slashes of the typed text remain.
    typeInto(&date, "3O/O6/2OO3");
    EXPECT_EQ(date.text(), "3/6/23");
}

TEST(DateEdit, ARefusedTypedEntryGoesBackToTheDateHeldBeforeTyping)
{
    DateEdit date(taxrules::TaxYearStart, taxrules::FirstMonthEnd + 30);
    date.setValue(taxrules::FirstMonthEnd);
    showActive(&date);
    QSignalSpy changes(&date, &DateEdit::valueChanged);
    // No valueChanged fires while typing, even when the text passes through a valid date. The
    // refused commit restores 31/03/2003, the date held before typing, not an intermediate one.
    typeInto(&date, "01052003"); // passes through 01/03/2003 on the way
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(date.commit());
    EXPECT_EQ(date.text(), "31/03/2003");
    EXPECT_EQ(date.value(), taxrules::FirstMonthEnd);
}

TEST(OutputField, ShowsTwoDecimalsAndStaysSelectable)
{
    OutputField field;
    field.setValue(2685.2459016);
    EXPECT_EQ(field.text(), "2 685.25");
    EXPECT_TRUE(field.isReadOnly());
    field.selectAll();
    EXPECT_EQ(field.selectedText(), "2 685.25");
}

TEST(OutputField, GroupsAmountsAsThePrintOutsDo)
{
    // 999.995 rounds up into a new thousands group, and with no decimals 500.5 shows as 501.
    const struct
    {
        int decimals;
        double value;
        const char *shown;
    } cases[] = {
        {2, 0, "0.00"},
        {2, 999.994, "999.99"},
        {2, 999.995, "1 000.00"},
        {2, 39961299.6, "39 961 299.60"},
        {2, -1234567.891, "-1 234 567.89"},
        {0, 32767, "32 767"},
        {0, 500.5, "501"},
    };
    for (const auto &c : cases) {
        OutputField field(c.decimals);
        field.setValue(c.value);
        EXPECT_EQ(field.text(), c.shown) << c.value;
        EXPECT_EQ(field.value(), c.value); // the full double is kept
    }
}

namespace {

class LayoutRequestCounter : public QObject
{
public:
    explicit LayoutRequestCounter(int *count)
        : m_count(count)
    { }

    // Counts each LayoutRequest the watched window receives through the shared counter, and lets
    // every event through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++*m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int *m_count;
};

} // namespace

// A result asks its window to lay out again only when it needs more room
// than any figure it showed before: a Calculate that changes figures of the
// same width must not lay out the whole window, and a larger figure or font
// must still widen the field.
TEST(OutputField, AsksForALayoutOnlyWhenAFigureNeedsMoreRoom)
{
    QWidget window;
    auto *field = new OutputField;
    (new QVBoxLayout(&window))->addWidget(field);
    int layoutRequests = 0;
    LayoutRequestCounter counter(&layoutRequests);
    window.installEventFilter(&counter);
    // Flushes earlier posted events and lays the window out first, so the count holds only the
    // requests posted by this one setValue.
    const auto requestsAfter = [&](double value) {
        QCoreApplication::sendPostedEvents(); // the requests of earlier changes
        window.layout()->activate(); // laid out, as a window on the screen is
        layoutRequests = 0;
        field->setValue(value);
        QCoreApplication::sendPostedEvents();
        return layoutRequests;
    };

    EXPECT_EQ(requestsAfter(1234.56), 1) << "a wider figure";
    const int wide = field->sizeHint().width();
    EXPECT_GE(wide, widthToShow(field, QStringLiteral("1 234.56")));
    EXPECT_EQ(requestsAfter(9876.54), 0) << "a figure of the same width";
    // A narrower figure posts nothing, and the field keeps the width of the widest figure shown so
    // far.
    EXPECT_EQ(requestsAfter(5), 0) << "a narrower figure";
    EXPECT_EQ(field->sizeHint().width(), wide) << "the field keeps its width";
    EXPECT_EQ(requestsAfter(39961299.6), 1) << "a wider figure again";
    EXPECT_GE(field->sizeHint().width(), widthToShow(field, QStringLiteral("39 961 299.60")));

    QFont larger = field->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    // A larger font must still widen the size hint to fit the current text.
    field->setFont(larger);
    EXPECT_GE(field->sizeHint().width(), widthToShow(field, field->text())) << "a larger font";
}

// Ctrl+C and the menu's Copy put the figure on the clipboard as a number a
// spreadsheet reads, without the blanks that group it on the screen; a
// result too large to show copies nothing.
TEST(OutputField, CopyingAResultGivesANumberASpreadsheetReads)
{
    OutputField field;
    showActive(&field);
    field.setFocus();
    const struct
    {
        double value;
        const char *copied;
    } cases[] = {{39961299.6, "39961299.60"}, {-1234567.891, "-1234567.89"}, {1164.615, "1164.62"}, {0, "0.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.copied);
        field.setValue(c.value);
        // With nothing selected, both Ctrl+C and the menu's Copy still copy the whole figure,
        // ungrouped.
        field.deselect();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);

        QGuiApplication::clipboard()->clear();
        field.deselect();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &click);
        // The context menu is found as the active popup, and its Copy action by its text.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *copy = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Copy")))
                copy = action;
        }
        ASSERT_TRUE(copy);
        copy->trigger();
        menu->close();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
    }

    // 1e16 is too large to show, so the field is empty and Ctrl+C leaves the clipboard as it was.
    field.setValue(1e16);
    EXPECT_TRUE(field.text().isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}
