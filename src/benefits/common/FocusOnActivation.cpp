#include "FocusOnActivation.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

FocusOnActivation::FocusOnActivation(QWidget *window, QWidget *field)
    : QObject(window)
    , m_window(window)
    , m_field(field)
{
    window->installEventFilter(this);
}

bool FocusOnActivation::eventFilter(QObject *watched, QEvent *event)
{
    // The frame and its area are known only once the window sits in them.
    if (watched == m_window && event->type() == QEvent::Show && !m_connected) {
        auto *frame = qobject_cast<QMdiSubWindow *>(m_window->parentWidget());
        if (QMdiArea *area = frame ? frame->mdiArea() : nullptr) {
            m_connected = true;
            m_lastActive = area->activeSubWindow();
            connect(area, &QMdiArea::subWindowActivated, this, &FocusOnActivation::follow);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusOnActivation::follow(QMdiSubWindow *frame)
{
    // No active child at all: the main window lost the focus for a while
    // (a message box, another program), which is not a change of window.
    if (!frame)
        return;
    const QMdiSubWindow *previous = m_lastActive;
    m_lastActive = frame;
    if (frame->widget() == m_window && previous != frame)
        m_field->setFocus(Qt::ActiveWindowFocusReason);
}
