#include "app/OCSingleInstance.h"

#include "platform/common/OCAppPaths.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* kMagic = "VT-INSTANCE 1\n";
constexpr size_t kMaxRequest = 256 * 1024;
constexpr int kIoTimeoutMs = 2000;

bool MakeAddress(const std::filesystem::path& socketPath, sockaddr_un& addr)
{
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const std::string path = socketPath.string();
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int rc;
    do {
        rc = ::poll(&p, 1, timeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
}

} // namespace

std::filesystem::path OCSingleInstance::DefaultFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') {
        std::error_code ec;
        if (std::filesystem::is_directory(runtime, ec))
            return std::filesystem::path(runtime) / "veltora";
    }
    return OCAppPaths::GetCacheFolder() / "instance";
}

OCSingleInstance::OCSingleInstance(std::filesystem::path folder) : m_folder(std::move(folder)) {}

OCSingleInstance::~OCSingleInstance()
{
    if (m_listener.joinable()) {
        const char stop = 1;
        [[maybe_unused]] ssize_t n = ::write(m_stopPipe[1], &stop, 1);
        m_listener.join();
    }
    for (int fd : {m_stopPipe[0], m_stopPipe[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink((m_folder / "instance.sock").c_str());
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd); // releases the lock
}

// The folder must belong to this user and be closed to everyone else, or
// another user could put a socket of their own in our place.
bool OCSingleInstance::PrepareFolder() const
{
    std::error_code ec;
    std::filesystem::create_directories(m_folder.parent_path(), ec);
    if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(m_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 0077) != 0 && ::chmod(m_folder.c_str(), 0700) != 0)
        return false;
    return true;
}

bool OCSingleInstance::Create(Handler onRequest)
{
    if (m_lockFd >= 0)
        return IsFirst();
    if (!PrepareFolder())
        return false;
    m_lockFd = ::open((m_folder / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0)
        return false;
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        m_otherRuns = errno == EWOULDBLOCK;
        return false;
    }

    const std::filesystem::path socketPath = m_folder / "instance.sock";
    sockaddr_un addr;
    if (!MakeAddress(socketPath, addr))
        return false;
    ::unlink(socketPath.c_str()); // left by an instance that ended without cleaning up
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0
        || ::pipe2(m_stopPipe, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    ::chmod(socketPath.c_str(), 0600);
    m_listenFd = fd;
    m_handler = std::move(onRequest);
    m_listener = std::thread([this] { Listen(); });
    return true;
}

void OCSingleInstance::Listen()
{
    for (;;) {
        pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        Serve(client);
        ::close(client);
    }
}

void OCSingleInstance::Serve(int clientFd) const
{
    ucred peer{};
    socklen_t len = sizeof peer;
    if (::getsockopt(clientFd, SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 || peer.uid != ::getuid())
        return;
    std::string bytes;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kIoTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitFor(clientFd, POLLIN, static_cast<int>(left.count())))
            return; // a client that stalls is dropped
        const ssize_t n = ::read(clientFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return;
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > kMaxRequest)
            return;
    }
    Request request;
    if (!ParseRequest(bytes, request))
        return;
    const char ok = 'k';
    [[maybe_unused]] ssize_t n = ::send(clientFd, &ok, 1, MSG_NOSIGNAL);
    if (m_handler)
        m_handler(request);
}

std::string OCSingleInstance::FormatRequest(const std::vector<std::filesystem::path>& files)
{
    std::string text = kMagic;
    text += "show\n";
    for (const auto& file : files) {
        std::error_code ec;
        const std::string path = std::filesystem::absolute(file, ec).lexically_normal().string();
        if (ec || path.find('\n') != std::string::npos)
            continue;
        text += "open " + path + "\n";
    }
    return text;
}

bool OCSingleInstance::ParseRequest(const std::string& bytes, Request& request)
{
    const std::string magic = kMagic;
    if (bytes.compare(0, magic.size(), magic) != 0)
        return false;
    request = {};
    size_t pos = magic.size();
    while (pos < bytes.size()) {
        const size_t end = bytes.find('\n', pos);
        if (end == std::string::npos)
            return false;
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (line == "show")
            continue;
        if (line.rfind("open /", 0) == 0 && line.find('\0') == std::string::npos)
            request.files.emplace_back(line.substr(5));
        else
            return false;
    }
    return true;
}

bool OCSingleInstance::ShowInstance(const std::vector<std::filesystem::path>& files) const
{
    sockaddr_un addr;
    if (!MakeAddress(m_folder / "instance.sock", addr))
        return false;
    // Refuse a folder that is not ours: the socket there could be anyone's.
    struct stat st {};
    if (::lstat(m_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    const std::string request = FormatRequest(files);
    // The first instance may still be starting: try for a short while.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        ucred peer{};
        socklen_t len = sizeof peer;
        bool sent = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::getuid();
        for (size_t done = 0; sent && done < request.size();) {
            const ssize_t n = ::send(fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            sent = n > 0;
            if (sent)
                done += static_cast<size_t>(n);
        }
        char ok = 0;
        const bool acknowledged = sent && ::shutdown(fd, SHUT_WR) == 0 && WaitFor(fd, POLLIN, kIoTimeoutMs)
                                  && ::read(fd, &ok, 1) == 1 && ok == 'k';
        ::close(fd);
        return acknowledged;
    }
    return false;
}
