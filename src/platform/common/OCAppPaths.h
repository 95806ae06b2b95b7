#pragma once
// Where the program finds its shipped data and keeps the user's files.
//
// Shipped data (string table, installation settings, templates, ...): the
// first folder that exists of
//   $VT_DATA_DIR, $VT_SOURCE_DIR/data, <executable>/../share/veltora,
//   the source tree's data/ (a run from the build tree), the installed one.
// Per-user folders follow the XDG base directories:
//   settings   $XDG_CONFIG_HOME/<company>/<product>/<major>.0/
//   user data  $XDG_DATA_HOME/<company>/<product>/
//   cache      $XDG_CACHE_HOME/<company>/<product>/ (temporary export folder inside)
// The environment is read on every call, so tests may point it elsewhere.

#include <filesystem>
#include <vector>

class OCAppPaths {
public:
    // Empty when no candidate exists.
    static std::filesystem::path GetDataFolder();

    static std::filesystem::path GetConfigHome();
    static std::filesystem::path GetDataHome();
    static std::filesystem::path GetCacheHome();
    // $XDG_CONFIG_DIRS (default /etc/xdg), most important first.
    static std::vector<std::filesystem::path> GetSystemConfigFolders();

    // <company>/<product>/<major>.0 below a base folder.
    static std::filesystem::path GetProductSubPath(bool withVersion);

    // The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs, or ~/Documents.
    static std::filesystem::path GetDocumentsFolder();

    static std::filesystem::path GetSettingsFolder();
    static std::filesystem::path GetUserDataFolder();
    static std::filesystem::path GetCacheFolder();
    static std::filesystem::path GetTempExportFolder();
};
