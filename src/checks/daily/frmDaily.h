#pragma once

#include "CheckWindow.h"
#include "DailyCheckCalculation.h"

class NumberEdit;
class OutputField;

// The Daily check window: keeps DailyCheckValues in step with its fields,
// runs calculateDailyCheck and shows the tax deduction and the UIF and levy
// results.
class frmDaily : public CheckWindow
{
    Q_OBJECT
public:
    explicit frmDaily(const AppServices &services, QWidget *parent = nullptr);

    const DailyCheckValues &values() const { return m_values; }

    bool Calculate() override;

protected:
    PrintJob printJob(qint16 language) const override;

private:
    void buildFields();
    void connectFields();
    void showValues();

    DailyCheckValues m_values;

    NumberEdit *silgEdit23;
    NumberEdit *sidbEdit1;
    NumberEdit *sidbEdit3;
    NumberEdit *sidbEdit4;
    NumberEdit *sidbEdit6;
    NumberEdit *silgEdit24;
    NumberEdit *silgEdit25;
    NumberEdit *silgEdit26;
    OutputField *sidbEdit2;
};
