#include "MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

struct MenuItem
{
    const char *name;
    const char *caption; // empty for a separator
};

struct Menu
{
    const char *name;
    const char *caption;
    std::initializer_list<MenuItem> items; // none: the title itself is the command
};

void addItem(QMenu *menu, const MenuItem &item)
{
    QAction *action = QString::fromLatin1(item.caption).isEmpty() ? menu->addSeparator()
                                                                  : menu->addAction(QString::fromLatin1(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
}

} // namespace

void buildMainMenus(QMainWindow *window)
{
    const Menu menus[] = {
        {"mnuFile", "&File",
            {{"mnuNew", "&Initialise All"}, {"Space1", ""}, {"mnuPrinterSet", "&Printer Setup"}, {"Space2", ""},
                {"mnuExit", "E&xit"}}},
        {"mnuKvr", "&Kovrane", {{"mnuKvrMon", "&Monthly"}, {"mnuKvrAnn", "&Annual"}}},
        {"mnuVtr", "Vant&orel", {{"mnuVtrMon", "&Monthly"}, {"mnuVtrAnn", "&Annual"}}},
        {"mnuMirrowen", "&Mirrowens",
            {{"mnuAnnual", "&Annual"}, {"mnuMonthly", "&Monthly"}, {"mnuWeekly", "&Weekly"}, {"mnuDaily", "&Daily"}}},
        {"mnuCarCalcs", "&Car Calculations",
            {{"mnuCompCar", "&Company car"}, {"mnuCarAll1", "Car Allowance"}, {"mnuCarComparison", "Car Comparison"}}},
        {"mnuCompHouse", "Co&mpany House", {}},
        {"mnuMSCalculator", "&MS-Calculator", {}},
        {"mnuHelp", "&Help",
            {{"mnuContents", "C&ontents"}, {"mnuHelpSearchForHelpOn", "&Search For Help On..."}, {"Space3", ""},
                {"mnuAbout", "&About Kovrane2004..."}}},
    };
    QMenuBar *bar = window->menuBar();
    for (const Menu &menu : menus) {
        if (menu.items.size() == 0) {
            QAction *action = bar->addAction(QString::fromLatin1(menu.caption));
            action->setObjectName(QString::fromLatin1(menu.name));
            continue;
        }
        QMenu *submenu = bar->addMenu(QString::fromLatin1(menu.caption));
        submenu->setObjectName(QString::fromLatin1(menu.name));
        submenu->menuAction()->setObjectName(QString::fromLatin1(menu.name));
        for (const MenuItem &item : menu.items)
            addItem(submenu, item);
    }

    // F10 opens the first menu from anywhere in the window, as Alt alone
    // highlights it.
    auto *menuKey = new QAction(window);
    menuKey->setObjectName(QStringLiteral("menuBarKeyF10"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    window->addAction(menuKey);
    QObject::connect(menuKey, &QAction::triggered, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
}
