#include "platform/system/OCAppRegistry.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionInfo.h"

#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::wstring> Split(std::wstring_view path)
{
    std::vector<std::wstring> parts;
    size_t i = 0;
    while (i <= path.size()) {
        const size_t next = std::min(path.find(L'\\', i), path.size());
        if (next > i)
            parts.emplace_back(path.substr(i, next - i));
        i = next + 1;
    }
    return parts;
}

// Key names become folder names: refuse those that would leave the folder.
bool SafeName(std::wstring_view name)
{
    return !name.empty() && name != L"." && name != L".." && name.find(L'/') == std::wstring_view::npos &&
           name.find(L'\0') == std::wstring_view::npos;
}

// "Software\A\B" -> A/B (the user's hive is the config folder itself).
bool KeyFolder(std::wstring_view key, fs::path& folder)
{
    std::vector<std::wstring> parts = Split(key);
    if (!parts.empty() && OCAsciiEqualNoCase(parts.front(), L"Software"))
        parts.erase(parts.begin());
    if (parts.empty())
        return false;
    folder.clear();
    for (const auto& p : parts) {
        if (!SafeName(p))
            return false;
        folder /= OCToPath(p);
    }
    return true;
}


} // namespace

OCAppRegistry& OCAppRegistry::Instance()
{
    static OCAppRegistry instance;
    return instance;
}

bool OCAppRegistry::InitInstance(std::wstring_view companyKey, std::wstring_view sharedKey, std::wstring_view product,
                                 std::wstring_view version, std::wstring_view miscSection)
{
    fs::path company, shared;
    if (!KeyFolder(companyKey, company) || !KeyFolder(sharedKey, shared) || !SafeName(product) || !SafeName(version))
        return false;
    const std::wstring productKey = std::wstring(companyKey) + L"\\" + std::wstring(product) + L"\\" + std::wstring(version);
    const fs::path productFolder = company / OCToPath(product) / OCToPath(version);

    const fs::path config = OCAppPaths::GetConfigHome();
    std::vector<fs::path> installFiles, relatedFiles;
    const fs::path data = OCAppPaths::GetDataFolder();
    if (!data.empty())
        installFiles.push_back(data / "version" / "installation.conf");
    const auto systemFolders = OCAppPaths::GetSystemConfigFolders();
    // Least important first, so that the first XDG folder wins.
    for (auto it = systemFolders.rbegin(); it != systemFolders.rend(); ++it) {
        installFiles.push_back(*it / productFolder / "installation.conf");
        relatedFiles.push_back(*it / company / "related.conf");
    }
    const std::map<std::wstring, std::wstring> variables = {{L"DataDir", OCFromPath(data)}};

    auto user = std::make_unique<OCRegistry>(productKey, std::vector<fs::path>{config / productFolder / "settings.conf"}, false);
    auto sharedTree = std::make_unique<OCRegistry>(std::wstring(sharedKey), std::vector<fs::path>{config / shared / "settings.conf"}, false);
    auto install = std::make_unique<OCRegistry>(productKey, installFiles, true, variables);
    auto related = std::make_unique<OCRegistry>(std::wstring(companyKey), relatedFiles, true);

    std::lock_guard lock(m_lock);
    for (auto* old : {&m_user, &m_shared, &m_install, &m_related})
        if (*old)
            m_retired.push_back(std::move(*old));
    m_user = std::move(user);
    m_shared = std::move(sharedTree);
    m_install = std::move(install);
    m_related = std::move(related);
    m_misc = miscSection;
    m_initialised = true;
    return true;
}

std::unique_ptr<OCRegistry> OCAppRegistry::OpenUserKey(std::wstring_view keyPath, bool readOnly)
{
    fs::path folder;
    if (!KeyFolder(keyPath, folder))
        return nullptr;
    return std::make_unique<OCRegistry>(std::wstring(keyPath),
                                        std::vector<fs::path>{OCAppPaths::GetConfigHome() / folder / "settings.conf"}, readOnly);
}

void OCAppRegistry::EnsureInitLocked()
{
    if (m_initialised || this != &Instance())
        return; // only the program's own trees start with default names
    m_lock.unlock();
    const std::wstring company = L"Software\\" + OCVersionValue(L"ShortCompanyName");
    InitInstance(company, company + L"\\Common", OCVersionValue(L"ProductName"), OCVersionValue(L"MajorVersion") + L".0", L"Misc");
    m_lock.lock();
}

OCRegistry* OCAppRegistry::GetRegistry(int type)
{
    std::lock_guard lock(m_lock);
    EnsureInitLocked();
    switch (type) {
    case 0: return m_user.get();
    case 1: return m_shared.get();
    case 2: return m_install.get();
    case 5: return m_related.get();
    default: return nullptr;
    }
}

std::wstring OCAppRegistry::GetRegistryName(int type)
{
    const OCRegistry* r = GetRegistry(type);
    return r ? r->GetName() : std::wstring();
}

std::wstring OCAppRegistry::GetMiscSection()
{
    std::lock_guard lock(m_lock);
    EnsureInitLocked();
    return m_misc;
}

bool OCAppRegistry::Get(std::wstring_view section, std::wstring_view name, std::wstring& value)
{
    OCRegistry* r = GetRegistry(0);
    return r && r->Get(section, name, value);
}

bool OCAppRegistry::Set(std::wstring_view section, std::wstring_view name, std::wstring_view value)
{
    OCRegistry* r = GetRegistry(0);
    return r && r->Set(section, name, value);
}

std::wstring OCAppRegistry::GetString(std::wstring_view section, std::wstring_view name, std::wstring_view def)
{
    OCRegistry* r = GetRegistry(0);
    return r ? r->GetString(section, name, def) : std::wstring(def);
}
