#pragma once

#include <QLineEdit>

// An input field for a number with a digit limit, a number of decimals (0 for
// whole numbers) and a range. A keystroke that would leave the field outside
// those limits is refused, as the calculators expect; an empty field counts
// as 0. A paste is read whole (see plainNumberFromPaste) and refused whole
// when the field cannot hold it. Blanks between thousands may be typed or
// pasted; an amount field can show its number grouped once the user has
// left it (setGroupedWhenLeft). valueChanged follows every change of the
// number, typed, pasted or set.
class NumberEdit : public QLineEdit
{
    Q_OBJECT
public:
    NumberEdit(int integerDigits, int decimals, double minimum, double maximum, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);

    int decimals() const { return m_decimals; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    // On leaving the field, show the number again in the field's own format
    // (the amount fields of the weekly and daily checks do this).
    void setTidyOnLeave(bool tidy) { m_tidyOnLeave = tidy; }

    // Shows the number grouped as the result fields show amounts
    // ("10 000 000.00") while the field is not being typed in; typed in, it
    // is the plain number again.
    void setGroupedWhenLeft(bool grouped);

    // Puts a pasted text in place of the selection (or at the cursor) when
    // it reads as a number the field can hold; otherwise the field keeps
    // its text and value.
    void pasteNumber(const QString &pasted);

    // Wide enough for the longest number the field takes, grouped.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Every way of pasting goes through pasteNumber().
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void takeText(const QString &text);
    // Puts text in the field without reading a number from it.
    void showText(const QString &text);
    // The number as the field shows it while it is not being typed in.
    QString leftText(double value) const;
    // The widest text the field shows.
    QString longestText() const;

    int m_decimals;
    double m_minimum;
    double m_maximum;
    double m_value = 0;
    bool m_tidyOnLeave = false;
    bool m_grouped = false;
    bool m_settingValue = false;
};

// Whole numbers: ages, whole-rand amounts, day counts.
class WholeNumberEdit : public NumberEdit
{
    Q_OBJECT
public:
    WholeNumberEdit(int digits, double minimum, double maximum, QWidget *parent = nullptr)
        : NumberEdit(digits, 0, minimum, maximum, parent)
    { }
};

// Amounts and rates with a fixed number of decimals.
class DecimalEdit : public NumberEdit
{
    Q_OBJECT
public:
    DecimalEdit(int integerDigits, int decimals, double minimum, double maximum, QWidget *parent = nullptr)
        : NumberEdit(integerDigits, decimals, minimum, maximum, parent)
    { }
};
