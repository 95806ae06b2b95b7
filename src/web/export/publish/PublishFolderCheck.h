#pragma once
// What publishing to a folder must settle with the user before anything is
// written: a usable folder text, what already lies there and would be
// overwritten, and whether every page file can be written. Nothing here
// deletes or changes a file that is already there.
#include <filesystem>
#include <string>
#include <vector>

class KendrelDoc;
struct HTMLExportSettings;

class PublishFolderCheck {
public:
    // `pages`: the page indexes to publish, empty for all of them.
    PublishFolderCheck(KendrelDoc* document, const HTMLExportSettings& settings, std::filesystem::path folder,
                       std::vector<int> pages);

    // "Invalid path..." for a folder text that names no absolute folder or
    // holds one of <>"|*; empty when it can be used.
    static std::wstring FolderTextProblem(const std::wstring& text);
    // Where a site is first offered to be published: "Web" and the
    // document's name in the user's documents folder.
    static std::filesystem::path DefaultFolder(const std::filesystem::path& documentPath);

    // The chosen pages' HTML files and every attached HTML page's file.
    const std::vector<std::filesystem::path>& GetTargetFiles() const { return m_targets; }
    std::vector<std::filesystem::path> ExistingFiles() const;
    // Up to five files one a line; more: the first four and how many more.
    static std::wstring ListText(const std::vector<std::filesystem::path>& files);
    // The question to ask before publishing over what the folder holds;
    // empty when there is nothing to ask (a missing or empty folder).
    // Merging first lists no files.
    std::wstring OverwriteQuestion(bool mergeFirst) const;
    // The files that could not be written: an existing one that is not
    // writable, a new one whose folder cannot be made or written into.
    // Folders are made as needed; no existing file is touched.
    std::vector<std::filesystem::path> UnwritableFiles() const;
    // "Unable to create files:..." for those; empty when there are none.
    static std::wstring UnwritableText(const std::vector<std::filesystem::path>& files);

private:
    std::filesystem::path m_folder;
    std::vector<std::filesystem::path> m_targets;
};
