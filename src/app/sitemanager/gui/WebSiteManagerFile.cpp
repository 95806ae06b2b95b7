#include "app/sitemanager/gui/WebSiteManagerFile.h"

#include "commands/CmdTransaction.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "web/commands/EditWebSiteDirectoryCmd.h"
#include "web/export/properties/SiteExportProperties.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/filetree/WebFileTreeItemDir.h"
#include "web/site/filetree/gui/WebDirBrowserDlg.h"
#include "web/site/filetree/gui/WebFileTreeCtrl.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The address of a folder under the site's address, with one slash between.
std::wstring JoinUrl(std::wstring base, const std::wstring& path)
{
    std::wstring tail = path;
    while (!tail.empty() && tail.front() == L'/')
        tail.erase(0, 1);
    if (!base.empty() && base.back() != L'/')
        base += L'/';
    return base + tail;
}

} // namespace

WebSiteManagerFile::WebSiteManagerFile(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebSiteManagerPage(parent, document, std::move(startPages), kTemplate)
{
    m_tree = new WebFileTreeCtrl(this, wxID_ANY, &document);
    m_tree->CreateImageList();
    m_newFolder = new wxButton(this, wxID_ANY, L"&New Folder");
    m_delete = new wxButton(this, wxID_ANY, L"&Delete");
    m_rename = new wxButton(this, wxID_ANY, L"&Rename");
    m_move = new wxButton(this, wxID_ANY, L"&Move");
    m_display = new wxButton(this, wxID_ANY, L"Display");
    m_description = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    m_url = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);

    m_newFolder->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewFolder(m_tree->GetSelection()); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteRow(m_tree->GetSelection()); });
    m_rename->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_tree->GetSelection().IsOk())
            m_tree->EditLabel(m_tree->GetSelection());
    });
    m_move->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveRow(m_tree->GetSelection()); });
    m_display->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowRow(m_tree->GetSelection()); });
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& e) {
        UpdateControls();
        e.Skip();
    });
    m_tree->Bind(wxEVT_TREE_END_LABEL_EDIT, [this](wxTreeEvent& e) {
        e.Skip(); // the tree renames first
        CallAfter([this] { UpdateControls(); });
    });
    m_tree->Bind(wxEVT_TREE_ITEM_MENU, &WebSiteManagerFile::OnContextMenu, this);
    m_tree->Bind(wxEVT_TREE_KEY_DOWN, [this](wxTreeEvent& e) {
        const wxTreeItemId row = m_tree->GetSelection();
        if (e.GetKeyCode() == WXK_DELETE && row.IsOk() && m_tree->CanDeleteRow(row))
            DeleteRow(row);
        else if (e.GetKeyCode() == WXK_F2 && row.IsOk() && m_tree->GetRowItem(row) &&
                 m_tree->GetRowItem(row)->CanRename())
            m_tree->EditLabel(row);
        else
            e.Skip();
    });

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    for (wxButton* button : {m_newFolder, m_delete, m_rename, m_move, m_display})
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_tree, 1, wxEXPAND | wxRIGHT, 6);
    top->Add(buttons, 0);
    auto* info = new wxFlexGridSizer(2, 4, 6);
    info->AddGrowableCol(1);
    info->Add(new wxStaticText(this, wxID_ANY, L"Description:"), 0, wxALIGN_CENTER_VERTICAL);
    info->Add(m_description, 1, wxEXPAND);
    info->Add(new wxStaticText(this, wxID_ANY, L"URL:"), 0, wxALIGN_CENTER_VERTICAL);
    info->Add(m_url, 1, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 1, wxEXPAND);
    sizer->Add(info, 0, wxEXPAND | wxTOP, 6);
    SetSizer(sizer);
}

bool WebSiteManagerFile::OnSetActive()
{
    m_tree->Fill(false);
    const wxTreeItemId root = m_tree->FindFolderRow(nullptr);
    if (root.IsOk()) {
        m_tree->Collapse(root);
        m_tree->Expand(root);
        if (!m_kept)
            m_tree->SelectItem(root);
    }
    RestoreState();
    UpdateControls();
    return WebSiteManagerPage::OnSetActive();
}

