#pragma once

#include "Named.h"

#include <QLineEdit>

// A tiny borderless box out of the Tab order, where Escape parks the focus
// for a moment so the field it puts back takes its old value as a fresh
// entry.
inline QLineEdit *focusSink(const QString &name, int side)
{
    auto *sink = named(new QLineEdit, name);
    sink->setFrame(false);
    sink->setFocusPolicy(Qt::ClickFocus);
    sink->setFixedSize(side, side);
    sink->setAccessibleName(QStringLiteral("Resting place of Escape, takes no entry"));
    return sink;
}
