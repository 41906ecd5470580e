#pragma once

#include <QLineEdit>

// A date field shown as dd/mm/yyyy that holds a whole day number. It takes
// dates as people type them (30/6/03, 30-6-2003, 30.6.2003, 30062003) and
// shows them again as dd/mm/yyyy. Its allowed range can be narrowed while it
// is in use. A refused entry is put back to the date the field held and
// reported, so the window can explain and refocus: through notADate when it
// is no calendar date at all, through outOfRange when it is a date outside
// the range.
// A typed entry is judged when the field is left or Enter is pressed (or a
// window calls commit() before calculating); a date the program sets while
// the field has no focus is taken at once.
class DateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateEdit(int minimum, int maximum, QWidget *parent = nullptr);

    int value() const { return m_value; }
    void setValue(int dayNumber);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setMinimum(int dayNumber) { m_minimum = dayNumber; }
    void setMaximum(int dayNumber) { m_maximum = dayNumber; }

    // Takes what the user typed. Returns false when the entry was refused.
    bool commit();

signals:
    void valueChanged(int dayNumber);
    void outOfRange();
    // entry: the text as the user typed it.
    void notADate(const QString &entry);
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void takeCompleteEntry();

    int m_minimum;
    int m_maximum;
    int m_value;
    bool m_committing = false;
};
