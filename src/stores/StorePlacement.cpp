#include "StorePlacement.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

Placement moveIntoFreePlace(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return Placement::Placed;
    if (errno == EEXIST)
        return Placement::Taken;
    // Some file systems do not offer the one-step move; a hard link is just
    // as safe, since it too fails when the name is taken.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        *error = errnoText(errno);
        return Placement::Failed;
    }
#endif
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return Placement::Placed;
    }
    if (errno == EEXIST)
        return Placement::Taken;
    *error = errnoText(errno);
    return Placement::Failed;
}

QString setAsideName(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(path, stamp).arg(n);
    return aside;
}

FileIdentity identityOf(const QString &path)
{
    struct stat status;
    FileIdentity identity;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        identity.device = static_cast<quint64>(status.st_dev);
        identity.inode = static_cast<quint64>(status.st_ino);
        identity.valid = true;
    }
    return identity;
}

QString moveAside(const QString &path, const FileIdentity &examined, QString *error)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString aside = setAsideName(path);
        switch (moveIntoFreePlace(path, aside, error)) {
        case Placement::Placed: {
            const FileIdentity moved = identityOf(aside);
            if (moved.valid && moved.device == examined.device && moved.inode == examined.inode)
                return aside;
            // Another copy had already replaced the bad file with a good
            // one, and that is what moved: put it back unless yet another
            // store is in its place by now.
            QString ignored;
            moveIntoFreePlace(aside, path, &ignored);
            return QString();
        }
        case Placement::Taken:
            continue; // another copy took the same dated name this second
        case Placement::Failed:
            if (!QFileInfo::exists(path))
                error->clear(); // another copy moved it first
            return QString();
        }
    }
    *error = QStringLiteral("no free name to keep it under");
    return QString();
}
