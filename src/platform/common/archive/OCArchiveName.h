#pragma once
// Entry names inside a compressed archive: always '/'-separated, relative,
// and never climbing out of the archive's folder.

#include <string>
#include <string_view>

// Turns '\' into '/' (older files wrote Windows separators).
std::string OCArchiveNormaliseName(std::string_view name);

// False for empty names, absolute paths ("/x", "C:x"), any ".." component
// and names holding a NUL byte. Expects a normalised name.
bool OCArchiveIsSafeName(std::string_view name);

// Wildcard match with '*' and '?', ASCII case-insensitive.
bool OCArchiveNameMatches(std::string_view pattern, std::string_view name);
