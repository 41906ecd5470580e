#include "OutputField.h"

#include "NumberFormat.h"

OutputField::OutputField(int decimals, QWidget *parent) : QLineEdit(parent), m_decimals(decimals)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

void OutputField::setValue(double value)
{
    m_value = value;
    setText(formatFixed(value, m_decimals));
}
