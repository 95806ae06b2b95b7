#pragma once
// A real FTP server on 127.0.0.1 for one test (Debian's pyftpdlib), serving
// one user whose home is a given folder. Stopped when destroyed.
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace vt::test {

class LocalFtpServer {
public:
    LocalFtpServer(const std::filesystem::path& home, std::string user, std::string password);
    ~LocalFtpServer();
    LocalFtpServer(const LocalFtpServer&) = delete;
    LocalFtpServer& operator=(const LocalFtpServer&) = delete;

    // False when the server could not be started (pyftpdlib missing).
    bool IsRunning() const { return m_port != 0; }
    int Port() const { return m_port; }
    std::wstring Server() const { return L"ftp://127.0.0.1:" + std::to_wstring(m_port); }

private:
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    int m_port = 0;
};

} // namespace vt::test
