/*
 * Turns off the language choice, names the name box and gives the panel "Frame1" the window as
 * parent.
 */
#include "EnglishPrintPanel.h"

#include "PrintPanel.h"

PrintPanel *englishPrintPanel(const QString &nameBoxName, QWidget *window)
{
    PrintPanel::Options options;
    options.languages = false;
    options.nameBoxName = nameBoxName;
    return new PrintPanel(QStringLiteral("Frame1"), options, window);
}
