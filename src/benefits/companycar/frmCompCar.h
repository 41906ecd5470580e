#pragma once

#include "AppServices.h"
#include "CalculatorWindow.h"

class CheckBoxPair;
class NumberEdit;
class OutputField;
class PrintPanel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class RangeCheckedEdit;

// The company car window: a thin layer over the shared values of Module1
// (CompCar...), so its inputs and results outlive the window. It fills
// itself from them and calculates once when it opens; every edit goes
// straight into them.
class frmCompCar : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit frmCompCar(const AppServices &services, QWidget *parent = nullptr);
    ~frmCompCar() override;

    // Works out CompCarAmount and CompCarAmount2 from the shared inputs;
    // leaves the window's fields alone.
    void FBCCCALC();

    // The print routine: calculates, so the amounts printed are the ones the
    // inputs give, then the record "compcar" and the report compcar.rpt.
    void CompCarPrint();

    // The input field that last received the focus (1 silgEdit1, 3
    // silgEdit3, 0 after a check box or a button other than "&Print") and
    // its value at that moment: what Escape goes back to.
    double CurrentField = 0;
    double FieldEntryValue = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildFields();
    void showValues();
    void connectFields();
    void showAmounts();
    void followFocus(QWidget *now);
    void pressEnter();
    void pressEscape();
    void refusePeriod();

    AppServices m_services;

    NumberEdit *silgEdit1;
    QCheckBox *Check1;
    QCheckBox *Check2;
    QCheckBox *Check3;
    QCheckBox *Check4;
    RangeCheckedEdit *silgEdit3;
    OutputField *sidbEdit1[2];
    QPushButton *cmdOk;
    QPushButton *cmdCalculate;
    QPushButton *cmdPrint;
    QLineEdit *Text1;
    PrintPanel *Frame1;
    CheckBoxPair *m_fuelPair;
    CheckBoxPair *m_maintenancePair;
    QMetaObject::Connection m_focusWatch;
};
