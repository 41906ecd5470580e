#pragma once

#include <QPushButton>
#include <QString>

// Every control carries its name as its objectName, so tests and the help
// can find it; these keep the window builders short.
template <typename Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

inline QPushButton *namedButton(const QString &caption, const QString &name)
{
    return named(new QPushButton(caption), name);
}
