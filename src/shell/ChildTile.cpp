/*
 * Lays out child frames in rows without resizing them. tilePlaces turns a list of sizes and the
 * area's size into one top-left corner per size, in list order, and tileChildren builds that list
 * from the visible, unminimised frames, active first, then moves and stacks them.
 */
#include "ChildTile.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QList<QPoint> tilePlaces(const QList<QSize> &frames, const QSize &area)
{
    QList<QPoint> places;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (const QSize &frame : frames) {
        // Only a row that already holds a frame wraps, so a frame wider than the area still gets a
        // row of its own instead of wrapping for ever; with an area 500 wide, frames 300 and 300
        // give x 0, then a new row.
        if (x > 0 && x + frame.width() > area.width()) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        // The clamp pulls a frame back inside: area 500 by 400, frame 200 by 150 at x 400 gives
        // left 300; a frame larger than the area is pinned at 0.
        const int left = qMax(0, qMin(x, area.width() - frame.width()));
        const int top = qMax(0, qMin(y, area.height() - frame.height()));
        places.append({left, top});
        x += frame.width();
        rowHeight = qMax(rowHeight, frame.height());
    }
    return places;
}

void tileChildren(QMdiArea *area)
{
    QMdiSubWindow *active = area->activeSubWindow();
    QList<QMdiSubWindow *> frames;
    if (active && active->isVisible() && !active->isMinimized())
        frames.append(active);
    for (QMdiSubWindow *frame : area->subWindowList(QMdiArea::CreationOrder)) {
        if (frame != active && frame->isVisible() && !frame->isMinimized())
            frames.append(frame);
    }
    QList<QSize> sizes;
    for (const QMdiSubWindow *frame : frames)
        sizes.append(frame->size());
    const QList<QPoint> places = tilePlaces(sizes, area->viewport()->size());
    // The last placed lies lowest; the active one goes on top of all.
    for (qsizetype i = frames.size() - 1; i >= 0; --i) {
        frames[i]->move(places[i]);
        frames[i]->raise();
    }
    if (active)
        area->setActiveSubWindow(active);
}
