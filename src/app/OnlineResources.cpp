#include "app/OnlineResources.h"

#include "platform/common/OCResString.h"
#include "platform/system/OCRegistry.h"

namespace {
constexpr const wchar_t* kUseWizard = L"Use Startup Wizard";
}

void OnlineResources::Load(const OCRegistry& installation)
{
    m_entries.clear();
    const std::wstring section = OCResString(4531).AsCString();
    std::vector<std::wstring> keys;
    if (!installation.GetKeyList(section, keys))
        return;
    for (const std::wstring& key : keys) {
        const std::wstring path = section + L"\\" + key;
        OnlineResource entry;
        entry.key = key;
        entry.hint = installation.GetString(path, OCResString(4527).AsCString());
        entry.radioHint = installation.GetString(path, OCResString(4529).AsCString());
        entry.url = installation.GetString(path, OCResString(4530).AsCString());
        entry.webSpace = installation.GetInt(path, OCResString(4528).AsCString(), 0);
        m_entries.push_back(std::move(entry));
    }
}

const OnlineResource* OnlineResources::ForCommand(unsigned commandId) const
{
    if (commandId < kFirstCommand)
        return nullptr;
    const size_t index = commandId - kFirstCommand;
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

bool OnlineResources::GetUseStartupWizard(const OCRegistry* user)
{
    return !user || user->GetBool(L"", kUseWizard, true);
}

void OnlineResources::SetUseStartupWizard(OCRegistry* user, bool use)
{
    if (user)
        user->SetBool(L"", kUseWizard, use);
}
