/*
 * Derives the names a screen reader speaks from the captions on screen. spokenCaption strips a
 * caption to its spoken form, and the other functions build on it. completeAccessibleNames walks a
 * window in three passes: descriptions from status tips, then label buddies and their option
 * boxes, then buttons, groups and grid rows. Each pass writes only where nothing is set yet, so
 * names given by hand win.
 */
#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

namespace accessibility {

namespace {

// The controls a user can reach and a reader must name: everything that
// takes the keyboard or a click, and the groups that hold options.
bool needsName(const QWidget *widget)
{
    // Labels are skipped even though they are captions, and a group box counts even if it takes no
    // focus.
    if (qobject_cast<const QLabel *>(widget))
        return false;
    if (qobject_cast<const QGroupBox *>(widget))
        return true;
    return widget->focusPolicy() != Qt::NoFocus;
}

// Searches the layout and then, depth first, each nested layout for the grid holding the widget,
// writing its row through row; an item that is not a layout gives null and ends that branch at the
// first check.
QGridLayout *gridHolding(QLayout *layout, QWidget *widget, int *row)
{
    if (!layout)
        return nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        const int index = grid->indexOf(widget);
        if (index >= 0) {
            int column = 0;
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(index, row, &column, &rowSpan, &columnSpan);
            return grid;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QGridLayout *found = gridHolding(layout->itemAt(i)->layout(), widget, row))
            return found;
    }
    return nullptr;
}

// The caption at the start of the widget's row, when it stands in a grid.
QString rowCaption(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    int row = -1;
    QGridLayout *grid = parent ? gridHolding(parent->layout(), widget, &row) : nullptr;
    if (!grid)
        return QString();
    // Only column 0 is tried, and a label standing there that is the widget itself yields nothing.
    QLayoutItem *first = grid->itemAtPosition(row, 0);
    auto *label = first ? qobject_cast<QLabel *>(first->widget()) : nullptr;
    return label && label != widget ? spokenCaption(label->text()) : QString();
}

} // namespace

QString spokenCaption(const QString &caption)
{
    QString spoken = caption;
    // "&&" is a real ampersand; a single one only marks the access key.
    spoken.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    spoken.remove(QLatin1Char('&'));
    spoken.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    spoken = spoken.simplified();
    // Only the first match is removed, and a colon takes everything after it, so "Age: years" is
    // heard as "Age".
    static const QRegularExpression closing(QStringLiteral("(\\s*:.*|\\s+R|\\s*\\.\\.+)$"));
    spoken.remove(closing);
    return spoken.trimmed();
}

void nameAfter(QWidget *control, const QString &caption, const QString &qualifier)
{
    const QString spoken = spokenCaption(caption);
    control->setAccessibleName(qualifier.isEmpty() ? spoken : spoken + QStringLiteral(", ") + qualifier);
}

// Sets each listed option's name whether or not it has one; the caller picks which options to
// pass.
void nameOptions(const QString &question, const QList<QAbstractButton *> &options)
{
    for (QAbstractButton *option : options)
        option->setAccessibleName(question + QStringLiteral(": ") + spokenCaption(option->text()));
}

void completeAccessibleNames(QWidget *root)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->accessibleDescription().isEmpty() && !widget->statusTip().isEmpty())
            widget->setAccessibleDescription(widget->statusTip());
    }
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        QWidget *buddy = label ? label->buddy() : nullptr;
        // Only labels whose buddy lies inside root count, so a caption elsewhere never names a
        // field here.
        if (!buddy || !root->isAncestorOf(buddy))
            continue;
        const QString caption = spokenCaption(label->text());
        if (buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(caption);
        // A caption over a row of boxes asks the question they answer:
        // "Fuel costs (Paid by): Employer".
        if (buddy->focusPolicy() == Qt::NoFocus) {
            QList<QAbstractButton *> unnamed;
            for (QAbstractButton *box : buddy->findChildren<QAbstractButton *>()) {
                if (box->accessibleName().isEmpty())
                    unnamed.append(box);
            }
            nameOptions(caption, unnamed);
        }
    }
    // The fallback pass runs last, so a buddy's caption wins over a row caption for the same
    // control.
    for (QWidget *widget : widgets) {
        if (!needsName(widget) || !widget->accessibleName().isEmpty())
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) {
            button->setAccessibleName(spokenCaption(button->text()));
            continue;
        }
        if (auto *group = qobject_cast<QGroupBox *>(widget); group && !group->title().isEmpty()) {
            group->setAccessibleName(spokenCaption(group->title()));
            continue;
        }
        const QString caption = rowCaption(widget);
        if (!caption.isEmpty())
            widget->setAccessibleName(caption);
    }
}

} // namespace accessibility
