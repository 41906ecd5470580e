#include "RangeCheckedEdit.h"

#include <QValidator>

#include <functional>

namespace {

// Asks the field's own validator and notes when it refused an entry that
// is only digits within the limit: that can only be a number out of range.
class RangeReportingValidator : public QValidator
{
public:
    RangeReportingValidator(const QValidator *inner, int digits, std::function<void()> onRefusal, QObject *parent)
        : QValidator(parent)
        , m_inner(inner)
        , m_digits(digits)
        , m_onRefusal(std::move(onRefusal))
    { }

    State validate(QString &input, int &position) const override
    {
        const State state = m_inner->validate(input, position);
        if (state == Invalid && onlyDigits(input))
            m_onRefusal();
        return state;
    }

private:
    // One to m_digits digits and nothing else.
    bool onlyDigits(const QString &input) const
    {
        if (input.isEmpty() || input.size() > m_digits)
            return false;
        for (const QChar c : input) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    }

    const QValidator *m_inner;
    int m_digits;
    std::function<void()> m_onRefusal;
};

} // namespace

RangeCheckedEdit::RangeCheckedEdit(int digits, double minimum, double maximum, QWidget *parent)
    : WholeNumberEdit(digits, minimum, maximum, parent)
{
    setValidator(new RangeReportingValidator(
        validator(), digits, [this] { noteRefusal(); }, this));
    connect(this, &QLineEdit::textChanged, this, &RangeCheckedEdit::judgeText);
}

void RangeCheckedEdit::keyPressEvent(QKeyEvent *event)
{
    m_inKeyPress = true;
    m_refusedInKeyPress = false;
    WholeNumberEdit::keyPressEvent(event);
    m_inKeyPress = false;
    // Told only once the keystroke has been dealt with, so the message box
    // never opens in the middle of the field's own editing.
    if (m_refusedInKeyPress) {
        m_refusedInKeyPress = false;
        setValue(m_entryValue);
        emit outOfRange();
    }
}

void RangeCheckedEdit::focusInEvent(QFocusEvent *event)
{
    m_entryValue = value();
    WholeNumberEdit::focusInEvent(event);
}

void RangeCheckedEdit::noteRefusal()
{
    if (m_inKeyPress) {
        m_refusedInKeyPress = true;
        return;
    }
    // Refused outside a keystroke (a paste from the context menu): told
    // once the event that brought it has finished.
    if (m_reportQueued)
        return;
    m_reportQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_reportQueued = false;
            setValue(m_entryValue);
            emit outOfRange();
        },
        Qt::QueuedConnection);
}

void RangeCheckedEdit::judgeText(const QString &text)
{
    // Text put in by the program passes no validator: an out-of-range number
    // is put back to the last good one and told like a typed one.
    bool ok = false;
    const double number = QString(text).remove(QLatin1Char(' ')).toDouble(&ok);
    if (ok && (number < minimum() || number > maximum())) {
        setValue(m_lastInRange);
        emit outOfRange();
        return;
    }
    // From the text, not value(): while the program sets a value the field
    // shows it before it holds it.
    m_lastInRange = ok ? number : 0;
}
