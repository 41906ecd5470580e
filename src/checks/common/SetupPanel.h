#pragma once

#include "SettingsFields.h"

#include <QGroupBox>

class NumberEdit;
class QPushButton;
class WindowSettings;

// The "Setup" panel of the Monthly, Weekly and Daily checks (Frame3): the
// employee's and employer's UIF rates, the monthly UIF limit and the skills
// levy rate, and "O&K". It floats in front of the window's other controls
// while shown and has no cancel: O&K is the way out.
class SetupPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit SetupPanel(QWidget *window);

    // Keeps the window's copy of the settings in step with the fields, and
    // tells it which fields the user typed or pasted into.
    void keepInStep(WindowSettings *settings);

    // Puts the four values into their fields.
    void showSettings(const SettingsValues &settings);

    // Shows the panel centred over the window, in front of everything.
    void popUp();

signals:
    void okClicked();

private:
    NumberEdit *numEmpEUIF;
    NumberEdit *numEmpRUIF;
    NumberEdit *numUIFLimit;
    NumberEdit *numSkillPercent;
    QPushButton *cmdSetupOK;
};
