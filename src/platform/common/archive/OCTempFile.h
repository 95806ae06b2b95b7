#pragma once
// For files that a library writes itself: a temporary file in the target's
// folder, later flushed and renamed over the target. A failure at any step
// leaves the old file as it was. (Bytes in hand go through OCAtomicFile.)

#include <filesystem>
#include <system_error>

// Creates an empty temporary file next to `target`; empty path on failure.
std::filesystem::path OCMakeTempFileNear(const std::filesystem::path& target, std::error_code& ec);

// Flushes `temp` to disk, gives it the usual permissions (those of the target
// when it exists) and renames it over `target`. Removes `temp` on failure.
bool OCCommitTempFile(const std::filesystem::path& temp, const std::filesystem::path& target,
                      std::error_code& ec);

// The file a save to `path` replaces: a symbolic link is followed, so the
// file it names is replaced and the link stays.
std::filesystem::path OCResolveWriteTarget(const std::filesystem::path& path);
