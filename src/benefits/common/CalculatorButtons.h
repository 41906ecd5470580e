#pragma once

class QHBoxLayout;
class QPushButton;

// The "&OK", "&Calculate" and "&Print" buttons every benefit window ends
// with, in one row in that order.
struct CalculatorButtons
{
    QPushButton *ok;
    QPushButton *calculate;
    QPushButton *print;
    QHBoxLayout *row;
};

CalculatorButtons calculatorButtons();
