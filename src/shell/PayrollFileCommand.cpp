/*
 * Shows the single payroll file window inside the main window, reached both from the File menu
 * item and from a file dropped on the main window, which this object watches through an event
 * filter. Its hooks start as the system file dialogs plus a showCalculator that opens a calculator
 * through the main window and hands back the open calculator.
 */
#include "PayrollFileCommand.h"

#include "CalculatorWindow.h"
#include "ChildFrames.h"
#include "MDIForm1.h"
#include "PayrollFileDrop.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>

PayrollFileCommand::PayrollFileCommand(MDIForm1 *mainWindow)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_hooks(systemFileDialogs())
{
    // Opens or raises the named calculator, then returns it, or nullptr when it is not a
    // CalculatorWindow or did not open.
    m_hooks.showCalculator = [mainWindow](const QString &windowName) -> QWidget * {
        mainWindow->showCalculator(windowName);
        return mainWindow->calculatorWindow(windowName);
    };
    if (auto *item = mainWindow->findChild<QAction *>(QStringLiteral("mnuCheckPayrollFile")))
        connect(item, &QAction::triggered, this, [this] { show(); });
    // Without accepting drops the main window receives no drag events for the filter to see.
    mainWindow->setAcceptDrops(true);
    mainWindow->installEventFilter(this);
}

void PayrollFileCommand::setHooks(PayrollFileHooks hooks)
{
    // Hooks without a showCalculator keep the current one, so hooks that replace only the dialogs
    // can still open calculators.
    const auto showCalculator = m_hooks.showCalculator;
    m_hooks = std::move(hooks);
    if (!m_hooks.showCalculator)
        m_hooks.showCalculator = showCalculator;
}

PayrollFileWindow *PayrollFileCommand::show(const QString &path)
{
    QMdiArea *area = m_mainWindow->mdiArea();
    // The lookup matches the content's object name, so an open window is found only if it carries
    // this name.
    QMdiSubWindow *frame = childFrame(area, QStringLiteral("frmPayrollFile"));
    if (!frame) {
        auto *window = new PayrollFileWindow(m_mainWindow->services(), m_hooks);
        frame = area->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowIcon(m_mainWindow->windowIcon());
    }
    auto *window = qobject_cast<PayrollFileWindow *>(frame->widget());
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    area->setActiveSubWindow(frame);
    frame->raise();
    // An empty path just shows or raises the window and opens nothing.
    if (!path.isEmpty())
        window->openFile(path);
    return window;
}

bool PayrollFileCommand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainWindow) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so this cast holds for both event
            // types.
            auto *drag = static_cast<QDragMoveEvent *>(event);
            // Only a drag that yields a payroll file path is accepted; anything else falls through
            // to normal handling.
            if (!droppedPayrollFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = droppedPayrollFile(drop->mimeData());
            if (!path.isEmpty()) {
                drop->acceptProposedAction();
                show(path);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
