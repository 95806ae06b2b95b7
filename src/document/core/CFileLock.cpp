#include "document/core/CFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

void CFileLock::SetPath(const std::filesystem::path& path)
{
    Unlock();
    m_path = path;
    Lock();
}

void CFileLock::Lock()
{
    if (m_path.empty() || m_fd >= 0)
        return;
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    // A writer holds the exclusive lock while it replaces the file.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

void CFileLock::Unlock()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void CFileLock::Release()
{
    Unlock();
    m_path.clear();
}

bool CFileLock::CanWrite(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT;
    // Locks are per open file: this one conflicts with every other holder,
    // in this process too.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}
