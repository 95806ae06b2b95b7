#include "web/export/publish/gui/HTMLExportFolderDlg.h"

#include "attributes/WebPageProperties.h"
#include "commands/CmdTransaction.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/kernel/CRefCount.h"
#include "web/export/engine/DocumentExportSettings.h"
#include "web/export/publish/PublishFolderCheck.h"
#include "web/export/publish/WebAddressHistory.h"
#include "web/site/edit/WebPublishOptionsCmd.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace fs = std::filesystem;

namespace {

// Remembered for the program's run, never saved.
bool g_lastPublishAll = false;
bool g_lastMergeFirst = true;

const wchar_t* const kTitle = L"Publish To Disk Folder";

} // namespace

void HTMLExportFolderDlg::ForgetRemembered()
{
    g_lastPublishAll = false;
    g_lastMergeFirst = true;
}

HTMLExportFolderDlg::HTMLExportFolderDlg(wxWindow* parent, KendrelDoc& document, int currentPage,
                                         OCRegistry* history)
    : wxDialog(parent, wxID_ANY, kTitle, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document), m_history(history)
{
    const SiteSettings& site = document.GetSiteSettings();
    m_neverPublished = site.lastPublishFolder.empty() && site.lastFtpAccount.empty();

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* merging = new wxStaticBoxSizer(wxVERTICAL, this, L"Database Merging");
    m_merge = new wxCheckBox(merging->GetStaticBox(), wxID_ANY, L"&Merge before publishing");
    m_merge->SetValue(g_lastMergeFirst);
    merging->Add(m_merge, 0, wxALL, 6);
    // No page of the site draws from a data source yet: nothing to merge.
    merging->GetStaticBox()->Enable(m_mergeAvailable);
    m_merge->Enable(m_mergeAvailable);
    column->Add(merging, 0, wxEXPAND | wxALL, 8);

    auto* output = new wxStaticBoxSizer(wxHORIZONTAL, this, L"O&utput Folder");
    m_folder = new wxComboBox(output->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition, wxSize(360, -1));
    const WebAddressHistory folders(m_history, L"LastFolder");
    for (const std::wstring& entry : folders.GetEntries())
        m_folder->Append(entry);
    std::wstring folder = site.lastPublishFolder;
    if (folder.empty() && m_folder->GetCount() > 0)
        folder = m_folder->GetString(0).ToStdWstring();
    if (folder.empty())
        folder = OCFromPath(PublishFolderCheck::DefaultFolder(document.GetPathName()));
    m_folder->SetValue(folder);
    auto* browse = new wxButton(output->GetStaticBox(), wxID_ANY, L"Choose &Folder...");
    output->Add(m_folder, 1, wxEXPAND | wxALL, 6);
    output->Add(browse, 0, wxALL, 6);
    column->Add(output, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* range = new wxStaticBoxSizer(wxVERTICAL, this, L"Page Range");
    m_all = new wxCheckBox(range->GetStaticBox(), wxID_ANY, L"&Publish All Pages");
    m_all->SetValue(m_neverPublished || g_lastPublishAll);
    wxArrayString names;
    for (int s = 0; s < document.GetSpreadCount(); ++s) {
        const std::wstring& name = document.GetSpread(s)->GetWebPageProperties().GetEffectiveName();
        names.Add(name.empty() ? wxString(L"Page " + std::to_wstring(s + 1)) : wxString(name));
    }
    m_pages = new wxCheckListBox(range->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(-1, 160), names);
    if (currentPage >= 0 && currentPage < static_cast<int>(m_pages->GetCount()))
        m_pages->Check(static_cast<unsigned>(currentPage));
    range->Add(m_all, 0, wxALL, 6);
    range->Add(m_pages, 1, wxEXPAND | wxALL, 6);
    column->Add(range, 1, wxEXPAND | wxALL, 8);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);
    UpdateControls();

    m_ask.warn = [this](const std::wstring& text) { wxMessageBox(text, kTitle, wxOK | wxICON_WARNING, this); };
    m_ask.question = [this](const std::wstring& text) {
        return wxMessageBox(text, kTitle, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) == wxYES;
    };
    browse->Bind(wxEVT_BUTTON, &HTMLExportFolderDlg::OnBrowse, this);
    m_all->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); });
    Bind(wxEVT_BUTTON, &HTMLExportFolderDlg::OnOk, this, wxID_OK);
}

