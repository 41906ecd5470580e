#pragma once

#include <QString>

// The lock a start holds while it looks at and makes the stores in their
// folder, so that one start never clears a file another copy is still
// building. It is the kernel's lock on a small file in the folder
// (.kr2004-start.lock, which stays there), so a start that is killed lets go
// of it at once and no stale lock is ever left behind.
class StartLock
{
public:
    // Waits up to waitMs for another copy's start to let go.
    StartLock(const QString &folder, int waitMs);
    ~StartLock();
    StartLock(const StartLock &) = delete;
    StartLock &operator=(const StartLock &) = delete;

    // False when another start kept it, or the folder cannot hold the file.
    bool held() const { return m_held; }

    static QString fileName();

private:
    int m_fd = -1;
    bool m_held = false;
};
