#include "app/sitemanager/gui/WebPageManagerSound.h"

#include "document/core/KendrelDoc.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "web/site/filetree/gui/WebDirBrowserDlg.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebFileName.h"
#include "web/site/files/WebSiteDirectory.h"

#include <wx/button.h>

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const wchar_t WebPageManagerSound::kFilter[] =
    L"Wav Sound Files (*.wav;*.wave)|*.wav;*.wave|Aiff Sound Files (*.aif;*.aiff;*.aifc)|*.aif;*.aiff;*.aifc|"
    L"AU Sound Files (*.au)|*.au|MIDI Files (*.mid)|*.mid|MP3 Sound Files (*.mp3)|*.mp3|Windows Media Files "
    L"(*.wma)|*.wma|All Supported Formats|*.wav;*.wave;*.aif;*.aiff;*.aifc;*.au;*.mid;*.mp3|All Files (*.*)|*";

namespace {

constexpr const wchar_t* kSection = L"Import/Export Options";

} // namespace

WebPageManagerSound::WebPageManagerSound(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    const struct {
        const wchar_t* label;
        void (WebPageManagerSound::*apply)(bool);
    } boxes[] = {{L"Use Sound File", &WebPageManagerSound::FooterInclude},
                 {L"Loop Sound", &WebPageManagerSound::FooterLoop},
                 {L"Embed File", &WebPageManagerSound::FooterEmbed}};
    for (const auto& box : boxes) {
        auto* check = new wxCheckBox(this, wxID_ANY, box.label);
        check->Bind(wxEVT_CHECKBOX, [this, check, apply = box.apply](wxCommandEvent&) { (this->*apply)(check->GetValue()); });
        footer->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    }
    auto* folder = new wxButton(this, wxID_ANY, L"Export folder...");
    folder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FooterExportFolder(); });
    footer->Add(folder, 0, wxALIGN_CENTER_VERTICAL);
    BindChooser(kExportCol, [this](int row) { ChooseExportLocation(row); });
}

bool WebPageManagerSound::ChooseLocation(const WebPageManagerSoundRow* row, std::wstring& folder, std::wstring* name)
{
    if (m_locationChooser)
        return m_locationChooser(folder, name);
    KendrelDoc& document = GetDocument();
    WebSiteDirectory* initial = row ? GetDirectory(&document, row->outputFile) : nullptr;
    const wchar_t* caption = L"Web Page Properties";
    std::unique_ptr<WebDirBrowserDlg> dialog;
    if (row) {
        const SiteSettings& site = document.GetSiteSettings();
        const WebFileNameFlags flags{site.removeSymbolsFromResFileNames, site.removeSpacesFromResFileNames,
                                     site.makeResFileNamesLowerCase};
        const std::wstring sound = OCFromPath(row->soundPath);
        const std::wstring extension = OCFromPath(row->soundPath.extension());
        dialog = std::make_unique<WebDirBrowserDlg>(this, &document, caption,
                                                    L"Choose the website name and path of the sound file:",
                                                    row->outputFile.GetFileName(), false, extension, extension,
                                                    MakeWebFileName(flags, sound), initial);
    } else {
        dialog = std::make_unique<WebDirBrowserDlg>(this, &document, caption,
                                                    L"Choose the path for these sound files", initial);
    }
    if (dialog->ShowModal() != wxID_OK)
        return false;
    folder = WebSiteDirectory::GetUrlPath(dialog->GetFolder());
    if (name)
        *name = dialog->GetFileName();
    return true;
}

void WebPageManagerSound::ChooseExportLocation(int row)
{
    const auto index = static_cast<size_t>(row);
    if (!m_rows.IsEnabled(index, WebPageManagerSoundRows::kExport))
        return;
    std::wstring folder, name;
    if (!ChooseLocation(&Row(row), folder, &name))
        return;
    WebSiteDirectoryConnection where;
    where.SetSavedPath(folder);
    m_rows.SetExportLocation(index, where, name);
    FillRow(row);
}

