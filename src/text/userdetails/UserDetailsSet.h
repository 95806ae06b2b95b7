#pragma once
// One set of user details: named fields and their values, kept in a file
// of the user's own (UTF-8 lines "name=value"; '\', '=' and line breaks
// escaped). Saving writes a temporary file beside the target and renames
// it over the target, so a failed save leaves the earlier set whole.
#include <filesystem>
#include <map>
#include <string>

class UserDetailsSet {
public:
    virtual ~UserDetailsSet() = default;

    const std::wstring& Get(const std::wstring& field) const;
    void Set(const std::wstring& field, std::wstring value);
    const std::map<std::wstring, std::wstring>& GetFields() const { return m_fields; }
    bool operator==(const UserDetailsSet& other) const { return m_fields == other.m_fields; }
    // Whether the last Load found and read the file.
    bool WasRead() const { return m_read; }

    // False with the reason when the folder or the file cannot be written.
    bool SaveTo(const std::filesystem::path& file, std::wstring& error) const;
    // A missing or unreadable file leaves the set empty.
    bool LoadFrom(const std::filesystem::path& file);

    // The folder of every set: the settings value "UserDetailSets" of the
    // section "Directories", else "User Details" in the user data folder.
    static std::filesystem::path GetFolder();

private:
    std::map<std::wstring, std::wstring> m_fields;
    bool m_read = false;
};
