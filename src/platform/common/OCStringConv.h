#pragma once
// The one place where wide strings, UTF-8 bytes and file-system paths meet.
// Malformed input never throws: invalid sequences become U+FFFD.

#include <filesystem>
#include <string>
#include <string_view>

std::string OCToUtf8(std::wstring_view text);
std::wstring OCFromUtf8(std::string_view bytes);

std::filesystem::path OCToPath(std::wstring_view text);
std::wstring OCFromPath(const std::filesystem::path& path);

// ASCII-only case mapping, for keys and identifiers (never for user text).
std::wstring OCAsciiLower(std::wstring_view text);
// The text without the white space (in the C library's sense) at its ends.
std::wstring OCTrimSpaces(std::wstring_view text);
bool OCAsciiEqualNoCase(std::wstring_view a, std::wstring_view b);
