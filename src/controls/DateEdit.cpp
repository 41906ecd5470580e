#include "DateEdit.h"

#include "TaxYear.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

// The longest way of writing a date the field takes: dd/mm/yyyy.
constexpr int kLongestEntry = 10;

} // namespace

DateEdit::DateEdit(int minimum, int maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
    // Digits and the separators people use; letters never get in.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/.\\- ]*")), this));
    setMaxLength(kLongestEntry);
    setText(taxrules::dayNumberText(m_value));
    // Typing over a date passes through other dates on the way; only text
    // the program puts in is taken at once, typed text when it is committed.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            takeCompleteEntry();
    });
}

void DateEdit::takeCompleteEntry()
{
    // A whole date inside the range is taken as it stands; anything else
    // waits for commit(), where it is refused.
    int entered = 0;
    if (!m_committing && taxrules::parseDayNumber(text(), &entered) && entered >= m_minimum && entered <= m_maximum
        && entered != m_value) {
        m_value = entered;
        emit valueChanged(m_value);
    }
}

void DateEdit::setValue(int dayNumber)
{
    setText(taxrules::dayNumberText(dayNumber));
    if (dayNumber != m_value) {
        m_value = dayNumber;
        emit valueChanged(m_value);
    }
}

bool DateEdit::commit()
{
    // The refusal's message box takes the focus away from this field, which
    // would commit again; the text is already put back by then.
    if (m_committing)
        return true;
    const QString entry = text();
    if (entry == taxrules::dayNumberText(m_value))
        return true;
    int entered = 0;
    const bool isDate = taxrules::parseDayNumber(entry, &entered);
    if (isDate && entered >= m_minimum && entered <= m_maximum) {
        // Also shows a date typed another way in the field's own form.
        setValue(entered);
        return true;
    }
    m_committing = true;
    setText(taxrules::dayNumberText(m_value));
    if (isDate)
        emit outOfRange();
    else
        emit notADate(entry);
    m_committing = false;
    return false;
}

void DateEdit::focusInEvent(QFocusEvent *event)
{
    emit focusEntered();
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    commit();
    QLineEdit::focusOutEvent(event);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A taken entry lets Enter through to the window (Calculate); a
        // refused one stops here.
        if (commit())
            event->ignore();
        else
            event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
