#include "ChildFocusMemory.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

ChildFocusMemory::ChildFocusMemory(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { remember(now); });
    connect(area, &QMdiArea::subWindowActivated, this, &ChildFocusMemory::follow);
    qApp->installEventFilter(this);
}

QWidget *ChildFocusMemory::remembered(const QMdiSubWindow *frame) const
{
    QWidget *place = m_places.value(frame);
    return place && place->isVisible() && place->isEnabled() ? place : nullptr;
}

void ChildFocusMemory::remember(QWidget *now)
{
    // Only moves within the child window in front count: while another one
    // is being activated the toolkit may put the keyboard anywhere in it.
    QWidget *content = m_active ? m_active->widget() : nullptr;
    if (now && content && content->isAncestorOf(now))
        m_places.insert(m_active, now);
}

bool ChildFocusMemory::eventFilter(QObject *watched, QEvent *event)
{
    // The focus a click gives arrives before the child window is activated.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()
        && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
        m_pressed = static_cast<QWidget *>(watched);
    return QObject::eventFilter(watched, event);
}

void ChildFocusMemory::follow(QMdiSubWindow *frame)
{
    // No active child: the main window lost the keyboard for a while (a
    // message box, another program), which is no change of child window.
    if (!frame || frame == m_active)
        return;
    m_active = frame;
    // A closed window's place went with it.
    m_places.removeIf([](const auto &entry) { return entry.value().isNull(); });
    QWidget *content = frame->widget();
    QWidget *pressed = m_pressed;
    m_pressed = nullptr;
    if (pressed && content && content->isAncestorOf(pressed)) {
        // The click put the keyboard where the user wanted it.
        if (QWidget *focus = QApplication::focusWidget(); focus && content->isAncestorOf(focus))
            m_places.insert(frame, focus);
        return;
    }
    if (QWidget *place = remembered(frame))
        place->setFocus(Qt::OtherFocusReason);
    else if (QWidget *focus = QApplication::focusWidget(); focus && content && content->isAncestorOf(focus))
        m_places.insert(frame, focus);
}
