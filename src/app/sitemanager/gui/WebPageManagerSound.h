#pragma once
// The Site Manager's "Sound" tab: each page's background sound, whether it
// loops and is kept in the site document, and where its copy is published.
// Ticking "Include Sound" asks for the file (once for all the ticked rows
// when done from the footer).
#include "app/sitemanager/WebPageManagerSoundRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

#include <filesystem>
#include <functional>

class WebPageManagerSound : public WebPageManagerRowsPage<WebPageManagerSoundRows> {
public:
    enum { kPageCol, kIncludeCol, kFileCol, kLoopCol, kEmbedCol, kExportCol, kColumns };
    static constexpr int kTemplate = 10759;

    WebPageManagerSound(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    // How the sound file is chosen (a file dialog unless set); false when
    // cancelled. `path` holds the file to start from.
    void SetFileChooser(std::function<bool(std::filesystem::path&)> chooser) { m_chooser = std::move(chooser); }
    // How the published place is chosen (the site-folder browser unless
    // set): the folder's saved path and, for one row, the file name (empty
    // for the default); false when cancelled. `name` is null for a folder only.
    using LocationChooser = std::function<bool(std::wstring& folder, std::wstring* name)>;
    void SetLocationChooser(LocationChooser chooser) { m_locationChooser = std::move(chooser); }
    void ChooseExportLocation(int row);
    void FooterExportFolder();
    void FooterInclude(bool on);
    void FooterLoop(bool on);
    void FooterEmbed(bool on);

    static const wchar_t kFilter[];

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;
    void ApplyChanges() override;

private:
    bool ChooseFile(std::filesystem::path& path);
    bool ChooseLocation(const WebPageManagerSoundRow* row, std::wstring& folder, std::wstring* name);

    std::function<bool(std::filesystem::path&)> m_chooser;
    LocationChooser m_locationChooser;
};