bool WebSiteManagerFile::OnKillActive()
{
    KeepState();
    m_tree->DeleteAllItems();
    return WebSiteManagerPage::OnKillActive();
}

WebSiteDirectory* WebSiteManagerFile::FolderOf(const wxTreeItemId& row) const
{
    const WebFileTreeItem* item = row.IsOk() ? m_tree->GetRowItem(row) : nullptr;
    return item && item->IsFolder() ? item->GetFolder() : nullptr;
}

bool WebSiteManagerFile::RunFolderCommand(int kind, const wxTreeItemId& row)
{
    WebSiteDirectory* folder = FolderOf(row);
    if (!folder)
        return false;
    Kernel::CPtr<EditWebSiteDirectoryCmd> command(new EditWebSiteDirectoryCmd(&GetDocument()));
    bool ready = false;
    switch (kind) {
    case EditWebSiteDirectoryCmd::kDelete:
        ready = command->SetDeleteFolder(folder);
        break;
    case EditWebSiteDirectoryCmd::kGenerated:
        ready = command->SetGeneratedFolder(folder);
        break;
    case EditWebSiteDirectoryCmd::kScripts:
        ready = command->SetScriptsFolder(folder);
        break;
    case EditWebSiteDirectoryCmd::kToggleRobots:
        ready = command->SetToggleRobots(folder);
        break;
    default:
        break;
    }
    if (!ready)
        return false;
    CmdTransaction transaction;
    transaction.Open(&GetDocument());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    transaction.Close();
    return true;
}

wxTreeItemId WebSiteManagerFile::NewFolder(const wxTreeItemId& row)
{
    WebSiteDirectory* folder = FolderOf(row);
    if (!folder)
        return {};
    const std::wstring name = m_tree->MakeNewFolderName(row);
    Kernel::CPtr<EditWebSiteDirectoryCmd> command(new EditWebSiteDirectoryCmd(&GetDocument()));
    if (!command->SetAddFolder(folder, name))
        return {};
    CmdTransaction transaction;
    transaction.Open(&GetDocument());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    transaction.Close();
    m_tree->SyncFolder(row, false, true);
    m_tree->Expand(row);
    const wxTreeItemId added = m_tree->FindChildRowByText(row, name);
    if (added.IsOk()) {
        m_tree->SelectItem(added);
        // The user names it at once.
        if (IsShownOnScreen())
            m_tree->EditLabel(added);
    }
    UpdateControls();
    return added;
}

bool WebSiteManagerFile::DeleteRow(const wxTreeItemId& row)
{
    if (!row.IsOk() || !FolderOf(row) || !m_tree->CanDeleteRow(row))
        return false;
    const wxTreeItemId parent = m_tree->GetItemParent(row);
    if (!RunFolderCommand(EditWebSiteDirectoryCmd::kDelete, row))
        return false;
    m_tree->SyncFolder(parent, false, true);
    m_tree->SelectItem(parent);
    UpdateControls();
    return true;
}

bool WebSiteManagerFile::MoveRow(const wxTreeItemId& row)
{
    const WebFileTreeItem* item = row.IsOk() ? m_tree->GetRowItem(row) : nullptr;
    if (!item || !item->CanMove())
        return false;
    WebSiteDirectory* current = FolderOf(m_tree->GetItemParent(row));
    WebSiteDirectory* target = nullptr;
    if (m_chooser) {
        target = m_chooser(current);
    } else {
        WebDirBrowserDlg dialog(this, &GetDocument(), L"File Manager", L"Move the item to this folder:", current);
        if (dialog.ShowModal() == wxID_OK)
            target = dialog.GetFolder();
    }
    if (!target)
        return false;
    const wxTreeItemId targetRow = m_tree->FindFolderRow(target);
    if (!targetRow.IsOk())
        return false;
    const std::wstring text = m_tree->GetItemText(row).ToStdWstring();
    if (!m_tree->MoveRow(row, targetRow))
        return false;
    if (const wxTreeItemId moved = m_tree->FindChildRowByText(m_tree->FindFolderRow(target), text); moved.IsOk())
        m_tree->SelectItem(moved);
    UpdateControls();
    return true;
}

bool WebSiteManagerFile::SetImagesFolder(const wxTreeItemId& row)
{
    return SetRoleFolder(EditWebSiteDirectoryCmd::kGenerated, GetImagesFolder(&GetDocument()), row);
}

