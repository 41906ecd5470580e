/*
 * Describes the whole menu bar as one constant table of menus and their items, then turns it into
 * QMenu and QAction objects named after the table's entries, so the main window and its helpers
 * can find them later with findChild. A menu with no items becomes a bare action on the bar that
 * acts as a command when chosen. Each action gets the status-bar tip from the table, and items may
 * carry a shortcut in portable key text. Finally an F10 action on the window makes the first title
 * active.
 */
#include "MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The defaults on tip and keys let a separator be written with only a name and an empty caption.
struct MenuItem
{
    const char *name;
    const char *caption; // empty for a separator
    const char *tip = ""; // the status bar's line while the item is highlighted
    const char *keys = ""; // a shortcut, in QKeySequence's portable text
};

// One title on the bar, with its tip and, unless the list is empty, its drop-down items.
struct Menu
{
    const char *name;
    const char *caption;
    const char *tip;
    std::initializer_list<MenuItem> items; // none: the title itself is the command
};

void addItem(QMenu *menu, const MenuItem &item)
{
    // An empty caption makes a separator, which is still named and given the empty tip and
    // shortcut like any item. Item captions are read as UTF-8 because some carry a non-ASCII
    // ellipsis.
    QAction *action = QString::fromUtf8(item.caption).isEmpty() ? menu->addSeparator()
                                                                : menu->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setStatusTip(QString::fromUtf8(item.tip));
    // Empty key text gives an empty QKeySequence, so items without keys get no shortcut.
    action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
}

} // namespace

void buildMainMenus(QMainWindow *window)
{
    // The tips say what each calculator works out, so that the program's own
    // names (Kovrane, Vantorel, Mirrowens) need no guessing.
    const Menu menus[] = {
        {"mnuFile", "&File", "Start afresh, check a payroll file, set up the printer or end the program",
            {{"mnuNew", "&Initialise All", "Clear the values of every calculator and close the calculators"},
                {"mnuCheckPayrollFile", "&Check a payroll file…",
                    "Run a calculator over every row of a CSV, TSV or text file and look through the results"},
                {"Space1", ""}, {"mnuPrinterSet", "&Printer Setup", "Choose the printer for print-outs"},
                {"Space2", ""}, {"mnuExit", "E&xit", "Close every window and end the program"}}},
        {"mnuKvr", "&Kovrane", "Net-to-gross salary packages: the package that gives a required net salary",
            {{"mnuKvrMon", "&Monthly", "Net-to-gross salary package, monthly amounts"},
                {"mnuKvrAnn", "&Annual", "Net-to-gross salary package, annual amounts"}}},
        {"mnuVtr", "Vant&orel", "Gross-to-net salary packages: the net salary that a package gives",
            {{"mnuVtrMon", "&Monthly", "Gross-to-net salary package, monthly amounts"},
                {"mnuVtrAnn", "&Annual", "Gross-to-net salary package, annual amounts"}}},
        {"mnuMirrowen", "&Mirrowens", "Tax checks: the PAYE to deduct from a year's, month's, week's or day's pay",
            {{"mnuAnnual", "&Annual", "Tax check for the tax year or part of it: SITE, PAYE and total"},
                {"mnuMonthly", "&Monthly", "Tax check for one month's pay, with UIF and skills levy"},
                {"mnuWeekly", "&Weekly", "Tax check for one week's pay, with UIF and skills levy"},
                {"mnuDaily", "&Daily", "Tax check for one day's pay, with UIF and skills levy"}}},
        {"mnuCarCalcs", "&Car Calculations", "Company car benefit, travel allowance and car comparison",
            {{"mnuCompCar", "&Company car", "Taxable value of a company car fringe benefit"},
                {"mnuCarAll1", "Car Allowance", "Business cost of a vehicle set against a travel allowance"},
                {"mnuCarComparison", "Car Comparison", "A company car compared with a car allowance"}}},
        {"mnuCompHouse", "Co&mpany House", "Taxable value of a company house fringe benefit", {}},
        {"mnuMSCalculator", "&MS-Calculator", "Start the system's calculator program", {}},
        {"mnuWindow", "&Window", "Arrange the open calculators or bring one to the front",
            {{"mnuCascade", "&Cascade", "Lay the open calculators over each other with every title bar in sight"},
                {"mnuTile", "&Tile", "Lay the open calculators side by side"}, {"Space4", ""},
                {"mnuNextWindow", "Ne&xt", "Bring the next open calculator to the front", "Ctrl+F6"},
                {"mnuPreviousWindow", "Pre&vious", "Bring the previous open calculator to the front",
                    "Ctrl+Shift+F6"}}},
        {"mnuHelp", "&Help", "The manual, its index and the about box",
            {{"mnuContents", "C&ontents", "Open the manual at its contents page"},
                {"mnuHelpSearchForHelpOn", "&Search For Help On...", "Look up a word in the manual's index"},
                {"Space3", ""}, {"mnuAbout", "&About Kovrane2004...", "The program's version and copyright"}}},
    };
    // menuBar() makes the bar if the window has none yet, so this also creates it.
    QMenuBar *bar = window->menuBar();
    // The foot of the window shows the tip of the item the pointer or the
    // keyboard rests on.
    window->statusBar()->setObjectName(QStringLiteral("statusBar"));
    // The table order is the bar's order from the leading edge.
    for (const Menu &menu : menus) {
        // A menu written with {} has an empty list and so becomes a title that is itself the
        // command.
        if (menu.items.size() == 0) {
            // Added straight to the bar, this action fires when the title is chosen, with no
            // drop-down.
            QAction *action = bar->addAction(QString::fromLatin1(menu.caption));
            action->setObjectName(QString::fromLatin1(menu.name));
            action->setStatusTip(QString::fromUtf8(menu.tip));
            continue;
        }
        QMenu *submenu = bar->addMenu(QString::fromLatin1(menu.caption));
        submenu->setObjectName(QString::fromLatin1(menu.name));
        // The menu and its title action share one name, so findChild<QMenu *> finds the drop-down
        // and findChild<QAction *> finds the title.
        submenu->menuAction()->setObjectName(QString::fromLatin1(menu.name));
        // The tip goes on the title action so it shows while the title itself is highlighted.
        submenu->menuAction()->setStatusTip(QString::fromUtf8(menu.tip));
        for (const MenuItem &item : menu.items)
            addItem(submenu, item);
    }

    // F10 opens the first menu from anywhere in the window, as Alt alone
    // highlights it.
    auto *menuKey = new QAction(window);
    menuKey->setObjectName(QStringLiteral("menuBarKeyF10"));
    // Added to the window, the shortcut works wherever the keyboard is inside the main window,
    // children included.
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    window->addAction(menuKey);
    // With the bar as context, the connection is dropped if the bar is destroyed first.
    QObject::connect(menuKey, &QAction::triggered, bar, [bar] {
        // Guards a bar with no titles, where constFirst would fail.
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
}
