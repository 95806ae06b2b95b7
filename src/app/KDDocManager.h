#pragma once
// The application's document manager: the open dialog's file types, and its
// rules for opening a file that may be open already (then its window comes
// forward, and a modified copy may be reloaded from the file).
#include "app/FileNamePrompt.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class KendrelDoc;
class MultiDocTemplate;

class KDDocManager {
public:
    struct Hooks {
        // A design studio is open: nothing opens.
        std::function<bool()> studioActive;
        // Brings the document's window forward.
        std::function<void(KendrelDoc&)> activate;
        // The document's views are told it is about to be reloaded.
        std::function<void(KendrelDoc&)> beforeReload;
        // A new document was opened from a file.
        std::function<void(KendrelDoc&)> opened;
    };

    KDDocManager(MultiDocTemplate& docTemplate, Hooks hooks);

    // The open dialog's file types in order: documents, templates, the old
    // document format when it has a name, and archives in wizard mode.
    static std::vector<FileNameFilter> OpenFilters(bool wizardMode);
    // A path as typed or passed by the desktop: surrounding double quotes
    // removed, made absolute and normal; empty when nothing is left.
    static std::filesystem::path CleanPath(const std::wstring& path);

    // Null when nothing opened (a studio is active, or the file did not open).
    KendrelDoc* OpenDocumentFile(const std::wstring& path);
    // The dialog's "open anew" choice: a file open already opens again.
    void SetOpenAnew(bool on) { m_openAnew = on; }

private:
    MultiDocTemplate& m_template;
    Hooks m_hooks;
    bool m_openAnew = false;
};
