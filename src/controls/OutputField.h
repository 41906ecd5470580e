#pragma once

#include <QLineEdit>

// A result field: read-only but selectable, so a user can copy a result. It
// holds the full double and shows it rounded half away from zero to its
// decimals; a value too large or not finite shows as an empty field.
class OutputField : public QLineEdit
{
    Q_OBJECT
public:
    explicit OutputField(int decimals = 2, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);

private:
    int m_decimals;
    double m_value = 0;
};
