#pragma once

#include <QString>

// Moving whole store files into and out of their place when more than one
// copy of the program may be doing the same at the same moment.

enum class Placement {
    Placed, // the file now has the new name
    Taken, // something already had that name; nothing was moved
    Failed, // the move was refused (see errno's text in *error)
};

// Gives the file at from the name to, only if no file has that name: the
// check and the move are one step, so a file another copy put there a moment
// ago is never replaced.
Placement moveIntoFreePlace(const QString &from, const QString &to, QString *error);

// The dated name beside path that an unusable store is kept under:
// <path>.damaged-yyyyMMdd-hhmmss, with -2, -3 ... when that is taken.
QString setAsideName(const QString &path);

// Moves the unusable store at path aside under setAsideName() and returns the
// new name, or an empty string when it was not moved (another copy moved it
// first, or the folder refused). Only the file that was examined is moved:
// identity is its device and inode as they were before it was looked at.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    bool valid = false;
};
FileIdentity identityOf(const QString &path);
QString moveAside(const QString &path, const FileIdentity &examined, QString *error);
