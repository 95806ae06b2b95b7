#include "web/export/publish/PublishFolderChoice.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

std::vector<int> PublishFolderChoice::PagesToWrite(int pageCount) const
{
    if (allPages)
        return {};
    std::set<int> chosen;
    for (int page : pages)
        if (page >= 0 && page < pageCount)
            chosen.insert(page);
    return std::vector<int>(chosen.begin(), chosen.end());
}

bool PublishFolderChoice::CanWriteInto(const fs::path& folder)
{
    std::error_code ec;
    if (!fs::exists(folder, ec) && !fs::create_directories(folder, ec))
        return false;
    if (!fs::is_directory(folder, ec))
        return false;
    std::string probe = (folder / ".vtwrite-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

std::wstring PublishFolderChoice::Validate(int pageCount) const
{
    if (folder.empty())
        return L"Choose the folder to publish the site to.";
    std::error_code ec;
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
        return L"\"" + folder.wstring() + L"\" is a file, not a folder.";
    if (!allPages && PagesToWrite(pageCount).empty())
        return L"Choose at least one page to publish, or publish all pages.";
    if (!CanWriteInto(folder))
        return L"The folder \"" + folder.wstring() + L"\" cannot be written to.";
    return {};
}
