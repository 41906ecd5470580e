#pragma once

#include "NetToGrossPass.h"
#include "SalPackPrintRecord.h"

#include <QString>

// What sets the four salary package windows apart: name, title, period,
// which calculation runs, two captions and the print texts.
struct PackageForm
{
    enum Calculation { NetToGross, GrossToNet };

    QString windowName;
    QString title;
    salarypackage::PackagePeriod period;
    Calculation calculation;
    QString salaryCaption; // the caption of numNetMonSalReq
    QString resultCaption; // the caption of numGrossSal
    salpackprint::SalPackTexts print;

    bool isNetToGross() const { return calculation == NetToGross; }
    bool isMonthly() const { return period == salarypackage::PackagePeriod::Monthly; }
};

const PackageForm &kovraneMonthlyForm();
const PackageForm &kovraneAnnualForm();
const PackageForm &vantorelMonthlyForm();
const PackageForm &vantorelAnnualForm();
