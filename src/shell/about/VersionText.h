#pragma once

#include <QString>

// "Version: 1.00.000": the major number, the minor number in at least two
// digits and the revision in at least three.
QString versionText(int major, int minor, int revision);

// The version text of this program.
QString programVersionText();
