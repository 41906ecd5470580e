#pragma once

#include <array>

class NumberEdit;
class OutputField;
struct PackageForm;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Every control of a salary package window's face, by its name. The
// panels (Setup, print, R/A) are built by the window itself.
struct PackageControls
{
    NumberEdit *numAge = nullptr;
    NumberEdit *numNetMonSalReq = nullptr;
    NumberEdit *numCCNetMonSalReq = nullptr; // gross-to-net windows only
    NumberEdit *numCompCar = nullptr;
    NumberEdit *numCCCompCar = nullptr;
    NumberEdit *numTravAll = nullptr;
    NumberEdit *numCCTravAll = nullptr;
    NumberEdit *numMedAidCont = nullptr;
    NumberEdit *numCCMedAidCont = nullptr;
    NumberEdit *numOTaxFB = nullptr;
    NumberEdit *numCCOTaxFB = nullptr;
    OutputField *numPenDeduct = nullptr;
    OutputField *numCCPenDeduct = nullptr;
    OutputField *numProvFund = nullptr;
    OutputField *numCCProvFund = nullptr;
    std::array<QRadioButton *, 2> Option3 {}; // 0 "&Yes", 1 "&No"
    NumberEdit *numRADeduct = nullptr;
    NumberEdit *numMedDeduct = nullptr;
    OutputField *numUIFCont = nullptr;
    OutputField *numCCUIFCont = nullptr;
    OutputField *numCCSkillLev = nullptr;
    OutputField *numTaxDeduct = nullptr;
    std::array<QLineEdit *, 4> txtOtherDet {};
    std::array<NumberEdit *, 4> numOtherDet {};
    std::array<NumberEdit *, 4> numOtherDetCC {};
    OutputField *numGrossSal = nullptr;
    OutputField *numTotCostComp = nullptr;
    QLabel *onceOffBefore = nullptr; // "(plus a "once-off" cost of R"
    OutputField *numOnceOff = nullptr;
    QLabel *onceOffAfter = nullptr; // "for the company car and this does not ..."
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCalculate = nullptr;
    QPushButton *cmdSettings = nullptr;
    QPushButton *cmdRAExpl = nullptr;
    QPushButton *cmdPrint = nullptr;

    // Shows or hides the once-off line's three parts together.
    void setOnceOffShown(bool shown) const;
};

// Makes the controls and lays them out on the window, top to bottom.
PackageControls buildPackageControls(QWidget *window, const PackageForm &form);
