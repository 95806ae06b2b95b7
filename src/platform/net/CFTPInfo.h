#pragma once
// One FTP account of the user. The server may carry its protocol
// ("ftp://", "ftps://" for explicit TLS, "sftp://") and port; a bare host
// name means plain FTP on port 21. An encrypted server is trusted when its
// key matches the account's pinned key, or else when the system trusts it
// (a certificate authority for FTPS, the user's known hosts for SFTP).
#include <string>

class CFTPInfo {
public:
    const std::wstring& GetFriendlyName() const { return m_friendlyName; }
    const std::wstring& GetServer() const { return m_server; }
    const std::wstring& GetUsername() const { return m_username; }
    const std::wstring& GetPassword() const { return m_password; }
    // True when the password is kept with the account (in the keyring).
    bool GetSavePassword() const { return m_savePassword; }
    // Folder on the server below the login folder ("" for the login folder).
    const std::wstring& GetSubFolder() const { return m_subFolder; }
    // Web address of the account's root folder.
    const std::wstring& GetHttpUrl() const { return m_httpUrl; }
    bool GetStoreInDocument() const { return m_storeInDocument; }
    // The SHA-256 of the server's public key, in base64 (as "ssh-keygen -l"
    // and browsers show it, without "SHA256:"); empty to rely on the system.
    const std::wstring& GetServerKey() const { return m_serverKey; }
    // SFTP: a private key file to log in with; the password then unlocks it.
    const std::wstring& GetKeyFile() const { return m_keyFile; }

    void SetFriendlyName(std::wstring name) { m_friendlyName = std::move(name); }
    void SetServer(std::wstring server) { m_server = std::move(server); }
    void SetUsername(std::wstring name) { m_username = std::move(name); }
    void SetPassword(std::wstring password) { m_password = std::move(password); }
    void SetSavePassword(bool save) { m_savePassword = save; }
    void SetSubFolder(std::wstring folder) { m_subFolder = std::move(folder); }
    void SetHttpUrl(std::wstring url) { m_httpUrl = std::move(url); }
    void SetStoreInDocument(bool store) { m_storeInDocument = store; }
    void SetServerKey(std::wstring key) { m_serverKey = std::move(key); }
    void SetKeyFile(std::wstring file) { m_keyFile = std::move(file); }

    // The address of the account's upload folder, "scheme://host[:port]/sub/",
    // in UTF-8; for SFTP the folder is below the login folder
    // ("sftp://host/~/sub/"), as for FTP. Empty when the server names an
    // unknown scheme.
    std::string GetBaseUrl() const;

private:
    std::wstring m_friendlyName;
    std::wstring m_server;
    std::wstring m_username;
    std::wstring m_password;
    bool m_savePassword = false;
    std::wstring m_subFolder;
    std::wstring m_httpUrl;
    bool m_storeInDocument = false;
    std::wstring m_serverKey;
    std::wstring m_keyFile;
};
