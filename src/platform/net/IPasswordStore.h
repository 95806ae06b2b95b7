#pragma once
// Where account passwords are kept: never a file in the clear. When no store
// answers, passwords are not kept and the user is asked again.
#include <string>

class IPasswordStore {
public:
    virtual ~IPasswordStore() = default;
    // False when no store answers or it refused.
    virtual bool Store(const std::wstring& account, const std::wstring& password) = 0;
    // False when nothing is kept for the account or no store answers.
    virtual bool Lookup(const std::wstring& account, std::wstring& password) = 0;
    virtual void Remove(const std::wstring& account) = 0;
};
