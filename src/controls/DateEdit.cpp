#include "DateEdit.h"

#include "TaxYear.h"

#include <QKeyEvent>

DateEdit::DateEdit(int minimum, int maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
    setInputMask(QStringLiteral("00/00/0000;_"));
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
    const QString shown = taxrules::dayNumberText(m_value);
    if (text() == shown)
        return true;
    int entered = 0;
    if (taxrules::parseDayNumber(text(), &entered) && entered >= m_minimum && entered <= m_maximum) {
        setValue(entered);
        return true;
    }
    m_committing = true;
    setText(shown);
    emit outOfRange();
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
