#pragma once

#include <QPointer>
#include <QWidget>

// Remembers where the keyboard is when a message box, a question, a panel or
// a window of its own takes it, and gives it back to that field afterwards.
// Without this the toolkit hands the focus to the next control in the main
// window's focus chain when the control that had it is hidden meanwhile,
// and that may lie in another calculator.
class FocusReturn
{
public:
    // Remembers the control that has the focus now.
    FocusReturn();
    // Remembers the given control.
    explicit FocusReturn(QWidget *origin);

    QWidget *origin() const { return m_origin; }

    // Puts the focus back on the control when it is still there to take it.
    // Where its window is not the active one (a preview window is in front)
    // the window gives the control the keyboard when it is activated again.
    // False when there was nowhere to return to.
    bool giveBack() const;

private:
    QPointer<QWidget> m_origin;
};
