#pragma once

#include "Working.h"

#include <QPointer>
#include <QString>

class QWidget;
class WorkingPanel;

// The one place the payroll-file window uses the working panel: a row's
// working, shown in the panel beside the window.
class RowWorkingView
{
public:
    explicit RowWorkingView(QWidget *window);

    // Shows the working in the panel (made on first use), titled with the row.
    void show(const working::Working &working, const QString &rowTitle);
    // The panel, once shown.
    WorkingPanel *panel() const;

private:
    QWidget *m_window;
    working::Working m_working;
    QPointer<WorkingPanel> m_panel;
};
