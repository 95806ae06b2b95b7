#pragma once
// Passwords in the user's keyring (the desktop's secret service). Each call
// gives up quickly when no keyring answers.
#include "platform/net/IPasswordStore.h"

class OCKeyring : public IPasswordStore {
public:
    bool Store(const std::wstring& account, const std::wstring& password) override;
    bool Lookup(const std::wstring& account, std::wstring& password) override;
    void Remove(const std::wstring& account) override;
    // Whether a keyring can be reached at all (a session bus is there).
    static bool IsAvailable();
};
