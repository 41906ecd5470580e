#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

// For a stretch of a test, the rights of an ordinary user: when the tests
// run as root, for whom no file or folder is read-only, the user becomes
// "nobody", owning the given folder and all in it, and is root again
// at the end of the scope. For an ordinary user nothing changes.
class OrdinaryUser
{
public:
    explicit OrdinaryUser(const QString &folder)
    {
        if (::geteuid() != 0)
            return;
        giveTo(folder);
        QDirIterator inside(
            folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (inside.hasNext())
            giveTo(inside.next());
        // The real user too, since access() asks about that one; the saved one
        // stays root to come back.
        m_wasRoot = ::setresuid(kNobody, kNobody, 0) == 0;
        if (!m_wasRoot)
            ADD_FAILURE() << "cannot act as an ordinary user";
    }
    ~OrdinaryUser()
    {
        if (m_wasRoot && ::setresuid(0, 0, 0) != 0)
            ADD_FAILURE() << "cannot become root again";
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // Takes away the right to make, rename and remove files in a folder.
    static void makeReadOnly(const QString &folder)
    {
        QFile::setPermissions(folder,
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }

private:
    static constexpr uid_t kNobody = 65534;

    static void giveTo(const QString &path)
    {
        if (::chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
            ADD_FAILURE() << "cannot hand " << path.toStdString() << " to an ordinary user";
    }

    bool m_wasRoot = false;
};
