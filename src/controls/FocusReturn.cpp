#include "FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn()
    : m_origin(QApplication::focusWidget())
{ }

FocusReturn::FocusReturn(QWidget *origin)
    : m_origin(origin)
{ }

bool FocusReturn::giveBack() const
{
    QWidget *origin = m_origin;
    if (!origin || !origin->isVisible() || !origin->isEnabled())
        return false;
    // In a window that is not active this only marks the control as the
    // one the window gives the keyboard to when it is activated again; the
    // window is never pulled in front of another.
    origin->setFocus(Qt::OtherFocusReason);
    return true;
}
