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

    std::function<bool(std::filesystem::path&)> m_chooser;
};
