#include "NumberEdit.h"
#include "PastedNumber.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// The kinds of number field the calculators use.
struct FieldKind
{
    const char *name;
    std::function<NumberEdit *()> make;
};

const FieldKind kAnnualRand {"Annual salary", [] { return new WholeNumberEdit(8, 0, 99999999); }};
const FieldKind kMonthlyRand {"Monthly salary", [] { return new WholeNumberEdit(8, -99999999, 99999999); }};
const FieldKind kDailyAmount {"Daily amount", [] { return new DecimalEdit(7, 2, 0, 9999999.99); }};
const FieldKind kPercent {"Setup rate", [] { return new DecimalEdit(3, 3, 0, 100); }};
const FieldKind kAge {"Age", [] { return new WholeNumberEdit(3, 0, 999); }};

// Every field holds 250 and has it all selected, as on arrival, when the
// text is pasted; a refused paste leaves the 250.
constexpr double kBefore = 250;

struct PasteCase
{
    const FieldKind &field;
    const char *pasted;
    const char *text; // what the field shows after the paste
    double value; // what it holds
};

const PasteCase kPastes[] = {
    // Leading zeros do not count against the digit limit.
    {kAnnualRand, "0000015000", "15000", 15000},
    {kAnnualRand, "000012345678", "12345678", 12345678},
    {kDailyAmount, "00000000000005", "5", 5},
    // One digit too many is refused, not cut.
    {kAnnualRand, "0123456789", "250", kBefore},
    {kAnnualRand, "100000000", "250", kBefore},
    {kAge, "1000", "250", kBefore},
    // Grouped amounts, as result fields and print-outs show them.
    {kAnnualRand, "1 500", "1500", 1500},
    {kDailyAmount, "14 017.47", "14017.47", 14017.47},
    {kDailyAmount, "9 999 999.99", "9999999.99", 9999999.99},
    {kAnnualRand, "1\u00a0500", "1500", 1500},
    // A leading R and the line break a copied cell brings along.
    {kAnnualRand, "R 1 500\n", "1500", 1500},
    {kAnnualRand, "R15000\r\n", "15000", 15000},
    {kDailyAmount, "  R 14 017.47\t\n", "14017.47", 14017.47},
    // Surplus decimals are taken only when they are zeros.
    {kAnnualRand, "1 500.00", "1500", 1500},
    {kDailyAmount, "14 017.470", "14017.47", 14017.47},
    {kDailyAmount, "14 017.475", "250.00", kBefore},
    {kAnnualRand, "1 500.50", "250", kBefore},
    // Negative amounts only where the field takes them.
    {kMonthlyRand, "-1 500", "-1500", -1500},
    {kAnnualRand, "-5", "250", kBefore},
    // Out of range.
    {kPercent, "100.5", "250.000", kBefore},
    {kPercent, "12.5", "12.5", 12.5},
    // Not a number the way we write one.
    {kAnnualRand, "15 00", "250", kBefore},
    {kAnnualRand, "1,500", "250", kBefore},
    {kAnnualRand, "1500 R", "250", kBefore},
    {kAnnualRand, "twelve", "250", kBefore},
    {kAnnualRand, "12\n34", "250", kBefore},
    {kAnnualRand, "", "250", kBefore},
    {kAnnualRand, "R", "250", kBefore},
};

void PrintTo(const PasteCase &paste, std::ostream *os)
{
    *os << paste.field.name << " <- \"" << paste.pasted << '"';
}

class NumberEditPasteTest : public ::testing::TestWithParam<PasteCase>
{
};

TEST_P(NumberEditPasteTest, APasteIsReadWholeAndTakenWholeOrNotAtAll)
{
    const PasteCase &paste = GetParam();
    std::unique_ptr<NumberEdit> field(paste.field.make());
    field->setValue(kBefore);
    field->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8(paste.pasted));
    QTest::keyClick(field.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text().toStdString(), paste.text);
    EXPECT_EQ(field->value(), paste.value);
}

INSTANTIATE_TEST_SUITE_P(Pastes, NumberEditPasteTest, ::testing::ValuesIn(kPastes),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(NumberEditPaste, APasteAtTheCursorJoinsTheDigitsAlreadyThere)
{
    WholeNumberEdit salary(8, 0, 99999999);
    salary.setValue(12);
    salary.end(false);
    QApplication::clipboard()->setText(QStringLiteral("3 456"));
    QTest::keyClick(&salary, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(salary.text(), "123456");
    EXPECT_EQ(salary.value(), 123456);
    // A paste that would take the joined number past the limit is refused.
    QApplication::clipboard()->setText(QStringLiteral("789"));
    QTest::keyClick(&salary, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(salary.value(), 123456);
}

TEST(NumberEditPaste, ARefusedPasteSendsNoChange)
{
    WholeNumberEdit salary(8, 0, 99999999);
    salary.setValue(250);
    salary.selectAll();
    QSignalSpy changes(&salary, &NumberEdit::valueChanged);
    QApplication::clipboard()->setText(QStringLiteral("0123456789"));
    QTest::keyClick(&salary, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes.count(), 0);
    QApplication::clipboard()->setText(QStringLiteral("R 1 500\n"));
    QTest::keyClick(&salary, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.first().first().toDouble(), 1500);
}

TEST(NumberEditPaste, TypingKeepsItsOwnRules)
{
    // Typed keystrokes are still judged one at a time: the ninth digit is
    // refused, the rest stays. A blank between digits groups them and uses
    // up no digit.
    WholeNumberEdit salary(8, 0, 99999999);
    salary.clear();
    QTest::keyClicks(&salary, "1 5000000000");
    EXPECT_EQ(salary.text(), "1 5000000");
    EXPECT_EQ(salary.value(), 15000000);
}

TEST(PlainNumberFromPaste, GivesTheNumberAsTheFieldsTypingRulesTakeIt)
{
    EXPECT_EQ(plainNumberFromPaste("R 14 017.47\n"), QStringLiteral("14017.47"));
    EXPECT_EQ(plainNumberFromPaste("R-1 500"), QStringLiteral("-1500"));
    EXPECT_EQ(plainNumberFromPaste(".5"), QStringLiteral(".5"));
    EXPECT_EQ(plainNumberFromPaste("1\u202f234\u2009567"), QStringLiteral("1234567"));
    EXPECT_EQ(plainNumberFromPaste("."), std::nullopt);
    EXPECT_EQ(plainNumberFromPaste("1 23"), std::nullopt);
    EXPECT_EQ(plainNumberFromPaste("1  500"), std::nullopt);
    EXPECT_EQ(plainNumberFromPaste("1e5"), std::nullopt);
}

} // namespace
