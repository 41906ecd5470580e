#include "ShellCommands.h"

#include "BusyCursor.h"
#include "CalculatorWindow.h"
#include "ChildFrames.h"
#include "HelpSystem.h"
#include "MessageService.h"
#include "StartupPreferenceStore.h"
#include "frmAbout.h"
#include "frmF1.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Fixed border, no minimise or maximise button.
constexpr Qt::WindowFlags kAboutFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
// No control box at all: only the hint's own OK closes it.
constexpr Qt::WindowFlags kHintFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// "&About Kovrane2004..." puts the about box at 100, 100 (1/1440 inch).
constexpr int kAboutMenuPlaceTwips = 100;

const QString kCalculatorMissing
    = QStringLiteral("The Microsoft Calculator is not installed or in the Windows directory");

const QString kNoPrinterInstalled
    = QStringLiteral("No printer is installed, so there is no printer to set up.\n\n"
                     "Install a printer in the system's settings first. Until then every report can still be shown "
                     "with \"View/Export report\" and exported from there as a PDF file.");

} // namespace

ShellCommands::ShellCommands(QMainWindow *mainWindow, QMdiArea *area, const AppServices &services)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_area(area)
    , m_services(services)
    , m_environment(ShellEnvironment::system())
    , m_help(new HelpSystem(services.messages, mainWindow))
{ }

void ShellCommands::setEnvironment(ShellEnvironment environment)
{
    m_environment = std::move(environment);
}

void ShellCommands::connectMenus()
{
    auto onTriggered = [this](const char *actionName, auto handler) {
        if (auto *action = m_mainWindow->findChild<QAction *>(QString::fromLatin1(actionName)))
            connect(action, &QAction::triggered, this, handler);
    };
    onTriggered("mnuPrinterSet", [this] { printerSetup(); });
    onTriggered("mnuMSCalculator", [this] { startCalculatorProgram(); });
    onTriggered("mnuContents", [this] { m_help->showContents(); });
    onTriggered("mnuHelpSearchForHelpOn", [this] { m_help->showSearch(); });
    onTriggered("mnuAbout", [this] { showAboutBox(AboutPlace::Menu); });

    // F1 works in every window of the program, the help window included.
    auto *helpKey = new QAction(QStringLiteral("Help"), m_mainWindow);
    helpKey->setObjectName(QStringLiteral("helpKeyF1"));
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    helpKey->setShortcutContext(Qt::ApplicationShortcut);
    m_mainWindow->addAction(helpKey);
    connect(helpKey, &QAction::triggered, this, [this] { showHelpForActiveWindow(); });
}

void ShellCommands::showStartUpWindows()
{
    if (m_environment.preferences->viewAbout()) {
        BusyCursor busy;
        showAboutBox(AboutPlace::StartUp);
    }
    // On about one start in five.
    if (m_environment.timeOfDay().minute() % 5 == 0)
        showHelpHint();
}

void ShellCommands::showChild(QMdiSubWindow *frame, const QPoint &place)
{
    frame->move(place);
    frame->show();
    m_area->setActiveSubWindow(frame);
    frame->raise();
    // The keyboard goes to the box shown, also at start-up before the main
    // window is active.
    if (QWidget *content = frame->widget())
        content->setFocus(Qt::ActiveWindowFocusReason);
}

QMdiSubWindow *ShellCommands::showAboutBox(AboutPlace place)
{
    // An open about box only moves and comes to the front; it is not loaded
    // again.
    QMdiSubWindow *frame = childFrame(m_area, QStringLiteral("frmAbout"));
    if (!frame)
        frame = addFixedChild(m_area,
            new frmAbout(m_environment.preferences, m_services.messages, m_services.paths.settingsDbPath()),
            kAboutFrameFlags);
    showChild(frame,
        place == AboutPlace::StartUp ? startUpPlace(m_mainWindow->size(), frame->size())
                                     : twipsToPixels(m_mainWindow, kAboutMenuPlaceTwips, kAboutMenuPlaceTwips));
    return frame;
}

QMdiSubWindow *ShellCommands::showHelpHint()
{
    QMdiSubWindow *frame = childFrame(m_area, QStringLiteral("frmF1"));
    if (!frame) {
        frame = addFixedChild(m_area, new frmF1, kHintFrameFlags);
        frame->setSystemMenu(nullptr);
    }
    showChild(frame, startUpPlace(m_mainWindow->size(), frame->size()));
    return frame;
}

void ShellCommands::showHelpForActiveWindow()
{
    // The current child stays known while the help window has the focus.
    QMdiSubWindow *frame = m_area->currentSubWindow();
    auto *calculator = frame ? qobject_cast<CalculatorWindow *>(frame->widget()) : nullptr;
    // A window that is no calculator may name its page as a property.
    const QString keyword = calculator ? calculator->helpKeyword()
        : frame && frame->widget()     ? frame->widget()->property("helpKeyword").toString()
                                       : QString();
    if (!keyword.isEmpty())
        m_help->showPageFor(keyword);
    else
        m_help->showContents();
}

void ShellCommands::startCalculatorProgram()
{
    if (!m_environment.calculator.launch())
        m_services.messages->report(MessageIcon::None, applicationTitle(), kCalculatorMissing);
}

void ShellCommands::printerSetup()
{
    // An empty list of printers would leave the user guessing.
    if (m_environment.printersInstalled && !m_environment.printersInstalled()) {
        m_services.messages->report(MessageIcon::Information, applicationTitle(), kNoPrinterInstalled);
        return;
    }
    if (m_environment.printerSetup)
        m_environment.printerSetup(m_services.printer, m_mainWindow);
}
