#pragma once

#include "CheckWindow.h"
#include "WeeklyCheckCalculation.h"

class NumberEdit;
class OutputField;

// The Weekly check window: keeps WeeklyCheckValues in step with its fields,
// runs calculateWeeklyCheck and shows the tax deduction and the UIF and levy
// results, or refuses day counts that cannot make a week.
class frmWeekly : public CheckWindow
{
    Q_OBJECT
public:
    explicit frmWeekly(const AppServices &services, QWidget *parent = nullptr);

    const WeeklyCheckValues &values() const { return m_values; }

    bool Calculate() override;

protected:
    PrintJob printJob(qint16 language) const override;

private:
    void buildFields();
    void connectFields();
    void showValues();

    WeeklyCheckValues m_values;

    NumberEdit *silgEdit14;
    NumberEdit *sidbEdit2;
    NumberEdit *sidbEdit3;
    NumberEdit *sidbEdit4;
    NumberEdit *sidbEdit6;
    NumberEdit *silgEdit18;
    NumberEdit *silgEdit19;
    NumberEdit *silgEdit20;
    NumberEdit *silgEdit21;
    NumberEdit *silgEdit22;
    OutputField *sidbEdit1;
};
