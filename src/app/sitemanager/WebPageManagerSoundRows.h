#pragma once
// The rows of the Site Manager's Sound tab: each page's background sound,
// whether it loops, whether its file is kept in the site document, and
// where the published copy goes. Edits stay in the rows until Apply writes
// one command per changed page, all in one undo step.
#include "app/sitemanager/SitePageRow.h"
#include "attributes/WebOutputFile.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class KendrelDoc;
class IResourcePrompt;

struct WebPageManagerSoundRow : SitePageRow {
    bool include = false;
    std::filesystem::path soundPath; // empty: none
    bool loop = false;
    bool embed = true;
    WebOutputFile outputFile;
};

class WebPageManagerSoundRows : public SitePageRows<WebPageManagerSoundRow> {
public:
    using Row = WebPageManagerSoundRow;
    enum Column { kPage = 0, kInclude = 1, kFile = 2, kLoop = 3, kEmbed = 4, kExport = 5 };

    // What applying asks: whether a stored output name takes the sound
    // file's extension (false stops applying), and how a file that cannot
    // be read is reported.
    struct Questions {
        std::function<bool(const std::wstring& newName)> renameOutput;
        std::function<void(const std::wstring& message)> tell;
        IResourcePrompt* resources = nullptr; // the zero-length warning
    };

    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    bool IsEnabled(size_t row, int column) const;
    // A sound file switches the row's sound on; an empty path switches it off.
    void SetSoundFile(size_t row, const std::filesystem::path& path);
    void SwitchOff(size_t row) { SetSoundFile(row, {}); }
    bool SetLoop(size_t row, bool on);
    bool SetEmbed(size_t row, bool on);
    // Where the published copy goes: a site folder and a file name (empty:
    // the name follows the sound file).
    bool SetExportLocation(size_t row, const WebSiteDirectoryConnection& folder, const std::wstring& name);
    void SetSoundFileOfTicked(const std::filesystem::path& path);
    void SetLoopOfTicked(bool on);
    void SetEmbedOfTicked(bool on);
    void SetExportFolderOfTicked(const WebSiteDirectoryConnection& folder);

    // "None", or the published path with back slashes.
    std::wstring SoundText(size_t row) const;
    std::wstring ExportText(size_t row) const;

    int Apply(KendrelDoc& document, const Questions& questions);
    // Without questions: an output name that needs another extension stops it.
    int Apply(KendrelDoc& document);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page Sound";
    static constexpr const wchar_t* kRenameQuestion =
        L"The file extension of the web output file must match that of the sound file used.\r\nDo you want to "
        L"change the name of the output file to %s?";
};
