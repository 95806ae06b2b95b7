#pragma once
// The program's string table: texts by numeric id, read from the UTF-8 files
// "*.txt" of the data folder's strings/ sub-folder. Each line is
//     <id> "<text>"
// with the escapes \" \\ \n \r \t in the text; empty lines and lines starting
// with '#' are ignored. Several files may share the table (one per area keeps
// edits apart); an id defined twice is reported and its first text kept.
//
// The shared table is loaded once, on first use, from OCAppPaths' data
// folder. Lookups are safe from any thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class OCStringTable {
public:
    // Adds the entries of one file's text; each problem (bad line, repeated
    // id) is appended to `problems` as "<source>:<line>: <what>".
    void Parse(std::string_view utf8, std::string_view source, std::vector<std::string>& problems);
    // Adds every "*.txt" file of the folder, in name order.
    void LoadFolder(const std::filesystem::path& folder, std::vector<std::string>& problems);

    const std::wstring* Find(unsigned id) const;
    size_t Size() const { return m_texts.size(); }

    // The shared table of the program.
    static std::shared_ptr<const OCStringTable> Shared();
    // Replaces the shared table with the files of another folder (start-up
    // and tests); the problems found are returned.
    static std::vector<std::string> ReloadShared(const std::filesystem::path& folder);

private:
    std::unordered_map<unsigned, std::wstring> m_texts;
};
