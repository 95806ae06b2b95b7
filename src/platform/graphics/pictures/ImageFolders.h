#pragma once
// The folders where a document's missing pictures are looked for by name:
// the program's shipped wizard pictures and the resource-images tree. A
// name from a document is untrusted: only its file-name part is used, and
// a file is found only when it really lies inside the folder searched.

#include <filesystem>
#include <vector>

namespace OrvelGDI {

class ImageFolders {
public:
    // The last part of a name written with '/' or '\' separators; empty
    // when that part names no file ("", ".", "..").
    static std::filesystem::path SafeFileName(const std::filesystem::path& name);
    // True, with `found`, when `folder` holds a regular file of that bare
    // name, and the file (links followed) lies inside the folder.
    static bool FindIn(const std::filesystem::path& folder, const std::filesystem::path& fileName,
                       std::filesystem::path& found);
    // The first of the folders that holds the name's file-name part.
    static bool FindInAny(const std::vector<std::filesystem::path>& folders, const std::filesystem::path& name,
                          std::filesystem::path& found);

    // The absolute folders in the values named "Path..." (any case) of the
    // settings key "Directories\WizardImagesDir" (the user's, then the
    // installation's), in name order, then the shipped data folder's "wizardimages".
    static std::vector<std::filesystem::path> WizardImageFolders();
    // The (absolute) folder named by the setting "ResourceImages" of
    // "Directories" (the user's, else the installation's) and
    // every folder below it (links to folders are not followed). Listed once
    // per root for the rest of the run, with the names of the files each
    // folder held then.
    static std::vector<std::filesystem::path> ResourceImageFolders();
    // The first of those folders, in list order, that held a file of the
    // name's file-name part when it was listed and still holds it.
    static bool FindInResourceImages(const std::filesystem::path& name, std::filesystem::path& found);

    // Folders and files listed below one root at most: a runaway tree is cut short.
    static constexpr size_t kMaxListedFolders = 20000;
    static constexpr size_t kMaxListedFiles = 500000;
};

} // namespace OrvelGDI
