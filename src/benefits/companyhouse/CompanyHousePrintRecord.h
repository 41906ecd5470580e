#pragma once

#include "PrintRecord.h"

#include <QString>

class Module1;

// The company house's print-out: table "CompHouse", report comphosE.rpt
// through the window's own report control, always in English.
namespace comphouseprint {

const QString Table = QStringLiteral("CompHouse");
const QString ReportFile = QStringLiteral("comphosE.rpt");
const QString PreviewTitle
    = QStringLiteral("Company House - To export printout click on the suitcase button or goto Orvelle Help");

// "Unfurnished accomodation" / "Furnished accomodation" for the furnishing
// code, "Power not supplied" / "Power supplied" for who pays fuel and power.
QString furnitureText(double furnishing);
QString powerText(double powerPaidBy);

// The record in the order CompHousePrint assigns it, from the shared values
// held now; "Amount" is the amount as shown, 0 in place of a negative one.
PrintRecord record(const Module1 &module, const QString &employeeName);

} // namespace comphouseprint
