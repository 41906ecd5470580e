#include "ChildFrames.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A fixed frame still grows when its window needs more room than it had
// when it opened: a line that appears, a larger font. It never shrinks
// under the user's eyes.
class GrowWithContent : public QObject
{
public:
    explicit GrowWithContent(QMdiSubWindow *frame)
        : QObject(frame)
        , m_frame(frame)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) {
            const QSize needed = m_frame->size().expandedTo(m_frame->sizeHint());
            if (needed != m_frame->size())
                m_frame->setFixedSize(needed);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMdiSubWindow *m_frame;
};

} // namespace

QMdiSubWindow *addFixedChild(QMdiArea *area, QWidget *window, Qt::WindowFlags frameFlags)
{
    // The window paints its own background, so a field that changes is
    // drawn again from the window down, not from the frame and its title.
    window->setAutoFillBackground(true);
    QMdiSubWindow *frame = area->addSubWindow(window, frameFlags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->adjustSize();
    frame->setFixedSize(frame->sizeHint());
    window->installEventFilter(new GrowWithContent(frame));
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
