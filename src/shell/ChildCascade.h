#pragma once

#include <QList>
#include <QPoint>
#include <QSize>

class QMdiArea;

// Where Cascade puts the child windows, given their frame sizes from the
// bottom of the pile to the top, the size of the main window's area and the
// height of a title bar. Each window lies one title bar lower and further
// right than the one under it, so every title bar stays in sight; a window
// that would run off the bottom starts again at the top, further right, and
// none reaches past the right edge when the area is wide enough for it.
QList<QPoint> cascadePlaces(const QList<QSize> &frames, const QSize &area, int titleBarHeight);

// Cascades the visible child windows that are not minimised, the active one
// last and on top, where it keeps the keyboard.
void cascadeChildren(QMdiArea *area);
