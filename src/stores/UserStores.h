#pragma once

#include <QString>

class ApplicationPaths;

// The first start of an installed program: the stores it writes live in the
// user's data folder, where they are made from the shipped scripts. A store
// that is already there is never touched, so the user's saved settings and
// last print-outs survive every later start and every upgrade.
//
// Returns false with the reason in plain words when the folder or a store
// could not be made; a store is made under a temporary name and only then
// given its own, so a failed start never leaves half a store behind.
bool makeMissingUserStores(const ApplicationPaths &paths, QString *reason);
