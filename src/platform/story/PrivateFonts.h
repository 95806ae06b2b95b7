#pragma once
// Fonts a document carries, made available to this process only. The font
// data is untrusted: it is written under a name of our own into a private
// folder, checked to be a font that fontconfig reads, and only then added to
// the process's fonts; nothing is installed for the user or the system.
#include <filesystem>
#include <string>

namespace Story {

// Larger font files are refused (a document cannot make us write gigabytes).
constexpr size_t kMaxPrivateFontBytes = 64u << 20;

// True when the data was installed (or the same data was already).
bool InstallPrivateFont(const std::string& data, const std::filesystem::path& folder);
// A face by its full name or family name, installed or private.
bool IsFontAvailable(const std::wstring& name);

} // namespace Story
