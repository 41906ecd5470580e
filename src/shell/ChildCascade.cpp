#include "ChildCascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QList<QPoint> cascadePlaces(const QList<QSize> &frames, const QSize &area, int titleBarHeight)
{
    const int step = qMax(1, titleBarHeight);
    // A pile that starts again at the top keeps clear of the start of the
    // title bars it would otherwise cover: the icon and the first words.
    const int titleStart = 4 * step;
    QList<QPoint> places;
    int x = 0;
    int y = 0;
    for (const QSize &frame : frames) {
        if (y > 0 && y + frame.height() > area.height()) {
            x += titleStart - step;
            y = 0;
        }
        int left = x;
        if (left + frame.width() > area.width())
            left = qMax(0, area.width() - frame.width());
        places.append({left, y});
        x += step;
        y += step;
    }
    return places;
}

void cascadeChildren(QMdiArea *area)
{
    QMdiSubWindow *active = area->activeSubWindow();
    QList<QMdiSubWindow *> pile;
    for (QMdiSubWindow *frame : area->subWindowList(QMdiArea::StackingOrder)) {
        if (frame->isVisible() && !frame->isMinimized() && frame != active)
            pile.append(frame);
    }
    if (active && active->isVisible() && !active->isMinimized())
        pile.append(active);
    if (pile.isEmpty())
        return;

    QList<QSize> sizes;
    for (const QMdiSubWindow *frame : pile)
        sizes.append(frame->size());
    // The title bar is what lies above the window's content in its frame.
    const QWidget *content = pile.constFirst()->widget();
    const int titleBarHeight = content ? content->geometry().top() : 0;
    const QList<QPoint> places = cascadePlaces(sizes, area->viewport()->size(), titleBarHeight);
    for (qsizetype i = 0; i < pile.size(); ++i) {
        pile[i]->move(places[i]);
        pile[i]->raise();
    }
    if (active)
        area->setActiveSubWindow(active);
}
