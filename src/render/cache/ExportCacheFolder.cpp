#include "render/cache/ExportCacheFolder.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCFileName.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

bool CreateOwnerOnly(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec))
        return false;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return fs::is_directory(folder, ec);
}

// True when `inner` is `outer` itself or lies below it, both resolved.
bool IsInside(const fs::path& outer, const fs::path& inner)
{
    std::error_code ec;
    const fs::path o = fs::weakly_canonical(outer, ec);
    if (ec)
        return false;
    const fs::path i = fs::weakly_canonical(inner, ec);
    if (ec)
        return false;
    auto oi = o.begin(), ii = i.begin();
    for (; oi != o.end(); ++oi, ++ii) {
        if (oi->empty() && std::next(oi) == o.end())
            break; // a trailing separator
        if (ii == i.end() || *oi != *ii)
            return false;
    }
    return true;
}

} // namespace

namespace ExportCacheFolder {

fs::path GetBase(bool deleteCacheFiles)
{
    const fs::path base = deleteCacheFiles ? OCAppPaths::GetCacheFolder() / "VeltoraBitmapCache"
                                           : OCAppPaths::GetUserDataFolder() / "BitmapCache";
    CreateOwnerOnly(base);
    return base;
}

bool IsSafeRelativeName(const std::wstring& name)
{
    if (name.empty() || name.size() > 64 || name == L"." || name == L"..")
        return false;
    for (const wchar_t c : name)
        if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-'
              || c == L'_' || c == L'.'))
            return false;
    return true;
}

fs::path Resolve(const fs::path& base, const std::wstring& name)
{
    if (!IsSafeRelativeName(name) || base.empty())
        return {};
    const fs::path folder = base / fs::path(name);
    std::error_code ec;
    if (fs::is_symlink(folder, ec))
        return {};
    if (!IsInside(base, folder) || fs::equivalent(base, folder, ec))
        return {};
    return folder;
}

fs::path CreateNew(const fs::path& base)
{
    if (base.empty())
        return {};
    const fs::path folder = OCFileName::CreateNewTempDirectory(base, L"doc");
    if (folder.empty())
        return {};
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return folder;
}

bool Remove(const fs::path& base, const fs::path& folder)
{
    std::error_code ec;
    if (folder.empty() || fs::is_symlink(folder, ec) || !fs::is_directory(folder, ec))
        return false;
    if (!IsInside(base, folder) || fs::equivalent(base, folder, ec))
        return false;
    fs::remove_all(folder, ec);
    return !ec;
}

} // namespace ExportCacheFolder
