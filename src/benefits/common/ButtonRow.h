#pragma once

#include "Named.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QWidget>

// Two boxes of a pair (check boxes or options) side by side, to stand in one
// row of a window's field grid.
inline QWidget *buttonRow(QAbstractButton *first, QAbstractButton *second)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch();
    return row;
}

inline QCheckBox *namedCheckBox(const QString &caption, const QString &name)
{
    return named(new QCheckBox(caption), name);
}
