#include "ChildFrames.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow *addFixedChild(QMdiArea *area, QWidget *window, Qt::WindowFlags frameFlags)
{
    QMdiSubWindow *frame = area->addSubWindow(window, frameFlags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->adjustSize();
    frame->setFixedSize(frame->sizeHint());
    return frame;
}

QMdiSubWindow *childFrame(const QMdiArea *area, const QString &windowName)
{
    for (QMdiSubWindow *frame : area->subWindowList()) {
        if (frame->widget() && frame->widget()->objectName() == windowName)
            return frame;
    }
    return nullptr;
}

QPoint startUpPlace(const QSize &mainWindow, const QSize &child)
{
    return {(mainWindow.width() - child.width()) / 2, (mainWindow.height() - child.height()) / 4};
}

QPoint twipsToPixels(const QWidget *window, int left, int top)
{
    constexpr int kTwipsPerInch = 1440;
    return {left * window->logicalDpiX() / kTwipsPerInch, top * window->logicalDpiY() / kTwipsPerInch};
}
