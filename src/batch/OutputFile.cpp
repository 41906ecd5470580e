#include "OutputFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

FileIdentity identityOf(const struct stat &status)
{
    FileIdentity identity;
    identity.exists = true;
    identity.isFolder = S_ISDIR(status.st_mode);
    identity.isRegular = S_ISREG(status.st_mode);
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    return identity;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link is followed, so the file it points to is the one replaced.
std::string resolved(const std::string &path)
{
    char real[PATH_MAX];
    if (realpath(path.c_str(), real))
        return real;
    return path;
}

// Where a new file of that name would go: its folder resolved, links and
// "." and ".." gone, then the name. A link that points nowhere yet is
// followed, as the file made through it later is the one it points to. A
// name whose folder does not exist stays as written, made absolute; nothing
// can be written there anyway.
std::string placeOf(std::string path)
{
    char target[PATH_MAX];
    for (int links = 0; links < 40; ++links) {
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0)
            break;
        const std::string pointsTo(target, static_cast<std::size_t>(length));
        path = pointsTo[0] == '/' ? pointsTo : folderOf(path) + "/" + pointsTo;
    }
    std::string folder = folderOf(path);
    char real[PATH_MAX];
    if (realpath(folder.c_str(), real))
        folder = real;
    else if (!path.empty() && path[0] != '/' && getcwd(real, sizeof real))
        folder = std::string(real) + "/" + folder;
    return (folder == "/" ? "" : folder) + "/" + nameOf(path);
}

mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileIdentity identityOfPath(const std::string &path)
{
    struct stat status;
    FileIdentity identity;
    if (path.empty())
        return identity;
    if (stat(path.c_str(), &status) == 0)
        identity = identityOf(status);
    identity.place = placeOf(path);
    return identity;
}

FileIdentity identityOfOpenFile(int fd)
{
    struct stat status;
    return fstat(fd, &status) == 0 ? identityOf(status) : FileIdentity();
}

bool isSameTarget(const FileIdentity &a, const FileIdentity &b)
{
    if (a.exists || b.exists)
        return a.isRegular && b.isRegular && a.device == b.device && a.inode == b.inode;
    return !a.place.empty() && a.place == b.place;
}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::open(const std::string &path, std::string *error)
{
    struct stat existing;
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            m_openFailure = "it is a folder";
            *error = "cannot write " + path + ": " + m_openFailure;
            return false;
        }
        m_fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0) {
            m_openFailure = std::strerror(errno);
            *error = "cannot write " + path + ": " + m_openFailure;
            return false;
        }
        return true;
    }
    m_targetPath = exists ? resolved(path) : path;
    std::string pattern = folderOf(m_targetPath) + "/." + nameOf(m_targetPath) + ".kr2004-batch-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    m_fd = mkstemp(name.data());
    if (m_fd < 0) {
        m_openFailure = std::strerror(errno);
        *error = "cannot write " + path + ": " + m_openFailure;
        return false;
    }
    m_temporaryPath = name.data();
    fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    // The file keeps the permissions it had, or gets those of a new file.
    fchmod(m_fd, exists ? (existing.st_mode & 07777) : newFileMode());
    return true;
}

bool OutputFile::commit(std::string *error)
{
    if (m_fd < 0)
        return true;
    if (m_temporaryPath.empty()) {
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        if (!closed)
            *error = std::strerror(errno);
        return closed;
    }
    // The data must be on the disk before the name points at it.
    bool stored = fsync(m_fd) == 0;
    if (!stored)
        *error = std::strerror(errno);
    if (::close(m_fd) != 0 && stored) {
        *error = std::strerror(errno);
        stored = false;
    }
    m_fd = -1;
    if (stored && std::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0) {
        *error = std::strerror(errno);
        stored = false;
    }
    if (!stored) {
        discard();
        return false;
    }
    m_temporaryPath.clear();
    return true;
}

void OutputFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporaryPath.empty()) {
        unlink(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
}
