#pragma once
// A named business set: "Business/<name>.set" in the user-details folder.
// The name comes from the user; it only names the file, so it may never
// reach another folder.
#include "text/userdetails/UserDetailsSet.h"

class BusinessSetUserDetails : public UserDetailsSet {
public:
    // Letters, digits, spaces and "-_.()&'," (not leading or trailing
    // spaces or dots), at most 100 characters.
    static bool IsValidSetName(const std::wstring& name);
    // Empty for a name that is not valid.
    static std::filesystem::path GetFile(const std::wstring& name);
    bool Save(const std::wstring& name, std::wstring& error) const;
    bool Load(const std::wstring& name);
};
