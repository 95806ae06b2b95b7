#include "web/site/filetree/gui/WebDirBrowserDlg.h"

#include "commands/CmdTransaction.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/kernel/CRefCount.h"
#include "web/commands/EditWebSiteDirectoryCmd.h"
#include "web/site/filetree/gui/WebFileTreeCtrl.h"
#include "web/site/filetree/gui/WebNewFolderDlg.h"
#include "web/site/files/WebFileName.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/urls/WebUrls.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kNewFolderId = wxID_HIGHEST + 1;

} // namespace

WebDirBrowserDlg::WebDirBrowserDlg(wxWindow* parent, KendrelDoc* document, const std::wstring& caption,
                                   const std::wstring& prompt, WebSiteDirectory* initialFolder)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document)
{
    Build(caption, prompt, initialFolder);
}

WebDirBrowserDlg::WebDirBrowserDlg(wxWindow* parent, KendrelDoc* document, const std::wstring& caption,
                                   const std::wstring& prompt, const std::wstring& currentName,
                                   bool extensionMayChange, const std::wstring& allowedExtensions,
                                   const std::wstring& defaultExtension, std::optional<std::wstring> defaultName,
                                   WebSiteDirectory* initialFolder)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_document(document), m_editsName(true), m_defaultName(std::move(defaultName)), m_name(currentName)
{
    m_rule.emplace(currentName, extensionMayChange, allowedExtensions, defaultExtension);
    Build(caption, prompt, initialFolder);
}

void WebDirBrowserDlg::Build(const std::wstring& caption, const std::wstring& prompt, WebSiteDirectory* initialFolder)
{
    SetTitle(caption.empty() ? std::wstring(L"Site Resource Manager") : caption);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, prompt), 0, wxALL, 8);
    if (m_editsName) {
        auto* names = new wxFlexGridSizer(2, 4, 6);
        names->AddGrowableCol(1);
        if (m_defaultName) {
            m_useDefault = new wxRadioButton(this, wxID_ANY, L"Use default name:", wxDefaultPosition,
                                             wxDefaultSize, wxRB_GROUP);
            m_defaultText = new wxStaticText(this, wxID_ANY, *m_defaultName);
            m_chooseName = new wxRadioButton(this, wxID_ANY, L"Choose name:");
            names->Add(m_useDefault, 0, wxALIGN_CENTER_VERTICAL);
            names->Add(m_defaultText, 0, wxALIGN_CENTER_VERTICAL);
            names->Add(m_chooseName, 0, wxALIGN_CENTER_VERTICAL);
        } else {
            names->Add(new wxStaticText(this, wxID_ANY, L"Name:"), 0, wxALIGN_CENTER_VERTICAL);
        }
        m_nameCtrl = new wxTextCtrl(this, wxID_ANY, m_name);
        names->Add(m_nameCtrl, 1, wxEXPAND);
        sizer->Add(names, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    }
    m_tree = new WebFileTreeCtrl(this, wxID_ANY, m_document, wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    m_tree->SetMinSize(wxSize(320, 240));
    m_tree->CreateImageList();
    m_tree->Fill(true);
    sizer->Add(m_tree, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_newFolder = new wxButton(this, kNewFolderId, L"&New Folder");
    buttons->Add(m_newFolder, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    m_ok = new wxButton(this, wxID_OK, L"OK");
    buttons->Add(m_ok, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, L"Cancel"));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);

    const wxTreeItemId rootRow = m_tree->FindFolderRow(nullptr);
    if (rootRow.IsOk()) {
        m_tree->CollapseAll();
        m_tree->Expand(rootRow);
    }
    if (const wxTreeItemId initial = m_tree->FindFolderRow(initialFolder); initial.IsOk()) {
        m_tree->EnsureVisible(initial);
        m_tree->SelectItem(initial);
    }
    if (!m_editsName) {
        m_tree->SetFocus();
    } else if (!m_defaultName) {
        m_nameCtrl->SetFocus();
    } else if (m_name.empty() || m_name == *m_defaultName) {
        m_useDefault->SetValue(true);
        m_useDefault->SetFocus();
    } else {
        m_chooseName->SetValue(true);
        m_nameCtrl->SetFocus();
    }
    UpdateControls();

    Bind(wxEVT_BUTTON, &WebDirBrowserDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewFolder(); }, kNewFolderId);
    Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) { UpdateControls(); });
    Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        OnOk(ok);
    });
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
}

