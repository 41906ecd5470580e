/*
 * Judges whether a folder can take new files, from the nearest existing folder on its path, and
 * words the advice given when it cannot.
 */
#include "StoreFolder.h"

#include <QDir>
#include <QFileInfo>

bool folderCanTakeFiles(const QString &folder)
{
    QFileInfo place(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!place.exists()) {
        const QString above = place.absolutePath();
        // At the root a path is its own parent, so nothing on the path exists.
        if (above == place.absoluteFilePath())
            return false;
        place = QFileInfo(above);
    }
    return place.isDir() && place.isWritable();
}

QString unwritableFolderRemedy(const QString &folder)
{
    return QStringLiteral("Make sure your user account may create and change files in the folder %1 (or ask whoever "
                          "looks after this computer to allow it), or set XDG_DATA_HOME to a folder you can write, "
                          "then start the program again.")
        .arg(QDir::toNativeSeparators(folder));
}
