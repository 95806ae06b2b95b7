#pragma once
// The user's own copies of the program's data files and folders, below the
// user data folder. A settings-store value may move a file elsewhere; the
// first time a file is asked for, the shipped copy (same relative path in the
// program's data folder) is copied when there is one.

#include <filesystem>
#include <string_view>

class OCAppUserFile {
public:
    static OCAppUserFile& Instance();

    // The file named by the value `name` of `section` in the user's settings
    // store (absolute, or relative to the user data folder), else
    // `defaultRelative` below the user data folder. '\' separators are
    // accepted. Empty when there is no user data folder.
    std::filesystem::path GetUserRegFile(std::wstring_view section, std::wstring_view name,
                                         std::wstring_view defaultRelative) const;
    // The same for a folder, which is created.
    std::filesystem::path GetUserRegFolder(std::wstring_view section, std::wstring_view name,
                                           std::wstring_view defaultRelative) const;
    // A folder of that name below the user data folder.
    std::filesystem::path GetUserFolderName(std::wstring_view name, bool create) const;

private:
    OCAppUserFile() = default;
    std::filesystem::path Resolve(std::wstring_view section, std::wstring_view name,
                                  std::wstring_view defaultRelative, bool& isDefault) const;
};