void HTMLExportFolderDlg::UpdateControls()
{
    m_pages->Enable(!m_all->GetValue());
}

PublishFolderChoice HTMLExportFolderDlg::GetChoice() const
{
    PublishFolderChoice choice;
    choice.folder = OCToPath(m_folder->GetValue().ToStdWstring());
    choice.allPages = m_all->GetValue();
    for (unsigned i = 0; i < m_pages->GetCount(); ++i)
        if (m_pages->IsChecked(i))
            choice.pages.push_back(static_cast<int>(i));
    return choice;
}

bool HTMLExportFolderDlg::GetMergeFirst() const
{
    return m_mergeAvailable && m_merge->GetValue();
}

bool HTMLExportFolderDlg::CheckAndConfirm()
{
    const PublishFolderChoice choice = GetChoice();
    const int pageCount = static_cast<int>(m_pages->GetCount());
    if (!choice.allPages && choice.PagesToWrite(pageCount).empty()) {
        m_ask.warn(OCResString::TextOr(4202, L"There are no pages selected for publishing.\nPlease select at least "
                                             L"one page for publishing."));
        return false;
    }
    const std::wstring text = m_folder->GetValue().ToStdWstring();
    if (const std::wstring problem = PublishFolderCheck::FolderTextProblem(text); !problem.empty()) {
        m_ask.warn(problem);
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(choice.folder, ec)) {
        if (fs::exists(choice.folder, ec)) {
            m_ask.warn(OCResString::TextOr(3720, L"Invalid path.\nPlease choose a valid path."));
            return false;
        }
        std::wstring question =
            OCResString::TextOr(2058, L"Directory '%s' does not exist.\nWould you like to create this folder?");
        question.replace(question.find(L"%s"), 2, text);
        if (!m_ask.question(question))
            return false;
        fs::create_directories(choice.folder, ec);
    }
    WebAddressHistory(m_history, L"LastFolder").Add(text);

    const PublishFolderCheck check(&m_document, MakeDocumentExportSettings(m_document), choice.folder,
                                   choice.PagesToWrite(pageCount));
    if (const std::wstring question = check.OverwriteQuestion(GetMergeFirst());
        !question.empty() && !m_ask.question(question))
        return false;
    if (GetMergeFirst())
        return true;
    if (const std::wstring failed = PublishFolderCheck::UnwritableText(check.UnwritableFiles()); !failed.empty()) {
        m_ask.warn(failed);
        return false;
    }
    return true;
}

void HTMLExportFolderDlg::Commit()
{
    const std::wstring folder = m_folder->GetValue().ToStdWstring();
    if (folder != m_document.GetSiteSettings().lastPublishFolder) {
        Kernel::CPtr<WebPublishOptionsCmd> command(new WebPublishOptionsCmd(&m_document));
        command->SetLastPublishFolder(folder);
        CmdTransaction transaction;
        transaction.Open(&m_document);
        transaction.DoDocumentCmd(command);
        transaction.Close();
    }
    g_lastPublishAll = m_neverPublished ? false : m_all->GetValue();
    if (m_mergeAvailable)
        g_lastMergeFirst = m_merge->GetValue();
}

void HTMLExportFolderDlg::OnBrowse(wxCommandEvent&)
{
    wxDirDialog dialog(this, L"Please choose an output folder.", m_folder->GetValue(),
                       wxDD_DEFAULT_STYLE | wxDD_NEW_DIR_BUTTON);
    if (dialog.ShowModal() == wxID_OK && !dialog.GetPath().empty())
        m_folder->SetValue(dialog.GetPath());
}

void HTMLExportFolderDlg::OnOk(wxCommandEvent&)
{
    if (!CheckAndConfirm())
        return;
    Commit();
    EndModal(wxID_OK);
}
