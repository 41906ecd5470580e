#include "OutputField.h"

#include "NumberFormat.h"

OutputField::OutputField(int decimals, QWidget *parent)
    : QLineEdit(parent)
    , m_decimals(decimals)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Results read as results: bold on the window's own background, so
    // they never look like a field waiting for input.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QPalette shade = palette();
    shade.setColor(QPalette::Base, shade.color(QPalette::Window));
    setPalette(shade);
    setValue(0);
}

void OutputField::setValue(double value)
{
    m_value = value;
    setText(formatFixed(value, m_decimals));
}
