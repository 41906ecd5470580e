/*
 * Fills a calculator window's input fields from an array of values. Each field is found as the
 * buddy of a label whose caption matches one of the input's captions. fillCalculatorFields walks
 * the adapter's inputs in order and skips settings and text inputs. For each remaining input it
 * finds the field and writes the value in the way the field's type takes it. Every input that
 * finds no field, or whose field takes no value, is returned by its value name.
 */
#include "CalculatorFields.h"

#include "DateEdit.h"
#include "NumberEdit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

namespace {

// A caption as compared: no access-key ampersand, no colon, any case.
QString plainCaption(QString caption)
{
    // Example: "&Gross pay: " becomes "gross pay", so a label's access key and colon don't stop a
    // match.
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed().toLower();
}

QWidget *fieldCaptioned(QWidget *window, const InputColumn &input)
{
    const auto labels = window->findChildren<QLabel *>();
    // Captions are tried in the input's order, and the first caption with a matching label wins.
    // Labels without a buddy are never matched.
    for (const char *caption : input.captions) {
        const QString wanted = plainCaption(QString::fromUtf8(caption));
        for (QLabel *label : labels) {
            if (label->buddy() && plainCaption(label->text()) == wanted)
                return label->buddy();
        }
    }
    return nullptr;
}

// A choice shown as one box (yes or no) or as a row of two boxes or option
// buttons (1 the first, 2 the second).
bool setChoice(QWidget *field, double value)
{
    if (auto *box = qobject_cast<QCheckBox *>(field)) {
        box->setChecked(value != 0);
        return true;
    }
    // Only direct children count, in the order findChildren gives them; a field with fewer than
    // two is not a choice row.
    const auto buttons = field->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (buttons.size() < 2)
        return false;
    // Only 2 picks the second button; 1, 0 or any other value picks the first.
    QAbstractButton *chosen = buttons[value == 2 ? 1 : 0];
    chosen->setChecked(true);
    return true;
}

bool setField(QWidget *field, const InputColumn &input, double value)
{
    if (auto *number = qobject_cast<NumberEdit *>(field)) {
        number->setValue(value);
        return true;
    }
    if (auto *date = qobject_cast<DateEdit *>(field)) {
        // A date is stored as a whole number here, so any fraction is dropped.
        date->setValue(static_cast<int>(value));
        return true;
    }
    // A field that is neither a number nor a date edit is set only for a choice rule; any other
    // field counts as missed.
    if (input.rule.kind == FieldRule::Choice)
        return setChoice(field, value);
    return false;
}

} // namespace

QStringList fillCalculatorFields(QWidget *window, const CalculatorAdapter &calculator, const double *inputs)
{
    QStringList missed;
    const std::vector<InputColumn> &columns = calculator.inputs();
    // inputs must hold a value for each adapter input, since index i of inputs is read alongside
    // columns[i].
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const InputColumn &input = columns[i];
        if (input.setting || input.rule.kind == FieldRule::Text)
            continue;
        QWidget *field = fieldCaptioned(window, input);
        if (!field || !setField(field, input, inputs[i]))
            missed << QString::fromLatin1(input.valueName);
    }
    return missed;
}
