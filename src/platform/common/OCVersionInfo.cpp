#include "platform/common/OCVersionInfo.h"

#include <array>
#include <utility>

namespace {

// Keep the version numbers in step with project() in the top CMakeLists.txt.
const std::array<std::pair<std::wstring_view, std::wstring>, 16> kValues = {{
    {L"ProductName", L"Veltora"},
    {L"LogoProductName", L"Veltora"},
    {L"VersionName", L"1.0"},
    {L"MajorVersion", L"1"},
    {L"ProductVersion", L"1.0"},
    {L"FileVersion", L"1.0.0.0"},
    {L"ShortCompanyName", L"Tallowick"},
    {L"CompanyName", L"Tallowick Software"},
    {L"LegalCopyright", L"Copyright \u00a9 2026 Tallowick Software"},
    {L"FileDescription", L"Veltora web site designer"},
    {L"FileExtensionDocument", L"vtp"},
    {L"FileExtensionTemplate", L"vtx"},
    {L"DocNameLower", L"site"},
    {L"DocNameUpper", L"Site"},
    {L"DocNamePlural", L"sites"},
    {L"LastKnownChange", L"release 1.0"},
}};

} // namespace

const std::wstring* OCGetVersionValue(std::wstring_view key)
{
    for (const auto& [name, value] : kValues)
        if (name == key)
            return &value;
    return nullptr;
}

std::wstring OCVersionValue(std::wstring_view key)
{
    const std::wstring* value = OCGetVersionValue(key);
    return value ? *value : std::wstring();
}
