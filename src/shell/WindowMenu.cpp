/*
 * Connects the Window menu's fixed items to the MDI area and rebuilds the list of open windows at
 * its foot each time the menu is about to show. The separator and the listed items are held in
 * m_listed, so each rebuild deletes exactly those and leaves the fixed items alone.
 */
#include "WindowMenu.h"

#include "ChildCascade.h"
#include "ChildTile.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

WindowMenu::WindowMenu(QMainWindow *window, QMdiArea *area)
    : QObject(window)
    , m_area(area)
    , m_menu(window->findChild<QMenu *>(QStringLiteral("mnuWindow")))
{
    // An action name the main window does not hold is skipped, so that item simply stays
    // unconnected.
    auto onTriggered = [window](const char *name, auto handler) {
        if (auto *action = window->findChild<QAction *>(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, window, handler);
    };
    onTriggered("mnuCascade", [area] { cascadeChildren(area); });
    onTriggered("mnuTile", [area] { tileChildren(area); });
    onTriggered("mnuNextWindow", [area] { area->activateNextSubWindow(); });
    onTriggered("mnuPreviousWindow", [area] { area->activatePreviousSubWindow(); });
    if (m_menu)
        connect(m_menu, &QMenu::aboutToShow, this, &WindowMenu::updateWindowList);
}

void WindowMenu::updateWindowList()
{
    if (!m_menu)
        return;
    // Deleting the previous items also removes them from the menu; without this each opening would
    // append another copy of the list.
    qDeleteAll(m_listed);
    m_listed.clear();
    const QList<QMdiSubWindow *> frames = m_area->subWindowList(QMdiArea::CreationOrder);
    if (frames.isEmpty())
        return;
    m_listed.append(m_menu->addSeparator());
    int number = 0;
    for (QMdiSubWindow *frame : frames) {
        ++number;
        QString title = frame->windowTitle();
        // Doubling each ampersand keeps a title such as "A&B" shown as written instead of making B
        // an access key.
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The first nine take their number as access key, as desktops do.
        const QString caption = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                            : QStringLiteral("%1 %2").arg(number).arg(title);
        QAction *item = m_menu->addAction(caption);
        // Object names count from zero, so the third window's item is mnuWindowList(2).
        item->setObjectName(QStringLiteral("mnuWindowList(%1)").arg(number - 1));
        item->setStatusTip(QStringLiteral("Bring this window to the front"));
        item->setCheckable(true);
        item->setChecked(frame == m_area->activeSubWindow());
        // The frame is the connection's context object, so closing that window drops the
        // connection with it.
        connect(item, &QAction::triggered, frame, [this, frame] {
            if (frame->isMinimized())
                frame->showNormal();
            m_area->setActiveSubWindow(frame);
        });
        m_listed.append(item);
    }
}
