#pragma once

#include "AppServices.h"
#include "CalculatorWindow.h"

class CheckBoxPair;
class NumberEdit;
class OutputField;
class PrintPanel;
class QCheckBox;
class QPushButton;
class RangeCheckedEdit;
class ReportControl;

// The company house window: a thin layer over the shared values of Module1
// (House...), so its inputs and result outlive the window. It fills itself
// from them and calculates once when it opens; every edit goes straight into
// them. It prints through its own report control, rptCompHousePrint.
class frmCompHouse : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit frmCompHouse(const AppServices &services, QWidget *parent = nullptr);

    // Works out HouseRate and HouseAmount from the shared inputs; leaves the
    // window's fields alone.
    void RACCCALC();

    // The print routine: calculates, so the amount printed is the one the
    // inputs give, then the record "CompHouse" and the report comphosE.rpt.
    void CompHousePrint();

    ReportControl *reportControl() const { return rptCompHousePrint; }

private:
    void buildFields();
    void showValues();
    void connectFields();
    void showAmount();
    void refusePeriod();

    AppServices m_services;

    NumberEdit *silgEdit1;
    QCheckBox *Check1;
    QCheckBox *Check2;
    QCheckBox *Check3;
    QCheckBox *Check4;
    NumberEdit *silgEdit2;
    NumberEdit *silgEdit3;
    RangeCheckedEdit *silgEdit4;
    OutputField *sidbEdit1;
    QPushButton *cmdOk;
    QPushButton *cmdCalculate;
    QPushButton *cmdPrint;
    PrintPanel *Frame1;
    ReportControl *rptCompHousePrint;
    CheckBoxPair *m_furnishingPair;
    CheckBoxPair *m_powerPair;
};
