#include "platform/common/archive/OCTempFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

bool SyncPath(const fs::path& path, int flags)
{
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

mode_t DefaultMode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

fs::path OCMakeTempFileNear(const fs::path& target, std::error_code& ec)
{
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string pattern = (folder / name).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        ec = LastError();
        return {};
    }
    ::close(fd);
    ec.clear();
    return fs::path(pattern);
}

bool OCCommitTempFile(const fs::path& temp, const fs::path& target, std::error_code& ec)
{
    struct stat st {};
    mode_t mode = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? (st.st_mode & 07777) : DefaultMode();
    bool ok = ::chmod(temp.c_str(), mode) == 0 && SyncPath(temp, O_RDONLY);
    if (ok)
        ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ec = LastError();
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    fs::path folder = target.parent_path();
    SyncPath(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
    ec.clear();
    return true;
}

fs::path OCResolveWriteTarget(const fs::path& path)
{
    // Follows links one by one: the last may name a file that does not exist yet.
    fs::path current = path;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(current, ec); ++hops) {
        fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return path;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return fs::is_symlink(current, ec) ? path : current.lexically_normal();
}
