#pragma once
// The program's open dialog: the file list with a preview of the highlighted
// file, made on a worker thread, and for templates the "Open as untitled"
// box. It remembers its folder, type and box in the settings, and moves to
// the user's templates folder and back as the type changes.
#include "app/FileNamePrompt.h"
#include "app/dialogs/FileDialogRules.h"

#include <wx/dialog.h>
#include <wx/filectrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class DocPreviewGetter;
class OCRegistry;
class wxCheckBox;

class wxStaticBitmap;
class wxStaticText;
struct PreviewPixels;

class FileOpenDlg : public wxDialog {
public:
    // `templateOption` offers the "Open as untitled" box for templates.
    FileOpenDlg(wxWindow* parent, const std::vector<FileNameFilter>& filters, bool templateOption, bool multiple,
                OCRegistry* settings);
    ~FileOpenDlg() override;

    std::vector<std::filesystem::path> GetPaths() const;
    bool IsOpenAsUntitled() const;
    // The preview of a file as the dialog shows it: the picture a package
    // keeps as "preview.jpg", else the first page of a PDF; null for
    // anything else, and when `cancelled` says a newer file was highlighted.
    static std::shared_ptr<const PreviewPixels> MakePreview(const std::filesystem::path& path,
                                                            const std::function<bool()>& cancelled = nullptr);
    // What the preview pane shows now ("Loading Preview", "No Preview" or empty with a picture).
    wxString GetPreviewText() const;
    // Highlights a file as a click in the list would.
    void Highlight(const std::filesystem::path& path);

private:
    bool IsTemplateFilter(int index) const;
    void OnPreviewReady();
    void OnTypeChange();
    void OnOk();

    std::vector<FileNameFilter> m_filters;
    OCRegistry* m_settings;
    OpenDialogFolders m_folders;
    wxFileCtrl* m_files = nullptr;
    wxStaticBitmap* m_picture = nullptr;
    wxStaticText* m_previewText = nullptr;
    wxCheckBox* m_untitled = nullptr;
    std::unique_ptr<DocPreviewGetter> m_getter;
};
