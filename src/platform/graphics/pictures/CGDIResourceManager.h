#pragma once
// What the document's resource manager offers the resources: the table they
// belong to, and the questions that only the program can answer (a missing
// linked file).

#include <filesystem>
#include <string>

namespace OrvelGDI {

class DocResource;

class CGDIResourceManager {
public:
    virtual ~CGDIResourceManager() = default;

    virtual bool AddResource(DocResource* resource) = 0;
    virtual bool RemoveResource(DocResource* resource) = 0;
    // A yes/no question about a missing linked file.
    virtual bool Confirm(const std::wstring& message) = 0;
    // Looks for the file name in the program's picture folders.
    virtual bool LocateInResourceImageFolders(const std::filesystem::path& fileName, std::filesystem::path& found) = 0;
    // Asks the user for a replacement of a missing file; false when cancelled.
    virtual bool BrowseForMissingFile(const std::filesystem::path& fileName, std::filesystem::path& chosen) = 0;

    // The folder the user last chose a picture in, for the next file dialog
    // (the whole program shares it).
    static std::filesystem::path GetLastPath();
    static void SetLastPath(const std::filesystem::path& folder);
};

} // namespace OrvelGDI
