#include "platform/common/OCAppPaths.h"

#include "platform/common/OCStringConv.h"
#include "platform/common/OCVersionInfo.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path FromEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

bool IsDir(const fs::path& p)
{
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

// XDG asks to ignore relative values.
fs::path XdgHome(const char* var, const char* fallbackBelowHome)
{
    fs::path p = FromEnv(var);
    if (!p.empty() && p.is_absolute())
        return p;
    fs::path home = FromEnv("HOME");
    if (home.empty())
        home = fs::temp_directory_path();
    return home / fallbackBelowHome;
}


} // namespace

fs::path OCAppPaths::GetDataFolder()
{
    if (fs::path p = FromEnv("VT_DATA_DIR"); IsDir(p))
        return p;
    if (fs::path p = FromEnv("VT_SOURCE_DIR"); !p.empty() && IsDir(p / "data"))
        return p / "data";
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path shared = exe.parent_path().parent_path() / "share" / "veltora";
        if (IsDir(shared))
            return shared;
    }
    for (const char* p : {VT_SOURCE_DATA_DIR, VT_INSTALL_DATA_DIR})
        if (IsDir(p))
            return p;
    return {};
}

fs::path OCAppPaths::GetConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }
fs::path OCAppPaths::GetDataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }
fs::path OCAppPaths::GetCacheHome() { return XdgHome("XDG_CACHE_HOME", ".cache"); }

std::vector<fs::path> OCAppPaths::GetSystemConfigFolders()
{
    std::vector<fs::path> out;
    std::string dirs = FromEnv("XDG_CONFIG_DIRS").string();
    if (dirs.empty())
        dirs = "/etc/xdg";
    size_t pos = 0;
    while (pos <= dirs.size()) {
        const size_t colon = dirs.find(':', pos);
        const std::string one = dirs.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
        if (!one.empty() && one.front() == '/')
            out.emplace_back(one);
        if (colon == std::string::npos)
            break;
        pos = colon + 1;
    }
    return out;
}

fs::path OCAppPaths::GetProductSubPath(bool withVersion)
{
    fs::path p = OCToPath(OCVersionValue(L"ShortCompanyName")) / OCToPath(OCVersionValue(L"ProductName"));
    if (withVersion)
        p /= OCToPath(OCVersionValue(L"MajorVersion") + L".0");
    return p;
}

fs::path OCAppPaths::GetDocumentsFolder()
{
    fs::path home = FromEnv("HOME");
    if (home.empty())
        home = fs::temp_directory_path();
    // Lines like: XDG_DOCUMENTS_DIR="$HOME/Documents"
    std::ifstream in(GetConfigHome() / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0)
            return home / fs::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return home / "Documents";
}

fs::path OCAppPaths::GetSettingsFolder() { return GetConfigHome() / GetProductSubPath(true); }
fs::path OCAppPaths::GetUserDataFolder() { return GetDataHome() / GetProductSubPath(false); }
fs::path OCAppPaths::GetCacheFolder() { return GetCacheHome() / GetProductSubPath(false); }
fs::path OCAppPaths::GetTempExportFolder() { return GetCacheFolder() / "export"; }
