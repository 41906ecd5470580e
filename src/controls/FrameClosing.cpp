/*
 * Closes a window through its QMdiSubWindow frame when it sits in one.
 */
#include "FrameClosing.h"

#include <QMdiSubWindow>

void closeFrameOf(QWidget *window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        frame->close();
    else
        window->close();
}
