#pragma once

#include <QString>

#include <optional>

// The number a user means by a text pasted into a number field, written the
// way the field's own typing rules take it: "-1500.47". Text copied from a
// result field, a print-out or a spreadsheet comes with extras that are not
// part of the number and are dropped here: blanks at either end (a trailing
// line break), a leading "R", and blanks grouping thousands ("14 017.47").
// Anything else (letters, commas, blanks that do not group thousands, more
// than one number) means it is no number: nothing.
std::optional<QString> plainNumberFromPaste(const QString &pasted);
