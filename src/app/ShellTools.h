#pragma once
// Runs the desktop's database tools when they are installed; missing tools
// are skipped, since the desktop then rebuilds its caches itself.

#include "app/IShellTools.h"

#include <string>
#include <vector>

class ShellTools : public IShellTools {
public:
    void RefreshDesktopDatabase(const std::filesystem::path& applicationsDir) override;
    void RefreshMimeDatabase(const std::filesystem::path& mimeDir) override;

    // Runs a program found on PATH with these arguments (no shell) and waits;
    // its output is discarded. False when it could not run or did not succeed.
    static bool Run(const std::vector<std::string>& argv);
};
