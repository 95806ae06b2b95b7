#include "text/LanguageFiles.h"

#include "platform/common/OCStringConv.h"

#include <algorithm>
#include <cwctype>
#include <system_error>

namespace fs = std::filesystem;

fs::path FindLanguageFile(const std::vector<fs::path>& folders, const std::wstring& language,
                          const std::wstring& prefix, const std::wstring& suffix)
{
    std::wstring name = language;
    std::replace(name.begin(), name.end(), L'-', L'_');
    const std::wstring base = name.substr(0, name.find(L'_'));
    if (base.empty() || base.find_first_of(L"/\\.") != std::wstring::npos)
        return {};
    std::wstring upper = base;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return wchar_t(std::towupper(c)); });
    for (const std::wstring& candidate : {name, base + L"_" + upper, base})
        for (const fs::path& folder : folders) {
            const fs::path file = folder / OCToPath(prefix + candidate + suffix);
            std::error_code ec;
            if (fs::is_regular_file(file, ec))
                return file;
        }
    const std::wstring start = prefix + base + L"_";
    for (const fs::path& folder : folders) {
        std::error_code ec;
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            const std::wstring file = OCFromPath(entry.path().filename());
            if (file.rfind(start, 0) == 0 && file.size() > suffix.size()
                && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
                found.push_back(entry.path());
        }
        if (!found.empty())
            return *std::min_element(found.begin(), found.end());
    }
    return {};
}
