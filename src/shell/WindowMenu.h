#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

// The "&Window" menu: Cascade, Tile, the next and previous window (Ctrl+F6,
// Ctrl+Shift+F6), and below them the open windows by title, the active one
// checked, each numbered as its access key.
class WindowMenu : public QObject
{
    Q_OBJECT
public:
    // Connects the items the main menus made and keeps the list of windows
    // up to date whenever the menu opens.
    WindowMenu(QMainWindow *window, QMdiArea *area);

    // Rebuilds the list of open windows at the foot of the menu.
    void updateWindowList();

private:
    QMdiArea *m_area;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_listed;
};
