#pragma once

#include <QObject>

class QCheckBox;

// Two check boxes of which exactly one is ticked (who pays, furnished or
// not), held as one number: 1 for the first box, 2 for the second. Ticking
// a box clears the other and clearing a box ticks the other, so the pair can
// never be left with none or both.
class CheckBoxPair : public QObject
{
    Q_OBJECT
public:
    CheckBoxPair(QCheckBox *first, QCheckBox *second, QObject *parent = nullptr);

    // 1 when the first box is ticked, 2 when the second is.
    double value() const;
    // 2 ticks the second box; any other value ticks the first.
    void setValue(double code);

signals:
    void valueChanged(double code);

private:
    void follow(QCheckBox *changed, bool checked);

    QCheckBox *m_first;
    QCheckBox *m_second;
    double m_value = 1;
};
