#include "text/userdetails/BusinessSetUserDetails.h"

#include "platform/common/OCStringConv.h"

#include <cwctype>
#include <string_view>

bool BusinessSetUserDetails::IsValidSetName(const std::wstring& name)
{
    if (name.empty() || name.size() > 100 || name.front() == L' ' || name.back() == L' ' || name.front() == L'.' ||
        name.back() == L'.')
        return false;
    for (wchar_t c : name)
        if (!std::iswalnum(static_cast<wint_t>(c)) && std::wstring_view(L" -_.()&',").find(c) == std::wstring_view::npos)
            return false;
    return true;
}

std::filesystem::path BusinessSetUserDetails::GetFile(const std::wstring& name)
{
    const std::filesystem::path folder = GetFolder();
    if (folder.empty() || !IsValidSetName(name))
        return {};
    return folder / "Business" / OCToPath(name + L".set");
}

bool BusinessSetUserDetails::Save(const std::wstring& name, std::wstring& error) const
{
    if (!IsValidSetName(name)) {
        error = L"\"" + name + L"\" cannot name a set of user details";
        return false;
    }
    return SaveTo(GetFile(name), error);
}

bool BusinessSetUserDetails::Load(const std::wstring& name)
{
    const std::filesystem::path file = GetFile(name);
    if (file.empty()) {
        LoadFrom({});
        return false;
    }
    return LoadFrom(file);
}
