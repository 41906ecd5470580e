#pragma once

#include "BatchRun.h"

#include <QString>

// Reads the settings a calculator takes from Settings.mdb at path, read-only:
// the four UIF and levy values for the checks, all eight when the
// calculator takes the pension and provident rates too. The file is opened
// as unchanging, so no journal files appear beside it.
StoredSettings readStoredSettings(const std::string &path, const std::vector<InputColumn> &inputs);

// The settings a first start of the program would store, made in memory
// from the settings store's script; no file is made. origin says where the
// script came from, for messages.
StoredSettings readShippedSettings(
    const QString &script, const std::string &origin, const std::vector<InputColumn> &inputs);

// True when the calculator takes any value from Settings.mdb.
bool takesSettings(const std::vector<InputColumn> &inputs);
