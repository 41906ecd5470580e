/*
 * Keeps a copy of the last row's working and shows it in one WorkingPanel, made on first use,
 * whose text callback reads that copy.
 */
#include "RowWorkingView.h"

#include "WorkingPanel.h"
#include "WorkingText.h"

RowWorkingView::RowWorkingView(QWidget *window)
    : m_window(window)
{ }

void RowWorkingView::show(const working::Working &working, const QString &rowTitle)
{
    m_working = working;
    // The QPointer becomes null once the panel is destroyed, so a new panel is made on the next
    // show.
    if (!m_panel)
        m_panel = new WorkingPanel([this](bool showAll) { return working::workingText(m_working, showAll); }, m_window);
    m_panel->setWindowTitle(QStringLiteral("Working - %1").arg(rowTitle));
    m_panel->showBeside();
}

WorkingPanel *RowWorkingView::panel() const
{
    return m_panel;
}
