#pragma once

#include "AppServices.h"
#include "CalculatorWindow.h"
#include "CarComparisonCalculation.h"
#include "TravelClaim.h"

class NumberEdit;
class PrintPanel;
class QPushButton;
class QRadioButton;

// The car comparison window: the year's tax on the present taxable income
// alone, with a company car and with a travel allowance (record 3 of the
// travel records, a full year). The inputs live in Module1; the results are
// the window's own and are worked out afresh every time the window is
// activated, so a change made elsewhere (the cost flags of the travel
// allowance window) shows on coming back.
class frmCarComparison : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit frmCarComparison(const AppServices &services, QWidget *parent = nullptr);

    const CarComparisonResults &results() const { return m_results; }

    void Calculate();

    // The print routine: calculates, so the results printed are the ones the
    // inputs give, then the record "CarComparison" and CarComp.rpt. With no
    // present taxable income it says so and prints nothing.
    void CarComparisonPrint();

protected:
    bool event(QEvent *event) override;

private:
    void buildLayout();
    void connectFields();
    void activated();
    void showRounded(NumberEdit *field, double value);
    void takeSinglePayment(
        NumberEdit *edited, const NumberEdit *other, double taxrules::TravelRecord::*amount, double value);
    taxrules::TravelRecord &record();

    AppServices m_services;
    CarComparisonResults m_results;
    bool m_showing = false; // the window is filling its fields, not the user
    bool m_watchingFrame = false;

    NumberEdit *silgEdit[20]; // silgEdit1 ... silgEdit19 at their own numbers
    QRadioButton *Option3;
    QRadioButton *Option4;
    QPushButton *cmdOk;
    QPushButton *cmdCalculate;
    QPushButton *cmdPrint;
    PrintPanel *Frame1;
};
