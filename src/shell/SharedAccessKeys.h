#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMdiArea;
class QMenuBar;
class QWidget;

// Alt+letter in the main window. A letter can belong to several targets in
// reach: a control of the active child window ("&Calculate", "&OK") and a
// menu title ("&Car Calculations", "Vant&orel"), or two menu titles
// ("&Mirrowens", "Co&mpany House", "&MS-Calculator"). Such a key never acts
// blindly: each press moves the focus to the next of its targets in turn
// (controls first, then the titles in the menu bar's order), and Enter or
// Space then acts. A letter with one target acts at once: the control is
// pressed, the menu opens.
//
// Within a child window the nearest match counts: a panel's own controls
// stand for the window's controls behind it. Alt alone and F10 are left to
// the menu bar.
class SharedAccessKeys : public QObject
{
    Q_OBJECT
public:
    // One of the places a letter can lead to: a control, or a menu title.
    struct Target
    {
        QWidget *control = nullptr;
        QAction *title = nullptr;
        bool operator==(const Target &other) const { return control == other.control && title == other.title; }
    };

    // Watches the key strokes of the whole application for the main window.
    SharedAccessKeys(QMainWindow *window, QMdiArea *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Every target of the key in reach now, in the order they take turns.
    QList<Target> targetsFor(const QKeyEvent &key) const;

private:
    static bool isAccessKey(const QKeyEvent &key);
    QWidget *focusedChildContent() const;
    QList<QWidget *> controlsWithKey(int key) const;
    QList<QAction *> titlesWithKey(int key) const;
    int currentTurn(const QList<Target> &targets) const;

    void act(const QList<Target> &targets);
    void moveTo(const Target &target);
    bool menuBarHasKeyboard() const;
    void highlightTitle(QAction *title);
    void leaveMenuBar();
    static void press(QWidget *control);

    QMainWindow *m_window;
    QMdiArea *m_area;
    QMenuBar *m_bar;
    // The key claimed by the last ShortcutOverride; its key press follows.
    int m_claimedKey = 0;
};