void WebDirBrowserDlg::SetWarn(std::function<void(const std::wstring&)> warn)
{
    WebFileTreeItem::Ui ui = m_tree->GetUi();
    ui.warn = std::move(warn);
    m_tree->SetUi(std::move(ui));
}

void WebDirBrowserDlg::SetConfirm(std::function<bool(const std::wstring&)> confirm)
{
    WebFileTreeItem::Ui ui = m_tree->GetUi();
    ui.confirm = std::move(confirm);
    m_tree->SetUi(std::move(ui));
}

void WebDirBrowserDlg::UpdateControls()
{
    const WebFileTreeItem* item = m_tree->GetRowItem(m_tree->GetSelection());
    const bool folder = item && item->IsFolder();
    m_ok->Enable(folder);
    m_newFolder->Enable(folder);
    if (m_nameCtrl && m_chooseName)
        m_nameCtrl->Enable(m_chooseName->GetValue());
}

bool WebDirBrowserDlg::CheckInput(std::wstring& problem)
{
    problem.clear();
    const WebFileTreeItem* item = m_tree->GetRowItem(m_tree->GetSelection());
    if (!item || !item->IsFolder()) {
        problem = L"Select a folder within your web site.";
        return false;
    }
    m_folder = item->GetFolder();
    if (!m_editsName)
        return true;
    if (m_defaultName && !m_chooseName->GetValue()) {
        m_name.clear();
        return true;
    }
    std::wstring name = m_nameCtrl->GetValue().ToStdWstring();
    if (name.empty()) {
        problem = OCResString::TextOr(6524, L"You must choose a name for the file");
        return false;
    }
    if (name.find_first_of(GetInvalidFileNameCharacters()) != std::wstring::npos) {
        problem = OCResString::TextOr(6413, L"This filename includes invalid characters");
        return false;
    }
    const auto& confirm = m_tree->GetUi().confirm;
    if (!m_rule->Validate(name, confirm ? FileNameExtensionRule::Confirm(confirm) : FileNameExtensionRule::Confirm()))
        return false;
    m_nameCtrl->ChangeValue(name);
    m_name = name;
    return true;
}

void WebDirBrowserDlg::OnOk(wxCommandEvent&)
{
    std::wstring problem;
    if (!CheckInput(problem)) {
        if (!problem.empty() && m_tree->GetUi().warn)
            m_tree->GetUi().warn(problem);
        return;
    }
    if (ValidateSelection())
        EndModal(wxID_OK);
}

void WebDirBrowserDlg::NewFolder()
{
    const wxTreeItemId parent = m_tree->GetSelection();
    const WebFileTreeItem* item = m_tree->GetRowItem(parent);
    if (!item || !item->IsFolder() || !m_document)
        return;
    WebSiteDirectory* parentFolder = item->GetFolder();
    std::wstring name = m_tree->MakeNewFolderName(parent);
    const WebFileTreeItem::Ui& ui = m_tree->GetUi();
    for (;;) {
        const bool asked = m_askFolderName ? m_askFolderName(name) : [this, &name] {
            WebNewFolderDlg dialog(this, name);
            if (dialog.ShowModal() != wxID_OK)
                return false;
            name = dialog.GetFolderName();
            return true;
        }();
        if (!asked)
            return;
        if (!ConfirmLowerCaseName(m_document->GetSiteSettings().warnAboutUpperCaseFileNames, name, ui.askLowerCase))
            return;
        if (!m_tree->IsNameFree(parent, name)) {
            if (ui.warn)
                ui.warn(OCResString::TextOr(6414, L"An item with that name already exists"));
            continue;
        }
        Kernel::CPtr<EditWebSiteDirectoryCmd> command(new EditWebSiteDirectoryCmd(m_document));
        if (!command->SetAddFolder(parentFolder, name)) {
            // A name no server can hold.
            if (ui.warn)
                ui.warn(OCResString::TextOr(6413, L"This filename includes invalid characters"));
            continue;
        }
        CmdTransaction transaction;
        transaction.Open(m_document);
        transaction.DoDocumentCmd(command);
        transaction.Close();
        break;
    }
    m_tree->SyncFolder(parent, false, true);
    m_tree->Expand(parent);
    if (const wxTreeItemId made = m_tree->FindChildRowByText(parent, name); made.IsOk())
        m_tree->SelectItem(made);
    UpdateControls();
}
