#pragma once

#include <QValidator>

// Holds a text box to a number of characters as a reader counts them: an
// accented letter or an emoji is one character however many UTF-16 units it
// takes, and a character is never cut in two. (QLineEdit's own limit counts
// UTF-16 units, so it can keep half of an emoji.) Like that limit, it cuts
// what was just typed or pasted, never what already stood in the box.
class CharacterLimitValidator : public QValidator
{
public:
    CharacterLimitValidator(int most, QObject *parent);

    State validate(QString &input, int &position) const override;

    // The number of characters in text, counted as above.
    static int characterCount(const QString &text);

private:
    int m_most;
};
