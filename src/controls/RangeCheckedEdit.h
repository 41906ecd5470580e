#pragma once

#include "NumberEdit.h"

// A whole-number field that tells when an entry within its digit limit lies
// outside its range (13 in a field of 0 to 12), so the window can explain
// and put the focus back. The field refuses such an entry and goes back to
// the number it held when the user came into it: typing 13 over 12 gets as
// far as 1 before the 3 is refused, and 1 is not what the user asked for;
// entries that break the digit limit are refused silently,
// as in every number field.
class RangeCheckedEdit : public WholeNumberEdit
{
    Q_OBJECT
public:
    RangeCheckedEdit(int digits, double minimum, double maximum, QWidget *parent = nullptr);

signals:
    void outOfRange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void noteRefusal();
    void judgeText(const QString &text);

    bool m_inKeyPress = false;
    bool m_refusedInKeyPress = false;
    bool m_reportQueued = false;
    double m_lastInRange = 0;
    double m_entryValue = 0; // the number when the user came into the field
};
