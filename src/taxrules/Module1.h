#pragma once

#include <QString>
#include <QtGlobal>

// The values shared by the whole run, one object owned by the application and
// handed to the windows that need them. The one-slot tax interface keeps the
// order every calculator relies on: set AnnualTaxableIncome, call
// CalcIncomeTax, read AnnualTax before anything else runs.
class Module1
{
public:
    // Input and result of CalcIncomeTax. AnnualTaxableIncome keeps the last
    // value a caller put in; AnnualTax is the tax before any rebate.
    double AnnualTaxableIncome = 0;
    double AnnualTax = 0;

    // Fixed at start-up from the application folder; never reset.
    QString HelpFilePath;
    QString PrintDbPath;
    QString SettingsDbPath;

    // 0 = preview window, 1 = printer; set by a print panel just before a print.
    qint16 PrintDestination = 0;

    void CalcIncomeTax();

    // Returns the shared calculation values to their defaults. Leaves
    // AnnualTaxableIncome, the paths and PrintDestination alone.
    void ResetSessionData();
};
