#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

// Lays out a calculator's fields as rows of caption, the "R" of an amount
// and the field itself, top to bottom, so every window lines up the same.
class FieldGrid
{
public:
    explicit FieldGrid(QGridLayout *layout)
        : m_layout(layout)
    { }

    enum Unit { NoUnit, Rand };

    // Adds a row and returns its caption label.
    QLabel *addRow(const QString &caption, QWidget *field, Unit unit = NoUnit, const QString &suffix = QString());

    // A thin line across the grid, between the inputs and the results.
    void addSeparator();

    // A field placed to the right of the last row's field, with its own "R".
    void addBesideLast(QWidget *field, Unit unit = Rand);

    int rowCount() const { return m_row; }

private:
    QGridLayout *m_layout;
    int m_row = 0;
};