bool WebSiteManagerFile::SetScriptsFolder(const wxTreeItemId& row)
{
    return SetRoleFolder(EditWebSiteDirectoryCmd::kScripts, GetScriptsFolder(&GetDocument()), row);
}

bool WebSiteManagerFile::SetRoleFolder(int kind, WebSiteDirectory* before, const wxTreeItemId& row)
{
    if (!RunFolderCommand(kind, row))
        return false;
    // The folder that takes the role and the one that held it change icons.
    m_tree->RefreshRowImages(row);
    if (const wxTreeItemId old = m_tree->FindFolderRow(before); before && old.IsOk())
        m_tree->RefreshRowImages(old);
    UpdateControls();
    return true;
}

bool WebSiteManagerFile::ToggleRobots(const wxTreeItemId& row)
{
    const bool done = RunFolderCommand(EditWebSiteDirectoryCmd::kToggleRobots, row);
    UpdateControls();
    return done;
}

bool WebSiteManagerFile::ShowRow(const wxTreeItemId& row)
{
    const WebFileTreeItem* item = row.IsOk() ? m_tree->GetRowItem(row) : nullptr;
    if (!item)
        return false;
    if (item->GetObject() && showText) {
        showText(item->GetObject(), nullptr, 0, 0);
        return true;
    }
    KendrelDoc& document = GetDocument();
    for (int i = 0; item->GetSpread() && i < document.GetSpreadCount(); ++i)
        if (document.GetSpread(i) == item->GetSpread() && showPage) {
            showPage(i);
            return true;
        }
    for (int i = 0; item->GetSpread() && i < document.GetMasterSpreadCount(); ++i)
        if (document.GetMasterSpread(i) == item->GetSpread() && showMaster) {
            showMaster(i);
            return true;
        }
    return false;
}

wxMenu* WebSiteManagerFile::MakeContextMenu(const wxTreeItemId& row)
{
    const WebFileTreeItem* item = row.IsOk() ? m_tree->GetRowItem(row) : nullptr;
    if (!item)
        return nullptr;
    auto* menu = new wxMenu;
    if (WebSiteDirectory* folder = FolderOf(row)) {
        menu->Append(kNewFolderId, L"&New folder");
        menu->AppendSeparator();
        menu->AppendCheckItem(kImagesFolderId, L"Set as Images folder",
                              L"Write image files generated by Veltora to this folder");
        menu->AppendCheckItem(kScriptsFolderId, L"Set as Scripts folder",
                              L"Write script files generated by Veltora to this folder");
        const bool images = folder == GetImagesFolder(&GetDocument());
        const bool scripts = folder == GetScriptsFolder(&GetDocument());
        menu->Check(kImagesFolderId, images);
        menu->Enable(kImagesFolderId, !images);
        menu->Check(kScriptsFolderId, scripts);
        menu->Enable(kScriptsFolderId, !scripts);
        menu->AppendSeparator();
        menu->AppendCheckItem(kRobotsId, L"Stop Search Engines From Indexing Folder");
        menu->Enable(kRobotsId, SiteExportProperties::Load(GetDocument()).writeRobots);
        menu->Check(kRobotsId, folder->GetAddToRobot());
    }
    const bool folderEntries = menu->GetMenuItemCount() > 0;
    bool separated = !folderEntries;
    const auto add = [&](bool can, int id, const wchar_t* label) {
        if (!can)
            return;
        if (!separated)
            menu->AppendSeparator();
        separated = true;
        menu->Append(id, label);
    };
    add(m_tree->CanDeleteRow(row), kDeleteId, L"&Delete");
    add(item->CanRename(), kRenameId, L"&Rename");
    add(item->CanMove(), kMoveId, L"&Move...");
    if (menu->GetMenuItemCount() == 0) {
        delete menu;
        return nullptr;
    }
    return menu;
}

void WebSiteManagerFile::RunMenuCommand(int id, const wxTreeItemId& row)
{
    switch (id) {
    case kNewFolderId:
        NewFolder(row);
        break;
    case kDeleteId:
        DeleteRow(row);
        break;
    case kRenameId:
        m_tree->EditLabel(row);
        break;
    case kMoveId:
        MoveRow(row);
        break;
    case kImagesFolderId:
        SetImagesFolder(row);
        break;
    case kScriptsFolderId:
        SetScriptsFolder(row);
        break;
    case kRobotsId:
        ToggleRobots(row);
        break;
    default:
        break;
    }
}

