#include "OutputField.h"

#include "ShownFigure.h"

#include <QKeyEvent>

OutputField::OutputField(int decimals, QWidget *parent)
    : QLineEdit(parent)
    , m_decimals(decimals)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Results read as results: bold on the window's own background, so
    // they never look like a field waiting for input.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QPalette shade = palette();
    shade.setColor(QPalette::Base, shade.color(QPalette::Window));
    setPalette(shade);
    setValue(0);
}

void OutputField::setValue(double value)
{
    m_value = value;
    setText(formatGrouped(value, m_decimals));
}

void OutputField::keyPressEvent(QKeyEvent *event)
{
    // A result is copied whole, never as an empty selection.
    if (event->matches(QKeySequence::Copy) && !hasSelectedText())
        selectAll();
    QLineEdit::keyPressEvent(event);
}

void OutputField::contextMenuEvent(QContextMenuEvent *event)
{
    // Offers "Copy" for the whole result when nothing is selected.
    if (!hasSelectedText())
        selectAll();
    QLineEdit::contextMenuEvent(event);
}
