#pragma once
// The outside programs that desktop integration runs after writing its files.

#include <filesystem>

class IShellTools {
public:
    virtual ~IShellTools() = default;
    // Rebuilds the cache of which programs open which file types.
    virtual void RefreshDesktopDatabase(const std::filesystem::path& applicationsDir) = 0;
    // Rebuilds the file-type database from its packages.
    virtual void RefreshMimeDatabase(const std::filesystem::path& mimeDir) = 0;
};
