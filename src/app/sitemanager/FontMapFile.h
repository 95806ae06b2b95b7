#pragma once
// Font map files (".ofm"): a compressed archive holding the map's
// class-property XML, so a user's substitutions can be kept and taken to
// another site.
#include <filesystem>

class OCFontMap;

class FontMapFile {
public:
    static constexpr const wchar_t* kExtension = L"ofm";

    // Replaces the map by the file's; false (the map unchanged) for a
    // missing, empty or unreadable file.
    static bool Load(const std::filesystem::path& file, OCFontMap& map);
    // Creates the folder when needed; false, leaving no partial file, when
    // the file cannot be written.
    static bool Save(const std::filesystem::path& file, const OCFontMap& map);
};
