#pragma once
// One connection to an account's upload folder (FTP, FTPS or SFTP through
// libcurl). Paths are relative to that folder and '/'-separated; callers
// pass only paths CInetFileList::IsSafeRelativePath accepts.
#include "platform/net/CFTPInfo.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

class OCFtpSession {
public:
    // kUntrustedServer: the server's key or certificate is not the pinned
    // one, or (without a pin) the system does not trust it.
    enum class Status { kOk, kNotFound, kLoginDenied, kBadAddress, kUntrustedServer, kFailed };

    explicit OCFtpSession(const CFTPInfo& account);
    ~OCFtpSession();
    OCFtpSession(const OCFtpSession&) = delete;
    OCFtpSession& operator=(const OCFtpSession&) = delete;

    // Logs in and looks at the folder.
    Status Test();
    Status Download(const std::string& path, std::string& bytes);
    // Writes under a temporary name in the same folder, then renames it over
    // the target, so the server never holds a half-sent file under its name.
    // Missing folders are created.
    Status Upload(const std::string& path, const std::filesystem::path& localFile);
    Status UploadBytes(const std::string& path, const std::string& bytes);
    Status Delete(const std::string& path);
    // Names of the entries of a folder ("" is the upload folder); a missing
    // folder gives an empty set and kOk.
    Status List(const std::string& folder, std::set<std::string>& names);

    // The library's message for the last failure (never holds the password).
    const std::string& GetLastError() const { return m_lastError; }
    // The SHA-256 of the key the server offered when the last request
    // refused it as unknown (base64, as the account's server key takes it):
    // the SFTP host key, or the FTPS certificate's public key. Else empty.
    const std::string& GetRefusedServerKey() const { return m_refusedKey; }

private:
    struct Handle;
    Status Perform();
    // The checks of the server and the way to log in, for one request.
    void SetSecurity();
    Status Transfer(const std::string& path, const std::string* bytes, const std::filesystem::path* file);
    std::string UrlOf(const std::string& path) const;
    // The path as the server's commands name it (relative to the login
    // folder).
    std::string CommandPathOf(const std::string& path) const;

    CFTPInfo m_account;
    std::string m_base;
    std::string m_basePath;
    bool m_sftp = false;
    bool m_tls = false;
    std::unique_ptr<Handle> m_handle;
    std::string m_lastError;
    std::string m_refusedKey;
};
