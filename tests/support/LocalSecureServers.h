#pragma once
// Real encrypted upload servers on 127.0.0.1 for one test, started as the
// user running the tests on a free port and stopped when destroyed:
// - FTPS: Debian's vsftpd with a self-signed certificate made here. It runs
//   without root, so it serves its anonymous account only, whose password
//   is checked against a list (a wrong one is refused as for any user).
// - SFTP: Debian's OpenSSH server and sftp-server with a host key and a
//   user key made here; it logs in the user running it, by key only.
// Each reports why it could not start (a program missing), for a skip.
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vt::test {

class LocalServerProcess {
public:
    LocalServerProcess() = default;
    ~LocalServerProcess();
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    bool IsRunning() const { return m_port != 0; }
    int Port() const { return m_port; }
    // Why the server is not running; empty when it is.
    const std::string& Problem() const { return m_problem; }

protected:
    // Starts the program with its arguments; `withPort` builds them for a
    // port. Waits until the port takes connections.
    void Start(const std::string& program, const std::function<std::vector<std::string>(int)>& withPort);
    void Fail(std::string problem) { m_problem = std::move(problem); }

    TempDir m_dir;

private:
    void Stop();

    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_problem;
};

class LocalFtpsServer : public LocalServerProcess {
public:
    // Serves `home` to the user "anonymous" with the given password.
    LocalFtpsServer(const std::filesystem::path& home, const std::string& password);

    std::wstring Server() const { return L"ftps://127.0.0.1:" + std::to_wstring(Port()); }
    static std::wstring User() { return L"anonymous"; }
    // The SHA-256 of the certificate's public key (base64).
    const std::wstring& ServerKey() const { return m_serverKey; }

private:
    std::wstring m_serverKey;
};

class LocalSftpServer : public LocalServerProcess {
public:
    // Serves the user running the tests, starting in `home`.
    explicit LocalSftpServer(const std::filesystem::path& home);

    std::wstring Server() const { return L"sftp://127.0.0.1:" + std::to_wstring(Port()); }
    const std::wstring& User() const { return m_user; }
    // The private key the server accepts, and another it does not.
    std::filesystem::path KeyFile() const { return m_dir / "userkey"; }
    std::filesystem::path OtherKeyFile() const { return m_dir / "otherkey"; }
    // The SHA-256 of the host key (base64, without "SHA256:").
    const std::wstring& ServerKey() const { return m_serverKey; }
    // A known-hosts line for the server.
    std::string KnownHostsLine() const;

private:
    std::wstring m_user;
    std::wstring m_serverKey;
};

} // namespace vt::test
