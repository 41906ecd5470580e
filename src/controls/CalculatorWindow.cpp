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

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter on a focused button presses that button; anywhere else it
    // presses the default one, unless a panel has disabled it.
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QPushButton *target = (focused && isAncestorOf(focused)) ? focused : m_defaultButton;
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
