#pragma once

#include <QLineEdit>

// A result field: read-only but selectable, so a user can copy a result. It
// holds the full double and shows it rounded half away from zero to its
// decimals, grouped as the print-outs group amounts ("39 961 299.60"); a
// value too large or not finite shows as an empty field. Copying with
// nothing selected copies the whole result, and a copy is a number as a
// spreadsheet reads it: "1164.62", without the group blanks.
class OutputField : public QLineEdit
{
    Q_OBJECT
public:
    explicit OutputField(int decimals = 2, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);

    // Ctrl+C and the menu's Copy: the selection, or the whole result, on the
    // clipboard without group blanks.
    void copyFigure() const;
    // Never narrower than the widest figure it has shown: a larger figure
    // or font widens the field, and the window around it grows; a smaller
    // figure leaves it as wide, so the fields do not jump from one
    // Calculate to the next.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void widenFor(const QString &shown);

    int m_decimals;
    double m_value = 0;
    // The width the widest figure shown so far needs, in this font.
    int m_widestShown = 0;
};
