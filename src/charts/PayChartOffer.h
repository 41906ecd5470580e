#pragma once

class CalculatorWindow;
class MessageService;
class PrintPanel;

// Gives a check or package window "How pay responds": the action (its key,
// F8, anywhere in the window; the result fields' menu beside "Show
// working"), the chart window it opens on the window's last Calculate and
// redraws after each one, the print panel's "Add the chart", and the rates at
// the foot of the working page.
void offerPayChart(CalculatorWindow &window, PrintPanel &printPanel, MessageService *messages);
