#include "tables/ColourMappingFile.h"

#include "platform/common/OCAppPaths.h"
#include "platform/system/OCAppRegistry.h"

namespace fs = std::filesystem;

namespace ColourMappingFile {

bool GetGeneralDataFolder(fs::path& folder, const OCRegistry* installation)
{
    std::wstring value;
    if (installation && installation->Get(L"Directories", L"General", value)) {
        folder = fs::path(value);
        return true;
    }
    folder = OCAppPaths::GetDataFolder();
    if (folder.empty()) {
        std::error_code ec;
        folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
    }
    return true;
}

bool GetColourMappingFileName(std::wstring& name, int index, const OCRegistry* user)
{
    const std::wstring key = index == 0 ? std::wstring(L"CMYK_File") : L"CMYK_File" + std::to_wstring(index);
    std::wstring value;
    if (user && user->Get(L"Files", key, value)) {
        name = value;
        return true;
    }
    if (index != 0)
        return false;
    name = L"CMYK.DAT";
    return true;
}

fs::path ColourMappingFilePath(const OCRegistry* installation, const OCRegistry* user)
{
    fs::path folder;
    GetGeneralDataFolder(folder, installation);
    std::wstring name;
    GetColourMappingFileName(name, 0, user);
    return folder / fs::path(name);
}

fs::path ColourMappingFilePath()
{
    OCAppRegistry& settings = OCAppRegistry::Instance();
    return ColourMappingFilePath(settings.GetRegistry(2), settings.GetRegistry(0));
}

} // namespace ColourMappingFile
