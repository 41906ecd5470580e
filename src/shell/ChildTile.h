#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class QMdiArea;

// Where Tile puts the child windows, which keep their fixed sizes: in rows
// from the top left, side by side while the row has room, the first in the
// list first. Where the area is too small for all of them a window is moved
// up or left just enough to stay inside it, over others; none reaches past
// the area's edges when the area is as large as it.
QList<QPoint> tilePlaces(const QList<QSize> &frames, const QSize &area);

// Tiles the visible child windows that are not minimised, the active one
// first and on top, in full view, where it keeps the keyboard.
void tileChildren(QMdiArea *area);
