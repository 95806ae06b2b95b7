#include "app/TerminationSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr unsigned char kStop = 0;

std::mutex g_lock;
int g_pipe[2] = {-1, -1};
std::atomic<int> g_writeFd{-1};
std::thread g_watcher;

void OnSignal(int signal)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] ssize_t n = ::write(g_writeFd.load(), &byte, 1);
    errno = saved;
}

} // namespace

bool TerminationSignals::Install(std::function<void(int signal)> onSignal)
{
    std::lock_guard guard(g_lock);
    if (g_watcher.joinable() || ::pipe2(g_pipe, O_CLOEXEC) != 0)
        return false;
    g_writeFd = g_pipe[1];
    try {
        g_watcher = std::thread([readFd = g_pipe[0], onSignal = std::move(onSignal)] {
            for (;;) {
                unsigned char byte = 0;
                const ssize_t n = ::read(readFd, &byte, 1);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0 || byte == kStop)
                    return;
                if (onSignal)
                    onSignal(byte);
            }
        });
    } catch (const std::system_error&) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_writeFd = -1;
        return false;
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND; // the second one ends the process
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

void TerminationSignals::Uninstall()
{
    std::lock_guard guard(g_lock);
    if (!g_watcher.joinable())
        return;
    for (int signal : kSignals)
        ::signal(signal, SIG_DFL);
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &kStop, 1);
    g_watcher.join();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
    g_writeFd = -1;
}
