#pragma once

#include "SettingsValues.h"

#include <QGroupBox>

class NumberEdit;
class QPushButton;

// The "Setup" panel of the Monthly, Weekly and Daily checks (Frame3): the
// employee's and employer's UIF rates, the monthly UIF limit and the skills
// levy rate, and "O&K". It floats in front of the window's other controls
// while shown and has no cancel: O&K is the way out.
class SetupPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit SetupPanel(QWidget *window);

    // Puts the four values into their fields.
    void showSettings(const SettingsValues &settings);

    // Shows the panel centred over the window, in front of everything.
    void popUp();

signals:
    // A field's value changed: the window keeps its copy in step.
    void employeeUIFChanged(double percent);
    void employerUIFChanged(double percent);
    void uifLimitChanged(double rand);
    void skillsLevyChanged(double percent);
    void okClicked();

private:
    NumberEdit *numEmpEUIF;
    NumberEdit *numEmpRUIF;
    NumberEdit *numUIFLimit;
    NumberEdit *numSkillPercent;
    QPushButton *cmdSetupOK;
};
