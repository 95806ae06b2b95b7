#pragma once
// The user's FTP accounts, kept in the settings store; passwords go to the
// password store (the keyring) and never into the settings file.
#include "platform/net/CFTPInfo.h"

#include <memory>
#include <string>
#include <vector>

class FTPInfoContainer;
class IPasswordStore;
class OCRegistry;

class FTPAccountManager {
public:
    // The process-wide manager on the user's settings and keyring.
    static FTPAccountManager& Instance();
    // A manager on the given settings tree and password store (not owned).
    FTPAccountManager(OCRegistry* settings, IPasswordStore* passwords);

    void SetFTPInfoContainer(FTPInfoContainer* container) { m_container = container; }
    FTPInfoContainer* GetFTPInfoContainer() const { return m_container; }

    // Every saved account in saved order; passwords are filled from the
    // store where it keeps one (else left empty and marked not saved).
    void LoadFTPAccountDetails(std::vector<CFTPInfo>& accounts) const;
    // Replaces the list. A password is kept only for accounts that ask for
    // it and only in the store; false when the settings could not be written
    // or a password asked to be kept could not be (it is then not kept).
    bool SaveAccountDetails(const std::vector<CFTPInfo>& accounts);

    std::wstring LoadLastFTPUsed() const;
    void SaveLastFTPUsed(const std::wstring& name);

private:
    OCRegistry* m_settings;
    IPasswordStore* m_passwords;
    FTPInfoContainer* m_container = nullptr;
};
