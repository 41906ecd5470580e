#include "CalculatorWindow.h"

#include "DateEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>

void CalculatorWindow::closeWindow()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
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
