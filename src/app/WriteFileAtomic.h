#pragma once
// Writes a whole file through a temporary file in the same folder and a
// rename, so readers see either the old or the new contents, never a part.

#include <filesystem>
#include <string_view>

// Creates missing folders. False when any step fails; the old file is then intact.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);
