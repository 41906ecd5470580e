#pragma once

#include "TravelAllowanceCalculation.h"

#include <QWidget>

class OutputField;
class QLabel;

// The right-hand side of the travel allowance window: the deemed-cost
// working for "&No" and the actual-cost working for "&Yes". The window
// shows one of them at a time.
class DeemedCostPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DeemedCostPanel(QWidget *parent = nullptr);

    void showResults(const DeemedCostShown &shown);

    // Label2(0) to Label2(20); Label2(21), " (if kept)", sits by the inputs.
    static constexpr int LabelCount = 21;

private:
    OutputField *sidbEdit3[5];
    OutputField *silgEdit13Days; // silgEdit13(4)
    OutputField *silgEdit13Year; // silgEdit13(6)
    OutputField *sidbEdit1[5];
};

class ActualCostPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ActualCostPanel(QWidget *parent = nullptr);

    void showResults(const ActualCostShown &shown);

private:
    OutputField *sidbEdit2[7];
};
