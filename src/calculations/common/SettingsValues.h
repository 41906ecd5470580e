#pragma once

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
