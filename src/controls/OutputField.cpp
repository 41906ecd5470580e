#include "OutputField.h"

#include "CalculatorWindow.h"
#include "ShownFigure.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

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
    // Offers "Copy" for the whole result when nothing is selected, and the
    // window's "Show working" with its key, and "How pay responds" where the
    // window draws it.
    if (!hasSelectedText())
        selectAll();
    QMenu *menu = createStandardContextMenu();
    menu->setObjectName(QStringLiteral("resultMenu"));
    if (QAction *showWorking = showWorkingActionFor(this)) {
        menu->addSeparator();
        menu->addAction(showWorking);
    }
    if (QAction *payChart = payChartActionFor(this))
        menu->addAction(payChart);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
