/*
 * Fills a grid layout one row at a time, with the caption in column 0, the "R" in 1, the field in
 * 2 and a suffix in 3. m_row counts the rows, and addBesideLast goes back to the row before it.
 */
#include "FieldGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

QLabel *randLabel()
{
    return new QLabel(QStringLiteral("R"));
}

} // namespace

QLabel *FieldGrid::addRow(const QString &caption, QWidget *field, Unit unit, const QString &suffix)
{
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    m_layout->addWidget(label, m_row, 0);
    if (unit == Rand)
        m_layout->addWidget(randLabel(), m_row, 1, Qt::AlignRight);
    m_layout->addWidget(field, m_row, 2);
    if (!suffix.isEmpty())
        m_layout->addWidget(new QLabel(suffix), m_row, 3);
    ++m_row;
    return label;
}

void FieldGrid::addBesideLast(QWidget *field, Unit unit)
{
    const int row = m_row - 1;
    if (unit == Rand)
        m_layout->addWidget(randLabel(), row, 3, Qt::AlignRight);
    m_layout->addWidget(field, row, 4);
}

void FieldGrid::addSeparator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // A column span of -1 stretches the line to the grid's right edge.
    m_layout->addWidget(line, m_row, 0, 1, -1);
    ++m_row;
}
