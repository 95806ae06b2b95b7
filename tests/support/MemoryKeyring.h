#pragma once
// A keyring for tests: one that answers and keeps passwords in memory, or
// one that does not answer at all.
#include "platform/net/IPasswordStore.h"

#include <map>
#include <string>

namespace vt::test {

class MemoryKeyring : public IPasswordStore {
public:
    explicit MemoryKeyring(bool answers = true) : m_answers(answers) {}
    bool Store(const std::wstring& account, const std::wstring& password) override
    {
        if (m_answers)
            kept[account] = password;
        return m_answers;
    }
    bool Lookup(const std::wstring& account, std::wstring& password) override
    {
        auto found = kept.find(account);
        if (!m_answers || found == kept.end())
            return false;
        password = found->second;
        return true;
    }
    void Remove(const std::wstring& account) override { kept.erase(account); }

    std::map<std::wstring, std::wstring> kept;

private:
    bool m_answers;
};

} // namespace vt::test
