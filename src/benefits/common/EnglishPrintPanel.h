#pragma once

class PrintPanel;
class QString;
class QWidget;

// The print panel "Frame1" of a benefit window: these reports are always
// printed in English, so it offers no choice of language. It stands outside
// the window's layout and is drawn over the fields when "&Print" shows it.
PrintPanel *englishPrintPanel(const QString &nameBoxName, QWidget *window);
