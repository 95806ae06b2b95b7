#include "platform/common/config/OCAppUserFile.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

fs::path FromStored(std::wstring_view text)
{
    std::wstring slashed(text);
    std::replace(slashed.begin(), slashed.end(), L'\\', L'/');
    return OCToPath(slashed);
}

} // namespace

OCAppUserFile& OCAppUserFile::Instance()
{
    static OCAppUserFile instance;
    return instance;
}

fs::path OCAppUserFile::Resolve(std::wstring_view section, std::wstring_view name, std::wstring_view defaultRelative,
                                bool& isDefault) const
{
    const fs::path home = OCAppPaths::GetUserDataFolder();
    std::wstring stored;
    OCRegistry* registry = OCAppRegistry::Instance().GetRegistry(0);
    isDefault = !(registry && registry->Get(section, name, stored) && !stored.empty());
    fs::path relative = FromStored(isDefault ? defaultRelative : std::wstring_view(stored));
    if (relative.is_absolute())
        return relative;
    return home.empty() ? fs::path() : home / relative;
}

fs::path OCAppUserFile::GetUserRegFile(std::wstring_view section, std::wstring_view name,
                                       std::wstring_view defaultRelative) const
{
    bool isDefault = true;
    fs::path file = Resolve(section, name, defaultRelative, isDefault);
    std::error_code ec;
    if (file.empty() || fs::exists(file, ec))
        return file;
    // The user's first use: start from the shipped copy when there is one.
    const fs::path data = OCAppPaths::GetDataFolder();
    const fs::path shipped = data.empty() ? fs::path() : data / FromStored(defaultRelative);
    if (!shipped.empty() && fs::is_regular_file(shipped, ec)) {
        fs::create_directories(file.parent_path(), ec);
        fs::copy_file(shipped, file, fs::copy_options::skip_existing, ec);
    }
    return file;
}

fs::path OCAppUserFile::GetUserRegFolder(std::wstring_view section, std::wstring_view name,
                                         std::wstring_view defaultRelative) const
{
    bool isDefault = true;
    fs::path folder = Resolve(section, name, defaultRelative, isDefault);
    std::error_code ec;
    if (!folder.empty())
        fs::create_directories(folder, ec);
    return folder;
}

fs::path OCAppUserFile::GetUserFolderName(std::wstring_view name, bool create) const
{
    const fs::path home = OCAppPaths::GetUserDataFolder();
    if (home.empty())
        return {};
    fs::path folder = home / FromStored(name);
    std::error_code ec;
    if (create)
        fs::create_directories(folder, ec);
    return folder;
}
