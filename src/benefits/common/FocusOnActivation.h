#pragma once

#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

// Puts the focus on a window's first field whenever the user brings the
// window to the front from another child window of the main window. Coming
// back from a message box is no such change: the field the message named
// keeps the focus.
class FocusOnActivation : public QObject
{
    Q_OBJECT
public:
    FocusOnActivation(QWidget *window, QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QMdiSubWindow *frame);

    QWidget *m_window;
    QWidget *m_field;
    bool m_connected = false;
    QPointer<QMdiSubWindow> m_lastActive;
};
