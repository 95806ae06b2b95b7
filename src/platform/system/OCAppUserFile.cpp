#include "platform/system/OCAppUserFile.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionInfo.h"
#include "platform/system/OCAppRegistry.h"

namespace fs = std::filesystem;

namespace {

// A relative path from the settings, '\' or '/' between names; nothing that
// climbs out of the root.
bool RelativeBelow(std::wstring_view text, fs::path& out)
{
    std::wstring t(text);
    for (auto& c : t)
        if (c == L'\\')
            c = L'/';
    const fs::path p = OCToPath(t).lexically_normal();
    if (p.empty() || p.is_absolute() || *p.begin() == "..")
        return false;
    out = p;
    return true;
}


} // namespace

OCAppUserFile& OCAppUserFile::Instance()
{
    static OCAppUserFile instance;
    return instance;
}

void OCAppUserFile::InitInstance(const fs::path& installRoot, std::wstring_view company, std::wstring_view product,
                                 std::wstring_view version)
{
    std::lock_guard lock(m_lock);
    m_installRoot = installRoot;
    m_userAppRoot = OCAppPaths::GetDataHome() / OCToPath(company) / OCToPath(product) / OCToPath(version);
    m_userDocProduct = OCAppPaths::GetDocumentsFolder() / OCToPath(product);
    m_initialised = true;
}

void OCAppUserFile::EnsureInitLocked()
{
    if (m_initialised)
        return;
    m_lock.unlock();
    InitInstance(OCAppPaths::GetDataFolder(), OCVersionValue(L"ShortCompanyName"), OCVersionValue(L"ProductName"),
                 OCVersionValue(L"MajorVersion") + L".0");
    m_lock.lock();
}

fs::path OCAppUserFile::Root()
{
    std::lock_guard lock(m_lock);
    EnsureInitLocked();
    return m_userAppRoot;
}

fs::path OCAppUserFile::GetInstallRoot()
{
    std::lock_guard lock(m_lock);
    EnsureInitLocked();
    return m_installRoot;
}

fs::path OCAppUserFile::GetUserAppRoot() { return Root(); }

fs::path OCAppUserFile::GetUserDocProduct()
{
    std::lock_guard lock(m_lock);
    EnsureInitLocked();
    return m_userDocProduct;
}

fs::path OCAppUserFile::GetUserRegFile(std::wstring_view section, std::wstring_view valueName, std::wstring_view defaultRelative)
{
    fs::path file;
    std::wstring recorded;
    OCRegistry* reg = OCAppRegistry::Instance().GetRegistry(0);
    if (reg && reg->Get(section, valueName, recorded) && !recorded.empty()) {
        file = OCToPath(recorded);
    } else {
        fs::path rel;
        if (!RelativeBelow(defaultRelative, rel))
            return {};
        file = Root() / rel;
    }
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return file;
}

fs::path OCAppUserFile::GetUserRegFolder(std::wstring_view section, std::wstring_view valueName, bool create)
{
    std::wstring name(valueName);
    if (name.size() > 3 && OCAsciiEqualNoCase(std::wstring_view(name).substr(name.size() - 3), L"dir"))
        name.resize(name.size() - 3);
    return GetUserRegFolderWithDef(section, valueName, name, create);
}

fs::path OCAppUserFile::GetUserRegFolderWithDef(std::wstring_view section, std::wstring_view valueName,
                                                std::wstring_view defaultName, bool create)
{
    OCRegistry* reg = OCAppRegistry::Instance().GetRegistry(0);
    std::wstring recorded;
    fs::path folder;
    if (reg && reg->Get(section, valueName, recorded) && !recorded.empty()) {
        folder = OCToPath(recorded);
    } else {
        fs::path rel;
        if (!RelativeBelow(defaultName, rel))
            return {};
        folder = Root() / rel;
        if (reg) {
            std::wstring text = OCFromPath(folder);
            text.push_back(L'/');
            reg->Set(section, valueName, text);
        }
    }
    if (create) {
        std::error_code ec;
        fs::create_directories(folder, ec);
    }
    return folder;
}

fs::path OCAppUserFile::GetUserFolderName(std::wstring_view name, bool create)
{
    fs::path rel;
    if (!RelativeBelow(name, rel))
        return {};
    const fs::path folder = Root() / rel;
    if (create) {
        std::error_code ec;
        fs::create_directories(folder, ec);
    }
    return folder;
}
