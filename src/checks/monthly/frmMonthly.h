#pragma once

#include "CheckWindow.h"
#include "MonthlyCheckCalculation.h"

class DateEdit;
class NumberEdit;
class OutputField;

// The Monthly check window: keeps MonthlyCheckValues in step with its fields,
// runs calculateMonthlyCheck and shows the tax deduction, the taxable travel
// allowance in whole rand and the UIF and levy results.
class frmMonthly : public CheckWindow
{
    Q_OBJECT
public:
    explicit frmMonthly(const AppServices &services, QWidget *parent = nullptr);

    const MonthlyCheckValues &values() const { return m_values; }

    bool Calculate() override;

protected:
    PrintJob printJob(qint16 language) const override;

private:
    void buildFields();
    void connectFields();
    void showValues();
    void refuseStartDate();
    void refuseEndDate();
    void refuseNotADate(DateEdit *field, const QString &entry);

    MonthlyCheckValues m_values;

    NumberEdit *silgEdit9;
    NumberEdit *silgEdit10;
    NumberEdit *silgEdit11;
    NumberEdit *silgEdit12;
    NumberEdit *silgEdit13;
    OutputField *numMTAAns;
    NumberEdit *silgEdit15;
    NumberEdit *silgEdit16;
    NumberEdit *silgEdit17;
    DateEdit *dtMStartDate;
    DateEdit *dtMEndDate;
    OutputField *numMAns;
};
