#pragma once

#include "PrintRecord.h"

#include <QString>

#include <array>

// The print-out of the four salary package windows: table "SalPackage", in
// English only, from what the window's controls hold at the moment of
// printing.
namespace salpackprint {

const QString Table = QStringLiteral("SalPackage");

// What tells one window's print-out from another's.
struct SalPackTexts
{
    QString MonAnn; // the heading
    QString MonAnnSal; // the caption of the salary row
    QString ReportFile;
    QString PreviewTitle;
};

// The values of the window's controls, read as numbers (or text) at the
// moment of printing.
struct SalPackFieldValues
{
    QString EmployeeName;
    double numAge = 0;
    double numNetMonSalReq = 0;
    double numCompCar = 0;
    double numCCCompCar = 0;
    double numTravAll = 0;
    double numCCTravAll = 0;
    double numMedAidCont = 0;
    double numCCMedAidCont = 0;
    double numOTaxFB = 0;
    double numCCOTaxFB = 0;
    double numPenDeduct = 0;
    double numCCPenDeduct = 0;
    double numProvFund = 0;
    double numCCProvFund = 0;
    bool RANoSelected = true; // Option3(1) "&No"
    double numRADeduct = 0;
    double numMedDeduct = 0;
    double numUIFCont = 0;
    double numCCUIFCont = 0;
    double numCCSkillLev = 0;
    double numTaxDeduct = 0;
    double OtherExpensesTotal = 0;
    std::array<QString, 4> txtOtherDet;
    std::array<double, 4> numOtherDet {};
    std::array<double, 4> numOtherDetCC {};
    double numGrossSal = 0;
    double numTotCostComp = 0;
    double numOnceOff = 0;
};

// The 45 fields in the order the window assigns them.
PrintRecord record(const SalPackFieldValues &fields, const SalPackTexts &texts);

// A number as a plain text: no grouping, only the decimals it has.
QString plainNumber(double value);

} // namespace salpackprint
