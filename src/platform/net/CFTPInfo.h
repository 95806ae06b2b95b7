#pragma once
// One FTP account of the user. The server may carry its protocol
// ("ftp://", "ftps://" for explicit TLS, "sftp://") and port; a bare host
// name means plain FTP on port 21.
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

    void SetFriendlyName(std::wstring name) { m_friendlyName = std::move(name); }
    void SetServer(std::wstring server) { m_server = std::move(server); }
    void SetUsername(std::wstring name) { m_username = std::move(name); }
    void SetPassword(std::wstring password) { m_password = std::move(password); }
    void SetSavePassword(bool save) { m_savePassword = save; }
    void SetSubFolder(std::wstring folder) { m_subFolder = std::move(folder); }
    void SetHttpUrl(std::wstring url) { m_httpUrl = std::move(url); }
    void SetStoreInDocument(bool store) { m_storeInDocument = store; }

    // The address of the account's upload folder, "scheme://host[:port]/sub/",
    // in UTF-8. Empty when the server names an unknown scheme.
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
};
