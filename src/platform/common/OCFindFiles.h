#pragma once
// File lists by pattern: the pattern's folder, and in its last component the
// wildcards '*' and '?' matched without regard to case ("*.*" matches every
// name, as users expect). Folders are left out unless asked for; the list is
// sorted.

#include <filesystem>
#include <vector>

// Appends the matches in the pattern's folder; false when the folder cannot be read.
bool OCFindFiles(const std::filesystem::path& pattern, std::vector<std::filesystem::path>& found,
                 bool includeFolders = false);
// The same in the folder and every folder below it (symbolic links to
// folders are not followed, so a loop cannot trap the search).
bool OCFindFilesRecursive(const std::filesystem::path& pattern, std::vector<std::filesystem::path>& found,
                          bool includeFolders = false);
