/*
 * Builds the main window around an MDI area, creates the helpers that wire up the menus, the
 * window menu and the keyboard, then runs start-up and opens calculators when their menu items
 * fire. The menus must be built before connectMenus, ShellCommands and PayrollFileCommand run,
 * because they find their actions by object name. Open calculators are found again through their
 * content's object name, so a second request reuses the open frame. Closing the main window first
 * asks every child to close and stays open if any refuses.
 */
#include "MDIForm1.h"

#include "BusyCursor.h"
#include "CalculatorWindow.h"
#include "ChildCascade.h"
#include "ChildFocusMemory.h"
#include "ChildFrames.h"
#include "HelpSystem.h"
#include "HelpWindow.h"
#include "MainMenus.h"
#include "MessageService.h"
#include "Module1.h"
#include "PayrollFileCommand.h"
#include "ProgramIcon.h"
#include "ReportControl.h"
#include "SharedAccessKeys.h"
#include "ShellCommands.h"
#include "UserStores.h"
#include "WindowMenu.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

// Calculator windows have a fixed border and no maximise button.
constexpr Qt::WindowFlags kCalculatorFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

MDIForm1::MDIForm1(const AppServices &services, QWidget *parent)
    : QMainWindow(parent)
    , m_printer(QPrinter::HighResolution)
    , m_services(services)
    , m_calculators(calculatorEntries())
    , m_mdiArea(new QMdiArea(this))
{
    // m_printer is declared before m_services, so it exists when its address is stored here, and
    // it lives as long as this window; the pointer is set before ReportControl is made so the
    // services handed to it already carry the printer.
    m_services.printer = &m_printer;
    // The report control the calculators print through.
    m_services.rptMainPrint = new ReportControl(m_services, this, this);
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Kovrane 2004"));
    // Child windows without an icon of their own show this one.
    setWindowIcon(programIcon());
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    resize(1000, 720);
    // The order matters: the menu actions must exist before anything below looks them up by name.
    buildMainMenus(this);
    connectMenus();
    m_commands = new ShellCommands(this, m_mdiArea, m_services);
    m_commands->connectMenus();
    new WindowMenu(this, m_mdiArea);
    // Each calculator gets the keyboard back where it left it.
    new ChildFocusMemory(m_mdiArea);
    m_payrollFile = new PayrollFileCommand(this);
    // A letter shared by a calculator's control and a menu title, or by two
    // titles, moves the focus between them instead of acting.
    new SharedAccessKeys(this, m_mdiArea);
}

void MDIForm1::setEnvironment(ShellEnvironment environment)
{
    m_commands->setEnvironment(std::move(environment));
}

void MDIForm1::connectMenus()
{
    // An action name with no matching action is passed over without a word, so a misspelt name
    // leaves its menu item doing nothing.
    auto onTriggered = [this](const char *actionName, auto handler) {
        if (auto *action = findChild<QAction *>(QString::fromLatin1(actionName)))
            connect(action, &QAction::triggered, this, handler);
    };
    const std::pair<const char *, const char *> calculatorItems[] = {
        {"mnuKvrMon", "frmKovraneMon"},
        {"mnuKvrAnn", "frmKovraneAnn"},
        {"mnuVtrMon", "frmVtrMon"},
        {"mnuVtrAnn", "frmVtrAnn"},
        {"mnuAnnual", "frmAnnual"},
        {"mnuMonthly", "frmMonthly"},
        {"mnuWeekly", "frmWeekly"},
        {"mnuDaily", "frmDaily"},
        {"mnuCompCar", "frmCompCar"},
        {"mnuCarAll1", "frmCarAll1"},
        {"mnuCarComparison", "frmCarComparison"},
        {"mnuCompHouse", "frmCompHouse"},
    };
    // Each lambda captures its own copy of the window name, as the table's pointers are turned
    // into a QString once per item.
    for (const auto &[item, window] : calculatorItems) {
        const QString windowName = QString::fromLatin1(window);
        onTriggered(item, [this, windowName] { showCalculator(windowName); });
    }
    onTriggered("mnuNew", [this] { initialiseAll(); });
    onTriggered("mnuExit", [this] { close(); });
}

