#pragma once
// What the Publish To Disk Folder dialog asks: the folder, and whether every
// page is published or only the chosen ones (links to the others still lead
// to their usual files). Checked before anything is written.
#include <filesystem>
#include <string>
#include <vector>

struct PublishFolderChoice {
    std::filesystem::path folder;
    bool allPages = true;
    // Page indexes, when not all pages.
    std::vector<int> pages;

    // Empty when the choice can be published: a folder is named, it is not
    // a file, it can be made or written into, and with a page list at least
    // one existing page is chosen. Else what to mend.
    std::wstring Validate(int pageCount) const;
    // The pages the export writes: empty for all of them; the chosen pages
    // that exist, in order, each once.
    std::vector<int> PagesToWrite(int pageCount) const;
    // Whether a new file can be made in the folder (made if missing): tried
    // with a temporary file of its own, so no file there is ever touched.
    static bool CanWriteInto(const std::filesystem::path& folder);
};
