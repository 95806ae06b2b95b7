#pragma once
// Replaces a file's contents so that a crash or power loss at any moment
// leaves either the old file or the new one, never a mix: the bytes go to a
// temporary file in the same folder, are flushed to the disk, and the
// temporary file is renamed over the target.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

class OCAtomicFile {
public:
    // False with a reason in `error` (when given) on failure; the target is
    // then untouched and no temporary file is left behind. The folder must
    // exist. A new file gets `mode` (less the umask); a symbolic link stays
    // and the file it points to is replaced.
    static bool Write(const std::filesystem::path& target, std::string_view bytes,
                      std::string* error = nullptr, mode_t mode = 0644);
    // As Write, without flushing to the disk: the file is still whole or
    // absent if the program stops, but a power loss may lose it. For files
    // that can be made again (a published site's pages and pictures).
    static bool WriteRegenerable(const std::filesystem::path& target, std::string_view bytes,
                                 std::string* error = nullptr, mode_t mode = 0644);

    // Removes temporary files that a crashed writer of `target` left behind
    // (those older than a few minutes, so a write in progress is never hit).
    static void RemoveStaleTemporaries(const std::filesystem::path& target);

    // Called after the temporary file is complete and before the rename.
    // Tests use it to stop a process at exactly that point.
    using BeforeRenameHook = void (*)(const std::filesystem::path& temporary);
    static void SetBeforeRenameHook(BeforeRenameHook hook);

private:
    static bool WriteFile(const std::filesystem::path& target, std::string_view bytes, std::string* error,
                          mode_t mode, bool durable);
};
