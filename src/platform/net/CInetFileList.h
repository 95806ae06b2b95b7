#pragma once
// The upload list ("VeltoraDb.txt") kept beside a published site: every file
// this program sent, with its size and content checksum, and the name of the
// site document. It tells the next upload what changed and which files on
// the server are its own. Paths are relative, '/'-separated, and never leave
// the site folder: a list naming anything else is refused whole.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

class CInetFileList {
public:
    static constexpr const char* kFileName = "VeltoraDb.txt";

    struct Entry {
        std::uint64_t size = 0;
        // SHA-256 in hexadecimal; empty for a file whose upload began but was
        // not confirmed (it is ours, its content unknown).
        std::string checksum;
    };

    // Reads a list from a local file; false when it cannot be read or is not
    // a valid list (the list is then left empty).
    bool ImportManifest(const std::filesystem::path& path);
    bool Parse(const std::string& text);
    std::string Format() const;

    const std::wstring& GetDocumentName() const { return m_documentName; }
    void SetDocumentName(std::wstring name) { m_documentName = std::move(name); }

    const std::map<std::string, Entry>& GetEntries() const { return m_entries; }
    const Entry* Find(const std::string& path) const;
    // False for a path that could leave the site folder.
    bool Add(const std::string& path, Entry entry);
    void Clear();

    // Size and checksum of a local file; false when it cannot be read.
    static bool Describe(const std::filesystem::path& file, Entry& entry);
    // A relative '/'-separated path inside the site: no empty, "." or ".."
    // segment, no backslash, control character or leading '/'.
    static bool IsSafeRelativePath(const std::string& path);

private:
    std::wstring m_documentName;
    std::map<std::string, Entry> m_entries;
};
