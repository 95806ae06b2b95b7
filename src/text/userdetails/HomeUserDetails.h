#pragma once
// The home set: "Home/Default.set" in the user-details folder.
#include "text/userdetails/UserDetailsSet.h"

class HomeUserDetails : public UserDetailsSet {
public:
    static std::filesystem::path GetFile();
    bool Save(std::wstring& error) const { return SaveTo(GetFile(), error); }
    bool Load() { return LoadFrom(GetFile()); }
};
