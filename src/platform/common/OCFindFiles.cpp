#include "platform/common/OCFindFiles.h"

#include <algorithm>
#include <fnmatch.h>
#include <string>

namespace fs = std::filesystem;

namespace {

bool Find(const fs::path& pattern, std::vector<fs::path>& found, bool includeFolders, bool recursive)
{
    const fs::path folder = pattern.has_parent_path() ? pattern.parent_path() : fs::path(".");
    std::string name = pattern.filename().string();
    if (name == "*.*")
        name = "*";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return false;
    std::vector<fs::path> matches;
    const auto consider = [&](const fs::directory_entry& entry) {
        std::error_code e;
        const bool isDir = entry.is_directory(e);
        if ((includeFolders || !isDir) && ::fnmatch(name.c_str(), entry.path().filename().c_str(), FNM_CASEFOLD) == 0)
            matches.push_back(entry.path());
    };
    if (recursive) {
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec))
            consider(*it);
    } else {
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec))
            consider(*it);
    }
    std::sort(matches.begin(), matches.end());
    found.insert(found.end(), matches.begin(), matches.end());
    return !ec;
}

} // namespace

bool OCFindFiles(const fs::path& pattern, std::vector<fs::path>& found, bool includeFolders)
{
    return Find(pattern, found, includeFolders, false);
}

bool OCFindFilesRecursive(const fs::path& pattern, std::vector<fs::path>& found, bool includeFolders)
{
    return Find(pattern, found, includeFolders, true);
}
