#pragma once

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Small helpers for driving real windows the way a user would: find a
// control by its name, type into it, press keys, trigger a menu item.
template <typename T> T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return found;
}

inline void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}

// Replaces the field's text by typing, as a user who selected it all would.
inline void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    if (!field->inputMask().isEmpty())
        field->home(false);
    QTest::keyClicks(field, text);
}

inline void pressEnter(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

inline void trigger(const QWidget *window, const QString &actionName)
{
    if (QAction *action = control<QAction>(window, actionName))
        action->trigger();
}
