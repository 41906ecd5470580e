#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The width a line edit needs to show text whole in its current font, frame
// and margins included.
int widthToShow(const QLineEdit *field, const QString &text);

// Makes a text field wide enough for the longest entry it takes, and lets it
// show the start of its entry again when the user leaves it, rather than the
// end where the typing stopped.
void fitTextField(QLineEdit *field, int mostCharacters);
