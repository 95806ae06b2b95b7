#pragma once
// What the restart list needs of the open documents: a view of them at the
// end of a session, and a way to open them again at the next start.
#include <filesystem>
#include <string>

class IRestartSession {
public:
    struct Document {
        std::filesystem::path path; // empty for a document never saved
        std::wstring title;
        bool modified = false;
        bool isSiteDocument = false;
        std::filesystem::path assetPackPath;
        bool assetPackModified = false;
    };

    virtual ~IRestartSession() = default;

    // False when there is no document template to ask.
    virtual bool HasTemplate() const = 0;
    virtual size_t GetDocumentCount() const = 0;
    virtual Document Describe(size_t index) const = 0;
    // Writes the document through its normal save to `copy`, leaving its
    // own path and modified state alone.
    virtual bool SaveCopy(size_t index, const std::filesystem::path& copy) = 0;
    // Writes the document's asset pack, every kind marked changed, to `copy`.
    virtual bool SaveAssetPackCopy(size_t index, const std::filesystem::path& copy) = 0;
    // Closes every document as at the end of a session.
    virtual void CloseAll() = 0;

    // Opens a saved document visibly; the open's own messages tell of a failure.
    virtual void OpenDocument(const std::filesystem::path& path) = 0;
    // Opens the copy as the document it was: `path` (which may be empty)
    // becomes its path name, `title` its title, and it is marked modified.
    // An index for the asset calls below, or -1 when nothing opened.
    virtual int OpenCopy(const std::filesystem::path& copy, const std::filesystem::path& path,
                         const std::wstring& title) = 0;
    // The opened document's asset pack goes back to its file.
    virtual void ReattachAssetPack(int opened, const std::filesystem::path& packPath) = 0;
    // The pack saved in `copy` is merged into the opened document's pack,
    // which takes `packPath` and is marked modified.
    virtual void RestoreAssetPack(int opened, const std::filesystem::path& copy,
                                  const std::filesystem::path& packPath) = 0;
};
