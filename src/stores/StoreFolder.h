#pragma once

#include <QString>

// Whether new files can be made in a folder. A folder that is not there yet
// counts as writable when the nearest folder above it that is there can be
// written, since it can then be made.
bool folderCanTakeFiles(const QString &folder);

// What a user can change when the stores' folder cannot be written, naming
// the folder: reinstalling cannot help, the folder's rights can.
QString unwritableFolderRemedy(const QString &folder);
