#pragma once
// The program's list of text formats that can be inserted into a story:
// the four the engine reads itself (the word processor's story files, plain
// text, Rich Text Format and Word 2007 documents), which format was used
// last, and the file-dialog filter that offers them. Formats are named by
// GUID strings; the native-import marker says the engine reads the format
// itself. No converter filters are registered on this system.

#include <filesystem>
#include <string>
#include <vector>

class TextFilterManager {
public:
    static const wchar_t kNativeImport[];
    struct Format {
        std::wstring id;
        std::wstring name;
        std::wstring extension;  // without the dot
    };
    // Results of ConvertFile.
    enum Result { kConverted = 0, kNoFilter = 1 };

    static TextFilterManager& Get();
    TextFilterManager();

    const std::vector<Format>& GetFormats() const { return m_formats; }
    // Empty for an index out of range.
    std::wstring GetFormatGuid(int index) const;
    // The number of formats when the current one is none of them.
    int GetCurrentFormatIndex() const;
    // Stores the format used last and saves the settings.
    void SetCurrentFormat(const std::wstring& id);
    const std::wstring& GetCurrentFormat() const { return m_current; }
    // By the path's extension, without regard to case; an empty id when none.
    Format FindFormatByExtension(const std::filesystem::path& path) const;
    // "name (*.ext)|*.ext|...|All Text Files|*.a;*.b|All Files|*.*||".
    std::wstring BuildFileFilter() const;
    // The format a file of the format is read as: itself for the engine's own.
    std::wstring GetOutputType(const std::wstring& id) const;
    // Formats the engine reads need no conversion: kNoFilter for them, as for unknown ones.
    int ConvertFile(const std::filesystem::path& output, const std::filesystem::path& source, const std::wstring& id) const;

    // "TextFilters": each format's choice under its id, and "CurrentFormat".
    void LoadSettings();
    void SaveSettings() const;

private:
    std::vector<Format> m_formats;
    std::vector<std::wstring> m_choices;
    std::wstring m_current;
};
