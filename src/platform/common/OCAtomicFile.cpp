#include "platform/common/OCAtomicFile.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<OCAtomicFile::BeforeRenameHook> g_hook{nullptr};

bool Fail(std::string* error, const char* what, int err)
{
    if (error)
        *error = std::string(what) + ": " + std::strerror(err);
    return false;
}

// Read without umask(2), which would change it for every thread meanwhile.
mode_t ProcessUmask()
{
    static const mode_t mask = [] {
        mode_t m = 022;
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::strncmp(line, "Umask:", 6) == 0) {
                    m = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                    break;
                }
            std::fclose(f);
        }
        return m;
    }();
    return mask;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool OCAtomicFile::Write(const std::filesystem::path& link, std::string_view bytes, std::string* error, mode_t mode)
{
    return WriteFile(link, bytes, error, mode, true);
}

bool OCAtomicFile::WriteRegenerable(const std::filesystem::path& link, std::string_view bytes, std::string* error,
                                    mode_t mode)
{
    return WriteFile(link, bytes, error, mode, false);
}

bool OCAtomicFile::WriteFile(const std::filesystem::path& link, std::string_view bytes, std::string* error, mode_t mode,
                             bool durable)
{
    // Replace the file a symbolic link points to, not the link itself.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::is_symlink(link, ec) ? std::filesystem::weakly_canonical(link, ec) : link;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return Fail(error, "cannot create a temporary file", errno);

    struct stat st {};
    // Keep the permissions of the file being replaced.
    const mode_t wanted = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : (mode & ~ProcessUmask());
    (void)::fchmod(fd, wanted); // on failure the file stays 0600, which is safe
    bool ok = WriteAll(fd, bytes);
    int err = errno;
    if (ok && durable && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return Fail(error, "cannot write the temporary file", err);
    }
    if (BeforeRenameHook hook = g_hook.load())
        hook(temp);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace the file", err);
    }
    // Make the rename itself durable.
    const int dir = durable ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY) : -1;
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void OCAtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    const std::string prefix = "." + target.filename().string() + ".";
    const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    std::error_code ec;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkstemp's names: the prefix and six more characters.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::error_code e;
        if (it->is_regular_file(e) && it->last_write_time(e) < cutoff && !e)
            fs::remove(it->path(), e);
    }
}

void OCAtomicFile::SetBeforeRenameHook(BeforeRenameHook hook)
{
    g_hook.store(hook);
}
