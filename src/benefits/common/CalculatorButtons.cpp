/*
 * Creates the three named buttons and places them left to right in a new row layout that the
 * caller adds to its own layout; setting no parent here.
 */
#include "CalculatorButtons.h"

#include "Named.h"

#include <QHBoxLayout>
#include <QPushButton>

CalculatorButtons calculatorButtons()
{
    CalculatorButtons buttons;
    buttons.ok = namedButton(QStringLiteral("&OK"), QStringLiteral("cmdOk"));
    buttons.calculate = namedButton(QStringLiteral("&Calculate"), QStringLiteral("cmdCalculate"));
    buttons.print = namedButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"));
    buttons.row = new QHBoxLayout;
    buttons.row->addWidget(buttons.ok);
    buttons.row->addWidget(buttons.calculate);
    buttons.row->addWidget(buttons.print);
    return buttons;
}