void WebSiteManagerFile::OnContextMenu(wxTreeEvent& event)
{
    const wxTreeItemId row = event.GetItem();
    wxMenu* menu = MakeContextMenu(row);
    if (!menu)
        return;
    menu->Bind(wxEVT_MENU, [this, row](wxCommandEvent& e) { RunMenuCommand(e.GetId(), row); });
    m_tree->PopupMenu(menu, event.GetPoint());
    delete menu;
}

void WebSiteManagerFile::UpdateControls()
{
    const wxTreeItemId row = m_tree->GetSelection();
    const WebFileTreeItem* item = row.IsOk() ? m_tree->GetRowItem(row) : nullptr;
    m_newFolder->Enable(item && item->IsFolder());
    m_delete->Enable(item && m_tree->CanDeleteRow(row));
    m_rename->Enable(item && item->CanRename());
    m_move->Enable(item && item->CanMove());
    m_display->Enable(item && (item->GetObject() || item->GetSpread()));
    if (!item) {
        m_description->Clear();
        m_url->Clear();
        return;
    }
    m_description->ChangeValue(item->GetDescription());
    const WebSiteDirectory* folder = item->IsFolder() ? item->GetFolder() : FolderOf(m_tree->GetItemParent(row));
    std::wstring url = JoinUrl(SiteExportProperties::Load(GetDocument()).baseUrl, WebSiteDirectory::GetUrlPath(folder));
    if (!item->IsFolder())
        url += item->GetDisplayText();
    m_url->ChangeValue(url);
}

std::vector<std::wstring> WebSiteManagerFile::PathOf(wxTreeItemId row) const
{
    // From the site's root folder row (the tree may have a hidden root above it).
    std::vector<std::wstring> path;
    const wxTreeItemId top = m_tree->FindFolderRow(nullptr);
    for (; row.IsOk(); row = m_tree->GetItemParent(row)) {
        path.insert(path.begin(), m_tree->GetItemText(row).ToStdWstring());
        if (row == top)
            break;
    }
    return path;
}

void WebSiteManagerFile::ForEachFolderRow(const std::function<void(const wxTreeItemId&, WebSiteDirectory&)>& action)
{
    std::vector<wxTreeItemId> pending{m_tree->FindFolderRow(nullptr)};
    while (!pending.empty()) {
        const wxTreeItemId row = pending.back();
        pending.pop_back();
        if (!row.IsOk())
            continue;
        if (WebSiteDirectory* folder = FolderOf(row))
            action(row, *folder);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(row, cookie); child.IsOk();
             child = m_tree->GetNextChild(row, cookie))
            pending.push_back(child);
    }
}

void WebSiteManagerFile::KeepState()
{
    m_keptOpen.clear();
    ForEachFolderRow([this](const wxTreeItemId& row, WebSiteDirectory& folder) {
        if (m_tree->IsExpanded(row))
            m_keptOpen.insert(&folder);
    });
    m_keptSelection = PathOf(m_tree->GetSelection());
    m_kept = true;
}

void WebSiteManagerFile::RestoreState()
{
    if (!m_kept)
        return;
    ForEachFolderRow([this](const wxTreeItemId& row, WebSiteDirectory& folder) {
        if (!m_tree->ItemHasChildren(row))
            return;
        if (m_keptOpen.count(&folder))
            m_tree->Expand(row);
        else
            m_tree->Collapse(row);
    });
    // The selection by its row texts from the root; as far as they still lead.
    wxTreeItemId row = m_tree->FindFolderRow(nullptr);
    for (size_t i = 1; i < m_keptSelection.size() && row.IsOk(); ++i) {
        const wxTreeItemId child = m_tree->FindChildRowByText(row, m_keptSelection[i]);
        if (!child.IsOk())
            break;
        row = child;
    }
    if (row.IsOk())
        m_tree->SelectItem(row);
    m_kept = false;
    m_keptOpen.clear();
    m_keptSelection.clear();
}
