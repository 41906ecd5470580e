#include "CalculatorWindow.h"

#include "AccessibleNames.h"
#include "DateEdit.h"
#include "FrameClosing.h"
#include "OutputField.h"
#include "RatesText.h"
#include "WorkingPanel.h"
#include "WorkingText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

void CalculatorWindow::closeWindow()
{
    closeFrameOf(this);
}

bool CalculatorWindow::commitPendingEntries()
{
    for (DateEdit *date : findChildren<DateEdit *>()) {
        if (!date->commit())
            return false;
    }
    return true;
}

void CalculatorWindow::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    button->setDefault(true);
}

QPushButton *CalculatorWindow::panelDefaultButton(QWidget *focus) const
{
    // The nearest panel around the focus with a default button of its own
    // (a Setup panel's "O&K"), which stands for the window's while it is up.
    for (QWidget *panel = focus ? focus->parentWidget() : nullptr; panel && panel != this;
         panel = panel->parentWidget()) {
        // Only the panel's own buttons: a container further out may hold
        // a panel that the focus is not in.
        for (QPushButton *button : panel->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (button != m_defaultButton && button->isDefault() && button->isVisible() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter on a focused button presses that button; in a panel it presses
    // the panel's default button; anywhere else the window's default one,
    // unless a panel has disabled it.
    QWidget *focus = QApplication::focusWidget();
    auto *focused = qobject_cast<QPushButton *>(focus);
    QPushButton *target = (focused && isAncestorOf(focused)) ? focused : nullptr;
    if (!target && focus && isAncestorOf(focus))
        target = panelDefaultButton(focus);
    if (!target)
        target = m_defaultButton;
    if (target && target->isEnabled() && target->isVisible())
        target->click();
    event->accept();
}

void CalculatorWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window opens ready for typing in its first field.
    if (!m_shownBefore && !event->spontaneous()) {
        m_shownBefore = true;
        // Built in full now, panels included: what a reader says for each.
        accessibility::completeAccessibleNames(this);
        focusFirstField();
    }
}

void CalculatorWindow::focusFirstField()
{
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CalculatorWindow::keepWorking()
{
    if (m_showWorking)
        return;
    const QString key = showWorkingKey().toString(QKeySequence::NativeText);
    m_showWorking = new QAction(QStringLiteral("Show working"), this);
    m_showWorking->setObjectName(QStringLiteral("actionShowWorking"));
    m_showWorking->setShortcut(showWorkingKey());
    // The key works anywhere in this window, never in another calculator's.
    m_showWorking->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_showWorking->setShortcutVisibleInContextMenu(true);
    m_showWorking->setStatusTip(QStringLiteral("Show working: the steps behind these figures (%1)").arg(key));
    addAction(m_showWorking);
    connect(m_showWorking, &QAction::triggered, this, &CalculatorWindow::showWorking);
    // Pointing at a result tells how to see where it came from.
    for (OutputField *result : findChildren<OutputField *>())
        offerWorkingIn(result);
}

void CalculatorWindow::offerWorkingIn(QWidget *result)
{
    result->setProperty(showsWorkingInMenu, true);
    if (result->statusTip().isEmpty()) {
        result->setStatusTip(QStringLiteral("Right-click for Show working, or press %1")
                                 .arg(showWorkingKey().toString(QKeySequence::NativeText)));
    }
}

QAction *payChartActionFor(const QWidget *field)
{
    if (!showWorkingActionFor(field))
        return nullptr;
    for (QWidget *around = field->parentWidget(); around; around = around->parentWidget()) {
        if (auto *calculator = qobject_cast<CalculatorWindow *>(around))
            return calculator->payChartAction();
    }
    return nullptr;
}

QAction *showWorkingActionFor(const QWidget *field)
{
    // Every result field offers it; an entry field only when it shows a result.
    if (!qobject_cast<const OutputField *>(field) && !field->property(CalculatorWindow::showsWorkingInMenu).toBool())
        return nullptr;
    for (QWidget *around = field->parentWidget(); around; around = around->parentWidget()) {
        if (auto *calculator = qobject_cast<CalculatorWindow *>(around))
            return calculator->showWorkingAction();
    }
    return nullptr;
}

void CalculatorWindow::showWorking()
{
    if (!m_showWorking)
        return;
    if (!m_workingPanel) {
        m_workingPanel = new WorkingPanel(
            [this](bool showAll) {
                if (m_working.steps().empty()) {
                    const bool afrikaans = workingLanguage() == working::Language::Afrikaans;
                    if (m_calculated) {
                        return afrikaans
                            ? QStringLiteral("Die laaste Calculate het niks uitgewerk nie; sy boodskap sê waarom.")
                            : QStringLiteral("The last Calculate worked nothing out; its message says why.");
                    }
                    return afrikaans ? QStringLiteral("Nog niks is uitgewerk nie: druk Calculate.")
                                     : QStringLiteral("Nothing has been worked out yet: press Calculate.");
                }
                return rates::withRatesBlock(
                    working::workingText(m_working, showAll, workingLanguage()), payModel());
            },
            this);
    }
    m_workingPanel->setLanguage(workingLanguage());
    m_workingPanel->showBeside();
}

WorkingPanel *CalculatorWindow::workingPanel() const
{
    return m_workingPanel;
}

void CalculatorWindow::refreshWorking()
{
    if (!m_workingPanel)
        return;
    m_workingPanel->setLanguage(workingLanguage());
    if (m_workingPanel->isVisible())
        m_workingPanel->refresh();
}

void CalculatorWindow::workingRecorded()
{
    std::swap(m_working, m_recording);
    m_calculated = true;
    if (m_workingPanel && m_workingPanel->isVisible())
        m_workingPanel->refreshSoon();
}

void CalculatorWindow::keepPayModel(std::optional<rates::PayModel> model)
{
    m_payModel = std::move(model);
    // The working panel shows the rates below the steps.
    if (m_workingPanel && m_workingPanel->isVisible())
        m_workingPanel->refreshSoon();
    emit payModelChanged();
}