void WebPageManagerSound::FooterExportFolder()
{
    std::wstring folder;
    if (!ChooseLocation(nullptr, folder, nullptr))
        return;
    WebSiteDirectoryConnection where;
    where.SetSavedPath(folder);
    m_rows.SetExportFolderOfTicked(where);
    ShowAllRows();
}

void WebPageManagerSound::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kIncludeCol, L"Include Sound", 110);
    AddColumn(kFileCol, L"Sound File", 140);
    AddColumn(kLoopCol, L"Loop Sound", 100);
    AddColumn(kEmbedCol, L"Embed Sound", 110);
    AddColumn(kExportCol, L"Export Options", 140);
    for (int column : {kIncludeCol, kLoopCol, kEmbedCol})
        SetColumnKind(column, new wxGridCellBoolEditor, new wxGridCellBoolRenderer);
    SetColumnKind(kFileCol, nullptr, nullptr);
    SetColumnKind(kExportCol, nullptr, nullptr);
}

void WebPageManagerSound::FillRow(int row)
{
    const auto index = static_cast<size_t>(row);
    const auto& r = Row(row);
    SetCell(row, kIncludeCol, r.include ? L"1" : L"");
    SetCell(row, kFileCol, m_rows.SoundText(index), r.include);
    SetCell(row, kLoopCol, r.loop ? L"1" : L"", r.include);
    SetCell(row, kEmbedCol, r.embed ? L"1" : L"", r.include);
    SetCell(row, kExportCol, m_rows.ExportText(index), r.include);
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerSound::ChooseFile(std::filesystem::path& path)
{
    if (m_chooser)
        return m_chooser(path);
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    std::wstring folder = OCFromPath(path.parent_path());
    if (folder.empty() && settings)
        folder = settings->GetString(kSection, L"SoundImportDir");
    wxFileDialog dialog(this, L"Choose Sound File", folder, OCFromPath(path.filename()), kFilter,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.SetFilterIndex(6); // all supported formats
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = OCToPath(dialog.GetPath().ToStdWstring());
    if (settings)
        settings->Set(kSection, L"SoundImportDir", OCFromPath(path.parent_path()));
    return true;
}

bool WebPageManagerSound::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    const bool on = text == L"1";
    switch (column) {
    case kIncludeCol: {
        if (!on) {
            m_rows.SwitchOff(index);
            return true;
        }
        std::filesystem::path path = Row(row).soundPath;
        if (!ChooseFile(path))
            return false; // cancelled: the row stays without sound
        m_rows.SetSoundFile(index, path);
        return true;
    }
    case kLoopCol:
        return m_rows.SetLoop(index, on);
    case kEmbedCol:
        return m_rows.SetEmbed(index, on);
    default:
        return false;
    }
}

void WebPageManagerSound::FooterInclude(bool on)
{
    if (!on) {
        m_rows.SetSoundFileOfTicked({});
    } else {
        // One file asked for, given to every ticked row.
        std::filesystem::path path;
        if (ChooseFile(path))
            m_rows.SetSoundFileOfTicked(path);
    }
    ShowAllRows();
}

void WebPageManagerSound::FooterLoop(bool on)
{
    m_rows.SetLoopOfTicked(on);
    ShowAllRows();
}

void WebPageManagerSound::FooterEmbed(bool on)
{
    m_rows.SetEmbedOfTicked(on);
    ShowAllRows();
}

void WebPageManagerSound::ApplyChanges()
{
    WebPageManagerSoundRows::Questions questions;
    questions.renameOutput = [this](const std::wstring& name) {
        return wxMessageBox(OCFormatString(WebPageManagerSoundRows::kRenameQuestion, name), L"Site Manager",
                            wxOK | wxCANCEL | wxICON_QUESTION, this) == wxOK;
    };
    questions.tell = [this](const std::wstring& message) {
        wxMessageBox(message, L"Site Manager", wxOK | wxICON_WARNING, this);
    };
    m_rows.Apply(GetDocument(), questions);
}
