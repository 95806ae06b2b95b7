#pragma once
// What the account operations ask of the active document: its chosen
// account and the site's base address.
#include "platform/net/CFTPInfo.h"

#include <memory>
#include <string>

class FTPInfoContainer {
public:
    virtual ~FTPInfoContainer() = default;
    void SetFTPAccount(const CFTPInfo* info) { m_account = info ? std::make_unique<CFTPInfo>(*info) : nullptr; }
    const CFTPInfo* GetFTPAccount() const { return m_account.get(); }
    virtual std::wstring GetSiteUrl() const = 0;

private:
    std::unique_ptr<CFTPInfo> m_account;
};
