#pragma once

#include "SettingsFields.h"

#include <QGroupBox>

class NumberEdit;
class QPushButton;
class WindowSettings;

// The "Setup" panel of the salary package windows (Frame3): the eight
// settings of the settings store and "O&K". It floats in front of the
// window's fields while shown; O&K is the only way out.
class PackageSetupPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit PackageSetupPanel(QWidget *window);

    void showSettings(const SettingsValues &settings);
    // The values the eight fields hold now.
    SettingsValues settings() const;

    // The window's copy of its settings follows the eight fields and learns
    // which of them the user typed, so a save never writes a value the user
    // neither saw nor typed.
    void keepInStep(WindowSettings *settings);

    // Shows the panel centred over the window, in front of everything.
    void popUp();

signals:
    // One of the eight fields changed its value.
    void settingsChanged();
    void okClicked();

private:
    NumberEdit *numPenContPerc;
    NumberEdit *numPenPercentage;
    NumberEdit *numEmpEUIF;
    NumberEdit *numEmpRUIF;
    NumberEdit *numUIFLimit;
    NumberEdit *numSkillPercent;
    NumberEdit *numProvContPerc;
    NumberEdit *numCCProvContPerc;
    QPushButton *cmdSetupOK;
};