void MDIForm1::centreOnScreen()
{
    // With no screen the window keeps its current place.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // For an available area 1920 by 1040 at the origin and a window 1000 by 720, this gives (460,
    // 160).
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void MDIForm1::startUp()
{
    centreOnScreen();
    show();
    // Let the window draw itself before the rest of start-up.
    QCoreApplication::processEvents();
    const ApplicationPaths &paths = m_services.paths;
    // The help collection is set from the same path stored on the module, so both name one file.
    m_services.module->HelpFilePath = paths.helpFilePath();
    m_commands->help()->setCollectionFile(m_services.module->HelpFilePath);
    {
        // The busy cursor is scoped to the reset alone and is gone before the stores and the
        // start-up windows.
        BusyCursor busy;
        m_services.module->ResetSessionData();
    }
    m_services.module->PrintDbPath = paths.printDbPath();
    m_services.module->SettingsDbPath = paths.settingsDbPath();
    makeUserStores();
    m_commands->showStartUpWindows();
}

void MDIForm1::makeUserStores()
{
    // Beside the program the build has made them; in the user's data folder
    // the first start makes them from the shipped scripts.
    if (!m_services.paths.storesInUserFolder())
        return;
    // The leading :: picks the free function; without it the call would name this member and
    // recurse.
    const UserStoresOutcome outcome = ::makeUserStores(m_services.paths);
    if (!outcome.ready) {
        // An empty remedy adds nothing, so the message then goes straight from the problem to the
        // closing sentence without an empty paragraph.
        const QString remedy = outcome.remedy.isEmpty() ? QString() : outcome.remedy + QStringLiteral("\n\n");
        m_services.messages->report(MessageIcon::Error, applicationTitle(),
            QStringLiteral("Your settings and print-outs cannot be kept: %1.\n\n%2"
                           "The calculators still work, but settings cannot be read or saved and nothing can be "
                           "printed until this is put right.")
                .arg(outcome.problem, remedy));
    } else if (!outcome.setAside.isEmpty()) {
        // Success with files set aside lists them one per line; success with none says nothing.
        m_services.messages->report(MessageIcon::Information, applicationTitle(),
            outcome.setAside.join(QLatin1Char('\n'))
                + QStringLiteral("\n\nNothing was deleted; a file made again starts as the program came."));
    }
}

CalculatorWindow *MDIForm1::calculatorWindow(const QString &windowName) const
{
    QMdiSubWindow *frame = childFrame(m_mdiArea, windowName);
    // Yields nullptr when the name is not open or its content is not a CalculatorWindow.
    return frame ? qobject_cast<CalculatorWindow *>(frame->widget()) : nullptr;
}

void MDIForm1::showCalculator(const QString &windowName)
{
    const auto entry = std::find_if(m_calculators.begin(), m_calculators.end(),
        [&](const CalculatorEntry &e) { return e.windowName == windowName; });
    // An unknown name, or an entry with no create function, does nothing and shows no busy cursor.
    if (entry == m_calculators.end() || !entry->create)
        return;
    BusyCursor busy;
    QMdiSubWindow *frame = childFrame(m_mdiArea, windowName);
    if (!frame) {
        CalculatorWindow *window = entry->create(m_services);
        // Only a calculator that is not yet open is created; it goes into a fixed frame with the
        // calculator flags.
        frame = addFixedChild(m_mdiArea, window, kCalculatorFrameFlags);
    }
    // A minimised frame is restored before being shown and activated, so it comes back at its
    // normal size.
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    m_mdiArea->setActiveSubWindow(frame);
    frame->raise();
    if (entry->cascadesOnShow)
        cascadeChildren(m_mdiArea);
}

void MDIForm1::initialiseAll()
{
    {
        BusyCursor busy;
        m_services.module->ResetSessionData();
    }
    // The shared values are reset before any window closes; names in the list that are not open
    // are skipped, and the list fixes the order of closing.
    for (const QString &windowName : initialiseAllCloseOrder()) {
        if (QMdiSubWindow *frame = childFrame(m_mdiArea, windowName))
            frame->close();
    }
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Every child runs its own close handling before the program ends.
    m_mdiArea->closeAllSubWindows();
    // A child that ignores its close event stays in the list, and then the main window stays open
    // too.
    if (!m_mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // The help window is closed only once every child has agreed to close.
    if (HelpWindow *help = m_commands->help()->window())
        help->close();
    event->accept();
}
