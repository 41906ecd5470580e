#pragma once

#include "SettingsValues.h"

#include <vector>

// Which fields a window reads and writes: the Monthly, Weekly and Daily checks
// only the UIF and levy four, the salary package windows all eight.
enum class SettingsFields { CheckFields, AllFields };

// The fields of that kind of window, as members of SettingsValues, in the
// order the windows read and write them.
std::vector<double SettingsValues::*> settingsFieldsOf(SettingsFields fields);
