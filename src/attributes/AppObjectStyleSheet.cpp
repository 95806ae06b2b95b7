#include "attributes/AppObjectStyleSheet.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/config/OCPropertyFile.h"
#include "platform/system/OCAppRegistry.h"

VT_IMPLEMENT_SERIAL(AppObjectStyleSheet, ObStyleSheet, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const wchar_t* kFolderSection = L"Directories";
constexpr const wchar_t* kFolderValue = L"ObjectStylesDir";
constexpr const wchar_t* kSheetFileName = L"ObjectStyleSheet.dat";
} // namespace

AppObjectStyleSheet& AppObjectStyleSheet::GetInstance()
{
    static AppObjectStyleSheet instance;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        instance.Load();
    }
    return instance;
}

void AppObjectStyleSheet::EnsureFolders()
{
    if (m_programFolder.empty()) {
        const std::wstring configured = OCAppRegistry::Instance().GetString(kFolderSection, kFolderValue);
        m_programFolder = configured.empty() ? OCAppPaths::GetDataFolder() / L"ObjectStyles"
                                             : std::filesystem::path(configured);
    }
    if (m_userFolder.empty())
        m_userFolder = OCAppUserFile::Instance().GetUserRegFolder(kFolderSection, kFolderValue, L"ObjectStyles");
}

void AppObjectStyleSheet::SetFolders(std::filesystem::path programFolder, std::filesystem::path userFolder)
{
    m_programFolder = std::move(programFolder);
    m_userFolder = std::move(userFolder);
}

std::filesystem::path AppObjectStyleSheet::GetStyleFilePath(const OCCryptoID& categoryId, bool userFolder) const
{
    return (userFolder ? m_userFolder : m_programFolder) / (L"OS" + categoryId.AsString());
}

std::filesystem::path AppObjectStyleSheet::GetSheetFilePath(bool userFolder) const
{
    return (userFolder ? m_userFolder : m_programFolder) / kSheetFileName;
}

bool AppObjectStyleSheet::Load()
{
    EnsureFolders();
    std::error_code ec;
    const bool userCopy = std::filesystem::exists(GetSheetFilePath(true), ec);
    return OCLoadPropertyFile(GetSheetFilePath(userCopy), *this);
}

bool AppObjectStyleSheet::Save()
{
    EnsureFolders();
    return OCSavePropertyFile(GetSheetFilePath(true), *this);
}

void AppObjectStyleSheet::Reload()
{
    RemoveAllCategories();
    Load();
}
