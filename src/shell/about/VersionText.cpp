/*
 * Formats version numbers with zero-padded minor and revision numbers, e.g. 2, 5, 7 becomes
 * "Version: 2.05.007".
 */
#include "VersionText.h"

#include "ProgramVersion.h"

QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("Version: %1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 3, 10, QLatin1Char('0'));
}

QString programVersionText()
{
    return versionText(kProgramMajorVersion, kProgramMinorVersion, kProgramRevision);
}
