#pragma once

#include "AppServices.h"
#include "CalculatorWindow.h"
#include "PackageCalculation.h"
#include "PackageControls.h"
#include "PackageForm.h"
#include "PackageValues.h"
#include "SalPackPrintRecord.h"
#include "SearchWithEscape.h"
#include "SettingsAccess.h"

#include <initializer_list>

class PackageSetupPanel;
class PrintPanel;
class RAExplanationPanel;

// The form the four salary package windows share. It keeps the window
// values in step with the fields, runs the calculation of its kind on
// "&Calculate" (and Enter), and owns the Setup panel, the print panel and
// the R/A explanation. Nothing is calculated when it opens.
class PackageWindow : public CalculatorWindow
{
    Q_OBJECT
public:
    PackageWindow(const AppServices &services, const PackageForm &form, QWidget *parent = nullptr);

    const PackageForm &form() const { return m_form; }
    const salarypackage::PackageValues &values() const { return m_values; }

    // "&Calculate": clears the results, runs CalcPackage and shows what it
    // found, with the hourglass while it runs.
    void Calculate();

    // The print routine: the record "SalPackage" from what the fields hold
    // now, then the window's report.
    void SalPackPrint();

    // The name typed in the print panel; empty when the window opens.
    QString EmployeeName;

    // The net-to-gross search; a test can hand in one that gives up at once.
    void setNetToGrossSearch(salarypackage::NetToGrossSearchFunction search) { m_search = search; }

    // The values of the fields as the print-out reads them.
    salpackprint::SalPackFieldValues fieldValues() const;

private:
    void connectButtons();
    void clearResults();
    void showResults(const salarypackage::PackageCalculation &calculation);
    void tellOutcome(salarypackage::PackageOutcome outcome);
    void openSetup();
    void saveSetup();
    void explainRA();
    void openPrint();
    void setButtonsEnabled(std::initializer_list<QPushButton *> buttons, bool enabled);
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppServices m_services;
    const PackageForm &m_form;
    // Read when the window opens; saved by the Setup panel's O&K.
    WindowSettings m_settings;
    salarypackage::PackageValues m_values;
    salarypackage::NetToGrossSearchFunction m_search = searchWithEscape;
    PackageControls m_c;
    PackageSetupPanel *Frame3;
    PrintPanel *Frame1;
    RAExplanationPanel *Frame4;
};
