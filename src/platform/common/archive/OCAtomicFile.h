#pragma once
// Replacing a file safely: write a temporary file in the target's folder,
// flush it, then rename it over the target. A failure at any step leaves the
// old file as it was.

#include <filesystem>
#include <string_view>
#include <system_error>

// Creates an empty temporary file next to `target`; empty path on failure.
std::filesystem::path OCMakeTempFileNear(const std::filesystem::path& target, std::error_code& ec);

// Flushes `temp` to disk, gives it the usual permissions (those of the target
// when it exists) and renames it over `target`. Removes `temp` on failure.
bool OCCommitTempFile(const std::filesystem::path& temp, const std::filesystem::path& target,
                      std::error_code& ec);

// Writes `bytes` to `target` through a temporary file.
bool OCWriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::error_code& ec);
