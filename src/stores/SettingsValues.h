#pragma once

#include <vector>

// The employer's payroll defaults kept in Settings.mdb, under the names the
// windows hold them by. Rates are percentages as typed (1 means 1 %); the UIF
// limit is rand per month.
struct SettingsValues
{
    double EmployeePensionPercent = 0; // field PensionCont
    double EmployerPensionPercent = 0; // field EmployerPenCont
    double EmployeeUIFPercent = 0; // field EmployeeUIF
    double EmployerUIFPercent = 0; // field EmployerUIF
    double SkillsLevyPercent = 0; // field SkillLevy
    double EmployeeProvidentPercent = 0; // field ProvCont
    double EmployerProvidentPercent = 0; // field EmployerProvCont
    double UIFMonthlyLimit = 0; // field UIFLimit
};

// Which fields a window reads and writes: the Monthly, Weekly and Daily checks
// only the UIF and levy four, the salary package windows all eight.
enum class SettingsFields { CheckFields, AllFields };

// The fields of that kind of window, as members of SettingsValues, in the
// order the windows read and write them.
std::vector<double SettingsValues::*> settingsFieldsOf(SettingsFields fields);
