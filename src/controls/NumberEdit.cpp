#include "NumberEdit.h"

#include "FieldWidth.h"
#include "PastedNumber.h"
#include "ShownFigure.h"

#include "CalculatorWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>

namespace {

QString withoutGrouping(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Blanks may stand only between digits of the whole part, one at a time.
bool validGrouping(const QString &text)
{
    static const QRegularExpression grouped(QStringLiteral("^-?\\d+( \\d+)*( ?\\.\\d*)?$|^-?\\d+( \\d+)* $"));
    return grouped.match(text).hasMatch();
}

// True when text is an optional minus (when allowed), up to integerDigits
// digits, and optionally a point with up to decimals digits: the shape of
// every entry the field takes. Scanned by hand: a pattern compiled for each
// field would cost more than the rest of making it.
bool withinDigitLimits(const QString &text, int integerDigits, int decimals, bool minusAllowed)
{
    qsizetype at = 0;
    const qsizetype size = text.size();
    if (minusAllowed && at < size && text[at] == QLatin1Char('-'))
        ++at;
    int digits = 0;
    while (at < size && text[at].isDigit() && text[at].unicode() < 128) {
        ++at;
        ++digits;
    }
    if (digits > integerDigits)
        return false;
    if (at == size)
        return true;
    if (decimals <= 0 || text[at] != QLatin1Char('.'))
        return false;
    ++at;
    int decimalDigits = 0;
    while (at < size && text[at].isDigit() && text[at].unicode() < 128) {
        ++at;
        ++decimalDigits;
    }
    return at == size && decimalDigits <= decimals;
}

// Refuses any text that is not a number within the digit limits, or whose
// number lies outside the range. Partial entries ("", "-", "12.") pass as
// intermediate so the user can keep typing.
class NumberValidator : public QValidator
{
public:
    NumberValidator(int integerDigits, int decimals, double minimum, double maximum, QObject *parent)
        : QValidator(parent)
        , m_integerDigits(integerDigits)
        , m_decimals(decimals)
        , m_minimum(minimum)
        , m_maximum(maximum)
    { }

    State validate(QString &input, int &position) const override
    {
        // A digit typed after a lone 0 replaces it, so "0" then "5" reads 5
        // and the 0 never uses up one of the field's digits.
        const qsizetype sign = input.startsWith(QLatin1Char('-')) ? 1 : 0;
        qsizetype zeros = 0;
        while (sign + zeros + 1 < input.size() && input[sign + zeros] == QLatin1Char('0')
            && input[sign + zeros + 1].isDigit() && input[sign + zeros + 1].unicode() < 128)
            ++zeros;
        if (zeros > 0) {
            input.remove(sign, zeros);
            position = qMax(0, position - static_cast<int>(zeros));
        }
        // Blanks grouping the thousands ("1 500") are the user's to type;
        // the limits judge the digits.
        const QString plain = withoutGrouping(input);
        if (plain.size() != input.size() && !validGrouping(input))
            return Invalid;
        if (!withinDigitLimits(plain, m_integerDigits, m_decimals, m_minimum < 0))
            return Invalid;
        if (plain.isEmpty() || plain == QLatin1String("-") || plain == QLatin1String("."))
            return Intermediate;
        const double number = plain.toDouble();
        if (number < m_minimum || number > m_maximum)
            return Invalid;
        return Acceptable;
    }

private:
    int m_integerDigits;
    int m_decimals;
    double m_minimum;
    double m_maximum;
};

// Decimals beyond the field's own that are all zeros say nothing more about
// the amount ("1 500.00" in a whole-rand field is 1500); any other surplus
// decimal stays, for the validator to refuse.
QString withoutSurplusZeroDecimals(const QString &text, int decimals)
{
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text;
    const QString surplus = text.mid(point + 1 + decimals);
    if (surplus.isEmpty() || surplus.count(QLatin1Char('0')) != surplus.size())
        return text;
    return text.left(decimals > 0 ? point + 1 + decimals : point);
}

} // namespace

NumberEdit::NumberEdit(int integerDigits, int decimals, double minimum, double maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_decimals(decimals)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    setValidator(new NumberValidator(integerDigits, decimals, minimum, maximum, this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int groupBlanks = (integerDigits - 1) / 3;
    const int longest = integerDigits + groupBlanks + (decimals > 0 ? decimals + 1 : 0) + (minimum < 0 ? 1 : 0);
    // One more than the longest number, for the moment a digit is typed after
    // a lone 0 and before the validator drops that 0.
    setMaxLength(longest + 1);
    setText(formatFixed(0, decimals));
    connect(this, &QLineEdit::textChanged, this, &NumberEdit::takeText);
}

void NumberEdit::setGroupedWhenLeft(bool grouped)
{
    m_grouped = grouped;
    if (!hasFocus())
        showText(leftText(m_value));
    updateGeometry();
}

QString NumberEdit::leftText(double value) const
{
    return m_grouped ? formatGrouped(value, m_decimals) : formatFixed(value, m_decimals);
}

QString NumberEdit::longestText() const
{
    const double widest = std::fabs(m_minimum) > std::fabs(m_maximum) ? m_minimum : m_maximum;
    return leftText(widest);
}

QSize NumberEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    size.setWidth(qMax(size.width(), widthToShow(this, longestText())));
    return size;
}

QSize NumberEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(qMax(size.width(), widthToShow(this, longestText())));
    return size;
}

void NumberEdit::showText(const QString &text)
{
    m_settingValue = true;
    setText(text);
    m_settingValue = false;
}

void NumberEdit::setValue(double value)
{
    showText(hasFocus() ? formatFixed(value, m_decimals) : leftText(value));
    // A value given by the program is held exactly, not as its rounded text.
    if (m_value != value) {
        m_value = value;
        emit valueChanged(m_value);
    }
}

void NumberEdit::takeText(const QString &text)
{
    if (m_settingValue)
        return;
    bool ok = false;
    double number = withoutGrouping(text).toDouble(&ok);
    if (!ok)
        number = 0;
    if (number != m_value) {
        m_value = number;
        emit valueChanged(m_value);
    }
}

void NumberEdit::focusInEvent(QFocusEvent *event)
{
    // Typed in without the blanks between thousands; the number stays the
    // one the field holds.
    if (text().contains(QLatin1Char(' ')))
        showText(withoutGrouping(text()));
    QLineEdit::focusInEvent(event);
    // Arriving by keyboard, by window activation or after a message, the
    // whole entry is selected so the first keystroke replaces it.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void NumberEdit::focusOutEvent(QFocusEvent *event)
{
    // A context menu over the field leaves the entry as it is.
    if (event->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Whole numbers, unfinished entries and the fields that ask for it leave
    // in the field's own format and hold the number they show ("040" is 40).
    const bool tidy = m_tidyOnLeave || m_decimals == 0 || text().isEmpty() || text() == QLatin1String("-")
        || text() == QLatin1String(".");
    if (m_grouped || tidy)
        showText(leftText(m_value));
    if (tidy)
        takeText(text());
    QLineEdit::focusOutEvent(event);
}

void NumberEdit::pasteNumber(const QString &pasted)
{
    if (isReadOnly())
        return;
    // The field's digit limit must judge the number the user meant, not the
    // first characters of what was copied: the paste is read whole and
    // taken whole or not at all.
    const std::optional<QString> number = plainNumberFromPaste(pasted);
    if (!number) {
        QApplication::beep();
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? start + selectedText().size() : start;
    QString result = withoutSurplusZeroDecimals(text().left(start) + *number + text().mid(end), m_decimals);
    int position = start + number->size();
    if (validator()->validate(result, position) == QValidator::Invalid) {
        QApplication::beep();
        return;
    }
    // Through insert(), like a typed entry, so that undo and textEdited see it.
    selectAll();
    insert(result);
    setCursorPosition(qBound(0, position, text().size()));
}

void NumberEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteNumber(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        paste->disconnect(this);
        connect(paste, &QAction::triggered, this, [this] { pasteNumber(QApplication::clipboard()->text()); });
    }
    if (QAction *showWorking = showWorkingActionFor(this)) {
        menu->addSeparator();
        menu->addAction(showWorking);
    }
    menu->popup(event->globalPos());
}

void NumberEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the desktop has one.
    QClipboard *clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteNumber(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberEdit::dropEvent(QDropEvent *event)
{
    // Text dragged in from elsewhere is a paste at the drop point; a drag
    // within the field only moves its own digits.
    if (event->source() != this && event->mimeData()->hasText() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteNumber(event->mimeData()->text());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}
