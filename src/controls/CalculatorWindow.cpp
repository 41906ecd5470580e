#include "CalculatorWindow.h"

#include "DateEdit.h"
#include "FrameClosing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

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
