#include "platform/story/PrivateFonts.h"

#include "platform/common/OCStringConv.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace Story {

namespace {

std::mutex g_lock;
std::set<size_t> g_installed; // hashes of the data installed

} // namespace

bool InstallPrivateFont(const std::string& data, const fs::path& folder)
{
    if (data.empty() || data.size() > kMaxPrivateFontBytes || folder.empty())
        return false;
    const size_t hash = std::hash<std::string>()(data);
    std::lock_guard lock(g_lock);
    if (g_installed.count(hash))
        return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    // Our own name: the stored face name never chooses the file.
    const fs::path file = folder / ("font-" + std::to_string(hash) + "-" + std::to_string(data.size()) + ".bin");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out)
            return false;
    }
    int count = 0;
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &count);
    if (!face) {
        fs::remove(file, ec);
        return false;
    }
    FcPatternDestroy(face);
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()))) {
        fs::remove(file, ec);
        return false;
    }
    g_installed.insert(hash);
    return true;
}

bool IsFontAvailable(const std::wstring& name)
{
    if (name.empty())
        return false;
    const std::string utf8 = OCToUtf8(name);
    for (const char* property : {FC_FULLNAME, FC_FAMILY}) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(utf8.c_str()));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* set = FcFontList(nullptr, pattern, objects);
        const bool found = set && set->nfont > 0;
        if (set)
            FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        if (found)
            return true;
    }
    return false;
}

} // namespace Story
