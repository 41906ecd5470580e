#pragma once

#include "TaxYear.h"

#include <QtGlobal>

class Module1;
namespace working {
class Working;
}

// The Annual check's values: the inputs as the fields hold them and the
// three results of the last Calculate.
struct AnnualCheckValues
{
    qint16 EmployeeAge = 0;
    double Salary = 0;
    double FeesCommission = 0;
    double BonusAmount = 0;
    double TravelAllowance = 0;
    double MedicalAid = 0;
    double PensionContributions = 0;
    double RAContributions = 0;
    int StartDate = taxrules::TaxYearStart;
    int EndDate = taxrules::TaxYearEnd;

    double SiteAmount = 0;
    double PayeAmount = 0;
    double TotalTax = 0;
};

// The most SITE that a full year carries, whatever the age.
constexpr double SiteCeiling = 5400;

// Calculate: the year's (or the period's) tax split into SITE and PAYE.
// Works through module's one-slot tax interface, and clears the held
// medical aid below age 65 as the check always has.
void calculateAnnualCheck(AnnualCheckValues &values, Module1 &module, working::Working *working = nullptr);
