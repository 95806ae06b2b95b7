#pragma once
// The user's own files and folders of the program: settings files, folders
// of palettes, templates, profiles. Each has a place recorded in the user's
// settings (section and value name, normally "Directories"); a folder that
// is not recorded yet gets a default place under the user's data root and is
// recorded there, so the user can move it by editing one value.
//
//   user data root   $XDG_DATA_HOME/<company>/<product>/<version>/
//   documents        <documents folder>/<product>/
//   installation     the folder InitInstance was given

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

class OCAppUserFile {
public:
    static OCAppUserFile& Instance();

    void InitInstance(const std::filesystem::path& installRoot, std::wstring_view company, std::wstring_view product,
                      std::wstring_view version);

    std::filesystem::path GetInstallRoot();
    std::filesystem::path GetUserAppRoot();
    std::filesystem::path GetUserDocProduct();

    // The file recorded under section/value, else the data root joined with
    // `defaultRelative` ("Data\Attributes.zip": either separator). The
    // file's folder is created.
    std::filesystem::path GetUserRegFile(std::wstring_view section, std::wstring_view valueName,
                                         std::wstring_view defaultRelative);
    // The folder recorded under section/value; else the data root joined
    // with `defaultName` (or, without one, the value name less a trailing
    // "Dir"), which is then recorded. With `create` the folder is made.
    // Empty when no folder can be given.
    std::filesystem::path GetUserRegFolder(std::wstring_view section, std::wstring_view valueName, bool create);
    std::filesystem::path GetUserRegFolderWithDef(std::wstring_view section, std::wstring_view valueName,
                                                  std::wstring_view defaultName, bool create);
    // A folder of that name under the data root.
    std::filesystem::path GetUserFolderName(std::wstring_view name, bool create);

private:
    OCAppUserFile() = default;
    void EnsureInitLocked();
    std::filesystem::path Root();

    std::mutex m_lock;
    bool m_initialised = false;
    std::filesystem::path m_installRoot, m_userAppRoot, m_userDocProduct;
};
