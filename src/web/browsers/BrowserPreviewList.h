#pragma once
// The web browsers previews and published sites can be opened in: display
// name and command (a desktop entry's Exec line), found among the installed
// desktop entries on first use and kept in the settings, with the last
// preview command used.
#include "web/export/engine/HTMLExportSettings.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class KendrelDoc;
class OCRegistry;

class BrowserPreviewList {
public:
    static constexpr int kMaxStored = 9;
    // Last-command numbers: a page (or the site) previewed in browser i.
    static constexpr int kPreviewPage = 34521;
    static constexpr int kPreviewSite = 34541;

    struct Entry {
        std::wstring name;
        std::wstring command;
        bool operator==(const Entry&) const = default;
    };

    // The list of the program, built on first use: read from the settings,
    // else detected and saved.
    static BrowserPreviewList& Instance();

    // Where the list is kept and where browsers are looked for; the
    // defaults are the application's settings and the desktop's folders.
    explicit BrowserPreviewList(OCRegistry* registry = nullptr);
    void SetSearchFolders(std::vector<std::filesystem::path> applications, std::vector<std::filesystem::path> mimeapps);

    // At most nine entries, in stored order; false when none (or no settings).
    bool Load();
    void Save();
    // Appends every installed browser, the desktop's default first.
    void Detect();
    // Replaces the list (as the list dialog returns it) and saves it.
    void Replace(std::vector<Entry> entries);

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int GetLastCommand() const { return m_lastCommand; }
    void SetLastCommand(int command) { m_lastCommand = command; }
    // The browser recorded with the last preview; 0 without one.
    int GetLastBrowserIndex() const;

    // Opens the address in browser `index`, or in the desktop's default
    // browser for an index outside the list. The address is handed over as
    // one argument, never through a shell.
    bool Launch(const std::string& address, int index) const;
    // The arguments Launch starts; empty for the default browser.
    std::vector<std::string> GetLaunchArguments(const std::string& address, int index) const;

    bool PreviewPage(int index, KendrelDoc* document, int pageIndex, const HTMLExportSettings& settings);
    bool PreviewSite(int index, KendrelDoc* document, const HTMLExportSettings& settings);
    // Nothing when no preview was recorded.
    bool RepeatLastPreview(KendrelDoc* document, int pageIndex, const HTMLExportSettings& settings);

private:
    OCRegistry* Registry() const;
    bool Preview(int index, KendrelDoc* document, int pageIndex, const HTMLExportSettings& settings);

    std::vector<Entry> m_entries;
    int m_lastCommand = 0;
    OCRegistry* m_registry;
    std::vector<std::filesystem::path> m_applications;
    std::vector<std::filesystem::path> m_mimeapps;
};
