#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMdiArea;
class QWidget;

// Lets the access keys (Alt+letter) of the child window that has the focus
// win over the main window's menu titles. A calculator's "&Calculate" and the
// "&Car Calculations" menu share a letter; while the focus is inside a child
// window of the area (a calculator, one of its panels, the about box or the
// help hint), Alt+C presses the button. Where the child has no control with
// that letter, or the focus is elsewhere, the menus keep their keys; Alt
// alone and F10 are left to the menu bar.
//
// Within a child the nearest match wins: a panel's own buttons before the
// window's buttons behind it.
class ChildAccessKeys : public QObject
{
    Q_OBJECT
public:
    // Watches the key strokes of the whole application for the area's children.
    explicit ChildAccessKeys(QMdiArea *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // The control in the focused child that the key would press, or nullptr.
    QWidget *targetFor(const QKeyEvent &key) const;

private:
    static bool isAccessKey(const QKeyEvent &key);
    QWidget *focusedChildContent() const;
    static void press(QWidget *target);

    QMdiArea *m_area;
    // The control claimed by the last ShortcutOverride; its key press follows.
    QPointer<QWidget> m_claimed;
    int m_claimedKey = 0;
};
