#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Each calculator keeps its place: the field that had the keyboard when the
// user went to another child window gets it back when the calculator comes
// to the front again, however it comes (Ctrl+F6, the Window menu, a click on
// its title or frame, the window above it closing). A click on a control of
// the calculator puts the keyboard where the click was instead. Coming back
// from a message box or another program is no change of child window: the
// field the message named keeps the keyboard. A window that puts the focus
// on its first field whenever it is activated (the company car and house)
// does so after this, and wins.
class ChildFocusMemory : public QObject
{
    Q_OBJECT
public:
    explicit ChildFocusMemory(QMdiArea *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The control the child window gives the keyboard to when it is
    // activated again; null when it has none to give.
    QWidget *remembered(const QMdiSubWindow *frame) const;

private:
    void follow(QMdiSubWindow *frame);
    void remember(QWidget *now);

    QMdiArea *m_area;
    QPointer<QMdiSubWindow> m_active;
    QHash<const QMdiSubWindow *, QPointer<QWidget>> m_places;
    // The control the last click gave the keyboard, until the next
    // activation.
    QPointer<QWidget> m_pressed;
};
