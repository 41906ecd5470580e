#pragma once

#include "AppServices.h"
#include "CalculatorWindow.h"
#include "TravelClaim.h"

#include <QVariant>

class ActualCostPanel;
class DateEdit;
class DeemedCostPanel;
class NumberEdit;
class PrintPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The travel allowance window: the claim against a travel allowance by the
// deemed costs ("&No" accurate record) or the actual costs ("&Yes"). Its
// inputs live in Module1 (record 1, the two cost flags, the car's
// description), so they outlive the window; the period starts as the whole
// tax year at every opening.
class frmCarAll1 : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit frmCarAll1(const AppServices &services, QWidget *parent = nullptr);

    void Calculate();

    // The print routine: the record "traveldeduction" from the values held
    // now (no recalculation), then caeprk.rpt or caepnrk.rpt.
    void PrintCarAll1();

    int StartDate = 0;
    int EndDate = 0;
    // The field that last got the focus (its code) and what it held then,
    // for Escape.
    int CurrentField = 0;
    QVariant FieldEntryValue;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildInputs();
    void buildLayout();
    void connectFields();
    void connectAmounts();
    taxrules::TravelRecord &record();
    void showRecord();
    void setUpInputs();
    void setUpResults();
    void takeSinglePayment(
        NumberEdit *edited, const NumberEdit *other, double taxrules::TravelRecord::*amount, double value);
    void undoCurrentField();
    void refuseStartDate();
    void refuseEndDate();

    AppServices m_services;

    QLineEdit *Text1;
    QLineEdit *Text2;
    QRadioButton *Option3;
    QRadioButton *Option4;
    QCheckBox *Check1;
    QCheckBox *Check2;
    NumberEdit *silgEdit[13]; // silgEdit1 ... silgEdit12 at their own numbers
    QLineEdit *silgEdit14;
    DateEdit *dtCarAlStartDate;
    DateEdit *dtCarAlEndDate;
    QLabel *vehicleLabels[2]; // "Original value of vehicle " and its "R"
    QLabel *periodLabel;
    QLabel *dateLabels[2];
    QLabel *costLabels[6][2]; // the six cost rows' captions and "R"s
    QLabel *ifKeptLabel; // Label2(21)
    DeemedCostPanel *deemedPanel;
    ActualCostPanel *actualPanel;
    QStackedWidget *resultPanels;
    QPushButton *cmdOk;
    QPushButton *cmdCalculate;
    QPushButton *cmdPrint;
    PrintPanel *Frame1;
};
