#pragma once
// The six custom fields' values and labels: "Custom/Default.set" in the
// user-details folder. A value is kept under the field's name, its label
// under the name followed by "Label"; an absent label means the default.
#include "text/userdetails/UserDetailsSet.h"

class CustomUserDetails : public UserDetailsSet {
public:
    static std::filesystem::path GetFile();
    static std::wstring LabelKey(const std::wstring& fieldName) { return fieldName + L"Label"; }
    bool Save(std::wstring& error) const { return SaveTo(GetFile(), error); }
    bool Load() { return LoadFrom(GetFile()); }
};
