/*
 * Takes an exclusive flock on a lock file in the stores folder, retrying every 20 ms until waitMs
 * has passed; the descriptor stays open for the object's whole life, and closing it in the
 * destructor releases the lock.
 */
#include "StartLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 20;

} // namespace

QString StartLock::fileName()
{
    return QStringLiteral(".kr2004-start.lock");
}

StartLock::StartLock(const QString &folder, int waitMs)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName()));
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    QElapsedTimer waited;
    waited.start();
    while (!(m_held = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0)) {
        // Errors other than the lock being held, or an interrupted call, give up at once without
        // waiting.
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= waitMs)
            return;
        QThread::msleep(kPollMs);
    }
}

StartLock::~StartLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock
}
