#pragma once
// The recently opened documents, most recent first, kept in the user's
// registry under "Recent File List" as "File1", "File2", ...
#include <filesystem>
#include <vector>

class OCRegistry;

class RecentFileList {
public:
    explicit RecentFileList(int maxCount = 4) : m_maxCount(maxCount < 1 ? 1 : maxCount) {}

    // Moves the path to the front (adding it when new) and trims the list.
    void Add(const std::filesystem::path& path);
    void Remove(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& GetPaths() const { return m_paths; }

    void ReadList(const OCRegistry& registry);
    bool WriteList(OCRegistry& registry) const;

private:
    int m_maxCount;
    std::vector<std::filesystem::path> m_paths;
};
