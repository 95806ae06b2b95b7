#pragma once
// The sample sites shipped with the program: they seed the recent files
// after a settings reset, and the start-up wizard recognises them.
#include <filesystem>
#include <string>
#include <vector>

class RecentFileList;

class SampleDocuments {
public:
    // `folder` empty means there are no samples; `extension` without the dot.
    SampleDocuments(std::filesystem::path folder, std::wstring extension);

    std::vector<std::filesystem::path> Find() const;
    bool IsSampleDocument(const std::filesystem::path& fileName) const;
    // Adds the samples so that the list shows them in name order, the first
    // at the top; nothing when there are none. False when there were none.
    bool SeedRecentFiles(RecentFileList& list) const;

private:
    std::filesystem::path m_folder;
    std::wstring m_extension;
};
