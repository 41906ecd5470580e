#pragma once

#include "AnnualCheckCalculation.h"
#include "AppServices.h"
#include "CalculatorWindow.h"

class DateEdit;
class NumberEdit;
class OutputField;
class PrintPanel;
class QPushButton;

// The Annual check window: a thin layer that keeps AnnualCheckValues in step
// with the fields, runs calculateAnnualCheck and shows SITE, PAYE and Total.
class frmAnnual : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit frmAnnual(const AppServices &services, QWidget *parent = nullptr);

    const AnnualCheckValues &values() const { return m_values; }

    // Always calculates: the date fields keep the period in the tax year.
    void Calculate();

    // The print routine: calculates, then writes the record "IRP5Ann" and
    // starts the report Annual.rpt, so the page's results and working are
    // those of the inputs beside them.
    void AnnualPrint();

    // The name typed in the print panel; empty when the window opens.
    QString EmployeeName;

    // The working reads in the print-out's language, as it is printed.
    working::Language workingLanguage() const override;

private:
    void buildFields();
    void connectFields();
    void showValues();
    void refuseStartDate();
    void refuseEndDate();
    void refuseNotADate(DateEdit *field, const QString &entry);

    AppServices m_services;
    AnnualCheckValues m_values;

    NumberEdit *silgEdit1;
    NumberEdit *silgEdit2;
    NumberEdit *silgEdit3;
    NumberEdit *silgEdit4;
    NumberEdit *silgEdit5;
    NumberEdit *silgEdit6;
    NumberEdit *silgEdit7;
    NumberEdit *silgEdit8;
    DateEdit *dtStartDate;
    DateEdit *dtEndDate;
    OutputField *numAns[3];
    QPushButton *cmdOk;
    QPushButton *cmdCalculate;
    QPushButton *cmdPrint;
    PrintPanel *fraPrint;
};
