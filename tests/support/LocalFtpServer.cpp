#include "support/LocalFtpServer.h"

#include <csignal>
#include <string>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vt::test {

namespace {

// Listens on a free port of 127.0.0.1 and prints it; ends with its parent.
const char* const kScript = R"(
import sys, os, threading, logging
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.disable(logging.CRITICAL)
home, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
auth = DummyAuthorizer()
auth.add_user(user, password, home, perm='elradfmwMT')
class Handler(FTPHandler):
    authorizer = auth
    passive_ports = None
server = FTPServer(('127.0.0.1', 0), Handler)
print(server.socket.getsockname()[1], flush=True)
def watch():
    sys.stdin.read()
    os._exit(0)
threading.Thread(target=watch, daemon=True).start()
server.serve_forever(timeout=0.2)
)";

} // namespace

LocalFtpServer::LocalFtpServer(const std::filesystem::path& home, std::string user, std::string password)
{
    int out[2];
    int in[2];
    if (pipe(out) != 0)
        return;
    if (pipe(in) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(in[0], STDIN_FILENO);
        close(out[0]);
        close(out[1]);
        close(in[0]);
        close(in[1]);
        const std::string homeText = home.string();
        execl("/usr/bin/python3", "python3", "-c", kScript, homeText.c_str(), user.c_str(), password.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(in[0]);
    // The write end of stdin stays open for the server's lifetime; closing
    // it (or our exit) ends the server.
    m_stdin = in[1];
    // The port, up to its line end; the pipe stays open while the server
    // runs, so nothing it prints later can fail.
    m_stdout = out[0];
    std::string line;
    pollfd waitFor{out[0], POLLIN, 0};
    while (m_pid > 0 && line.find('\n') == std::string::npos && poll(&waitFor, 1, 15000) == 1) {
        char buffer[32];
        const ssize_t got = read(out[0], buffer, sizeof(buffer));
        if (got <= 0)
            break;
        line.append(buffer, static_cast<size_t>(got));
    }
    if (line.find('\n') != std::string::npos)
        m_port = std::atoi(line.c_str());
}

LocalFtpServer::~LocalFtpServer()
{
    if (m_stdin >= 0)
        close(m_stdin);
    if (m_stdout >= 0)
        close(m_stdout);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}

} // namespace vt::test
