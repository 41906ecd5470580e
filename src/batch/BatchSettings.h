#pragma once

#include "BatchRun.h"

// Reads the settings a calculator takes from Settings.mdb at path, read-only:
// the four UIF and levy values for the checks, all eight when the
// calculator takes the pension and provident rates too.
StoredSettings readStoredSettings(const std::string &path, const std::vector<InputColumn> &inputs);

// True when the calculator takes any value from Settings.mdb.
bool takesSettings(const std::vector<InputColumn> &inputs);
