#pragma once

#include "AppServices.h"
#include "PayrollFileWindow.h"

#include <QObject>

class MDIForm1;
class QMdiSubWindow;

// "File > Check a payroll file…" and a payroll file dropped on the main
// window: both show the one "Payroll file" window inside the main window,
// the dropped file opened in it.
class PayrollFileCommand : public QObject
{
    Q_OBJECT
public:
    explicit PayrollFileCommand(MDIForm1 *mainWindow);

    // Shows the window (made when not open) and opens path in it, if given.
    PayrollFileWindow *show(const QString &path = {});
    // The file dialogs the window uses; a test hands in its own.
    void setHooks(PayrollFileHooks hooks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MDIForm1 *m_mainWindow;
    PayrollFileHooks m_hooks;
};
