#pragma once

#include "PackageValues.h"
#include "SettingsFields.h"

class QObject;
struct PackageControls;

// Keeps the window values in step with the input fields, and fills the
// mirror fields that only the print-out reads: numCCTravAll, numCCOTaxFB,
// each expense line's cost and, in the gross-to-net windows,
// numCCNetMonSalReq.
void bindPackageControls(QObject *context, const PackageControls &controls, salarypackage::PackageValues &values);

// The eight settings into the window values.
void takeSettings(salarypackage::PackageValues &values, const SettingsValues &settings);
