#pragma once

#include "FrameClosing.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Puts a window into the main window's area in a frame the user cannot
// resize, which grows when the window needs more room (a line that appears,
// a larger font) and goes away when it is closed.
QMdiSubWindow *addFixedChild(QMdiArea *area, QWidget *window, Qt::WindowFlags frameFlags);

// The open child window of that name, or nullptr.
QMdiSubWindow *childFrame(const QMdiArea *area, const QString &windowName);

// Where start-up puts the about box and the help hint: centred across the
// main window, a quarter of the way down.
QPoint startUpPlace(const QSize &mainWindow, const QSize &child);

// A position in the 1/1440 inch units the window layout is written in, as
// pixels of the given window.
QPoint twipsToPixels(const QWidget *window, int left, int top);
