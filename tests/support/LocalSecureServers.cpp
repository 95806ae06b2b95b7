#include "support/LocalSecureServers.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace vt::test {

namespace {

[[noreturn]] void Exec(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

// Runs a program to its end without a shell; its standard output, and in
// `ok` whether it succeeded.
std::string RunCapture(const std::vector<std::string>& argv, bool& ok)
{
    ok = false;
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        Exec(argv);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return text;
}

bool Run(const std::vector<std::string>& argv)
{
    bool ok = false;
    RunCapture(argv, ok);
    return ok;
}

int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

bool Accepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return ok;
}

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '='))
        text.pop_back();
    return text;
}

void WriteText(const fs::path& file, const std::string& text)
{
    WriteFileBytes(file, text);
}

} // namespace

LocalServerProcess::~LocalServerProcess()
{
    Stop();
}

void LocalServerProcess::Stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

void LocalServerProcess::Start(const std::string& program,
                               const std::function<std::vector<std::string>(int)>& withPort)
{
    if (access(program.c_str(), X_OK) != 0) {
        Fail(program + " is not installed (scripts/install-deps.sh installs it)");
        return;
    }
    // Another process may take the free port first: try a few.
    for (int attempt = 0; attempt < 3 && m_port == 0; ++attempt) {
        const int port = FreePort();
        const std::vector<std::string> argv = withPort(port);
        m_pid = fork();
        if (m_pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
            }
            Exec(argv);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            if (Accepts(port)) {
                m_port = port;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (m_port == 0)
            Stop();
    }
    if (m_port == 0)
        Fail(program + " did not start");
    else
        m_problem.clear();
}

LocalFtpsServer::LocalFtpsServer(const fs::path& home, const std::string& password)
{
    const std::string dir = m_dir.Path().string();
    const std::string openssl = "/usr/bin/openssl";
    if (access(openssl.c_str(), X_OK) != 0) {
        Fail("openssl is not installed");
        return;
    }
    if (!Run({openssl, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", dir + "/key.pem", "-out",
              dir + "/cert.pem", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}) ||
        !Run({openssl, "x509", "-in", dir + "/cert.pem", "-pubkey", "-noout", "-out", dir + "/pub.pem"}) ||
        !Run({openssl, "pkey", "-pubin", "-in", dir + "/pub.pem", "-outform", "der", "-out", dir + "/pub.der"}) ||
        !Run({openssl, "dgst", "-sha256", "-binary", "-out", dir + "/pub.sha", dir + "/pub.der"})) {
        Fail("the certificate could not be made");
        return;
    }
    bool ok = false;
    m_serverKey = Widen(Trimmed(RunCapture({openssl, "base64", "-A", "-in", dir + "/pub.sha"}, ok)));
    WriteText(m_dir / "passwords", password + "\n");
    const std::string homeText = home.string();
    Start("/usr/sbin/vsftpd", [&](int port) {
        WriteText(m_dir / "vsftpd.conf",
                  "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(port) +
                      "\nbackground=NO\nrun_as_launching_user=YES\nseccomp_sandbox=NO\n"
                      "anonymous_enable=YES\nlocal_enable=NO\nanon_root=" +
                      homeText +
                      "\nno_anon_password=NO\nsecure_email_list_enable=YES\nemail_password_file=" + dir +
                      "/passwords\nwrite_enable=YES\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\n"
                      "anon_other_write_enable=YES\nanon_umask=022\n"
                      "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
                      "rsa_cert_file=" +
                      dir + "/cert.pem\nrsa_private_key_file=" + dir + "/key.pem\nsecure_chroot_dir=" + dir +
                      "\nxferlog_enable=NO\nvsftpd_log_file=" + dir + "/vsftpd.log\n");
        return std::vector<std::string>{"/usr/sbin/vsftpd", dir + "/vsftpd.conf"};
    });
}

LocalSftpServer::LocalSftpServer(const fs::path& home)
{
    const std::string dir = m_dir.Path().string();
    const std::string keygen = "/usr/bin/ssh-keygen";
    if (access(keygen.c_str(), X_OK) != 0 || access("/usr/lib/openssh/sftp-server", X_OK) != 0) {
        Fail("the OpenSSH tools are not installed (scripts/install-deps.sh installs them)");
        return;
    }
    if (!Run({keygen, "-q", "-t", "ed25519", "-N", "", "-f", dir + "/hostkey"}) ||
        !Run({keygen, "-q", "-t", "ed25519", "-N", "", "-f", dir + "/userkey"}) ||
        !Run({keygen, "-q", "-t", "ed25519", "-N", "", "-f", dir + "/otherkey"})) {
        Fail("the keys could not be made");
        return;
    }
    fs::copy_file(m_dir / "userkey.pub", m_dir / "authorized_keys");
    chmod((dir + "/authorized_keys").c_str(), 0600);
    // "256 SHA256:<key> comment (ED25519)"
    bool ok = false;
    const std::string line = RunCapture({keygen, "-l", "-E", "sha256", "-f", dir + "/hostkey.pub"}, ok);
    const size_t start = line.find("SHA256:");
    if (start != std::string::npos)
        m_serverKey = Widen(line.substr(start + 7, line.find(' ', start) - start - 7));
    if (const passwd* entry = getpwuid(getuid()))
        m_user = Widen(entry->pw_name);
    // Run by root the server separates its privileges into this folder,
    // which the system's service makes at boot.
    if (getuid() == 0)
        mkdir("/run/sshd", 0755);
    const std::string homeText = home.string();
    Start("/usr/sbin/sshd", [&](int port) {
        WriteText(m_dir / "sshd_config",
                  "ListenAddress 127.0.0.1\nPort " + std::to_string(port) + "\nHostKey " + dir +
                      "/hostkey\nPidFile none\nUsePAM no\nStrictModes no\nPasswordAuthentication no\n"
                      "KbdInteractiveAuthentication no\nPubkeyAuthentication yes\nAuthorizedKeysFile " +
                      dir + "/authorized_keys\nPermitRootLogin prohibit-password\nLogLevel QUIET\n"
                      "Subsystem sftp /usr/lib/openssh/sftp-server -d " +
                      homeText + "\n");
        return std::vector<std::string>{"/usr/sbin/sshd", "-D", "-e", "-f", dir + "/sshd_config"};
    });
}

std::string LocalSftpServer::KnownHostsLine() const
{
    std::string key = ReadFileBytes(m_dir / "hostkey.pub");
    // "type base64 comment": the comment is dropped.
    const size_t second = key.find(' ', key.find(' ') + 1);
    key = key.substr(0, second);
    return "[127.0.0.1]:" + std::to_string(Port()) + " " + key + "\n";
}

} // namespace vt::test
