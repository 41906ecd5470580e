#include "OutputField.h"

#include "CalculatorWindow.h"
#include "FieldWidth.h"
#include "ShownFigure.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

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
    const QString shown = formatGrouped(value, m_decimals);
    if (shown == text())
        return;
    setText(shown);
    widenFor(shown);
}

void OutputField::widenFor(const QString &shown)
{
    // The window is laid out again only when a figure needs more room than
    // any before it: a new layout redoes the frame's title and every field's
    // size, which would cost a Calculate more than all its figures.
    const int needed = widthToShow(this, shown);
    if (needed <= m_widestShown)
        return;
    m_widestShown = needed;
    updateGeometry();
}

void OutputField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // Another font or style measures the figures anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_widestShown = 0;
        widenFor(text());
    }
}

QSize OutputField::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    size.setWidth(qMax(size.width(), m_widestShown));
    return size;
}

QSize OutputField::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    size.setWidth(qMax(size.width(), m_widestShown));
    return size;
}

void OutputField::copyFigure() const
{
    // A spreadsheet takes "1 164.62" for text; the blanks only group the
    // digits for the eye.
    QString figure = hasSelectedText() ? selectedText() : text();
    figure.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!figure.isEmpty())
        QApplication::clipboard()->setText(figure);
}

void OutputField::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyFigure();
        event->accept();
        return;
    }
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
    // The standard menu's Copy (found by the caption the toolkit gives it)
    // copies as Ctrl+C does here.
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Copy")) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, &OutputField::copyFigure);
        }
    }
    if (QAction *showWorking = showWorkingActionFor(this)) {
        menu->addSeparator();
        menu->addAction(showWorking);
    }
    if (QAction *payChart = payChartActionFor(this))
        menu->addAction(payChart);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
