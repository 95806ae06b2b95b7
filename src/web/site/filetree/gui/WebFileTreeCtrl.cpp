#include "web/site/filetree/gui/WebFileTreeCtrl.h"

#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "web/site/edit/WebEditCommand.h"
#include "web/site/filetree/WebFileRowOrder.h"
#include "web/site/filetree/WebFileTreeItemDir.h"
#include "web/site/filetree/WebFileTreeItemSpread.h"
#include "web/site/files/FileNameExtensionRule.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebFileName.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/walk/WebFileVisitor.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cwctype>
#include <vector>

namespace {

// The row's item, owned by the row.
class RowData : public wxTreeItemData {
public:
    explicit RowData(std::unique_ptr<WebFileTreeItem> item) : m_item(std::move(item)) {}
    WebFileTreeItem* Get() const { return m_item.get(); }

private:
    std::unique_ptr<WebFileTreeItem> m_item;
};

// Every file the walk (or one edit command) reports, with the folder whose
// row it goes under: its output file's folder, the folder a picture's
// settings name, or the images folder where the export places a picture
// itself.
class TreeFileReports : public WebFileVisitor {
public:
    struct Report {
        WebSiteDirectory* folder;
        std::unique_ptr<WebFileTreeItem> item;
    };

    using WebFileVisitor::WebFileVisitor;

    void AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item) override
    {
        if (item)
            reports.push_back({GetDirectory(GetDocument(), file), std::move(item)});
    }
    void AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem> item) override
    {
        if (!item)
            return;
        WebSiteDirectory* folder = settings && settings->webPictureOption == WebExportInfo::kUserName
                                       ? GetDirectory(GetDocument(), settings->GetOutputFile())
                                       : GetImagesFolder(GetDocument());
        reports.push_back({folder, std::move(item)});
    }

    std::vector<Report> reports;
};

std::wstring Trimmed(const std::wstring& text)
{
    size_t from = 0, to = text.size();
    while (from < to && std::iswspace(static_cast<wint_t>(text[from])))
        ++from;
    while (to > from && std::iswspace(static_cast<wint_t>(text[to - 1])))
        --to;
    return text.substr(from, to - from);
}

std::wstring LowerExtension(const std::wstring& name)
{
    const size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : OCAsciiLower(name.substr(dot + 1));
}

wxString Caption()
{
    return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
}

WebFileTreeItem::Ui MessageBoxUi(wxWindow* parent)
{
    WebFileTreeItem::Ui ui;
    ui.warn = [parent](const std::wstring& text) { wxMessageBox(text, Caption(), wxOK | wxICON_WARNING, parent); };
    ui.confirm = [parent](const std::wstring& text) -> bool {
        return wxMessageBox(text, Caption(), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
    };
    ui.askLowerCase = [parent](const std::wstring& text) -> int {
        const int answer = wxMessageBox(text, Caption(), wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
        return answer == wxYES ? 1 : answer == wxNO ? 0 : -1;
    };
    return ui;
}

} // namespace

WebFileTreeCtrl::WebFileTreeCtrl(wxWindow* parent, wxWindowID id, KendrelDoc* document, long style)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize, style), m_document(document),
      m_ui(MessageBoxUi(this))
{
    Bind(wxEVT_TREE_END_LABEL_EDIT, &WebFileTreeCtrl::OnEndLabelEdit, this);
}

WebFileTreeCtrl::~WebFileTreeCtrl()
{
    // The rows' data go with the rows; nothing may still point into them.
    DeleteAllItems();
}

void WebFileTreeCtrl::CreateImageList()
{
    // Index: what the item kinds ask for (GetImages).
    const wxArtID art[] = {wxART_NORMAL_FILE, wxART_FOLDER,   wxART_NORMAL_FILE, wxART_REPORT_VIEW, wxART_GO_HOME,
                           wxART_FOLDER,      wxART_FOLDER,   wxART_GO_FORWARD,  wxART_REDO,        wxART_FOLDER,
                           wxART_LIST_VIEW,   wxART_HELP_PAGE, wxART_NORMAL_FILE};
    auto* images = new wxImageList(16, 16, true, static_cast<int>(std::size(art)));
    for (const wxArtID& id : art) {
        wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(16, 16));
        if (!bitmap.IsOk() || bitmap.GetWidth() != 16 || bitmap.GetHeight() != 16) {
            wxImage blank(16, 16);
            blank.SetRGB(wxRect(0, 0, 16, 16), 255, 255, 255);
            bitmap = wxBitmap(blank);
        }
        images->Add(bitmap);
    }
    AssignImageList(images);
}

void WebFileTreeCtrl::Fill(bool foldersOnly)
{
    DeleteAllItems();
    m_foldersOnly = foldersOnly;
    WebSiteDirectory* root = GetSiteRootFolder(m_document);
    if (!root)
        return;
    const wxTreeItemId top = AddRoot(wxString());
    AddFolderRow(root, top);
    if (!foldersOnly) {
        TreeFileReports walk(m_document);
        walk.Run();
        for (auto& report : walk.reports)
            AddFileRow(report.folder, std::move(report.item));
    }
    SortAll(GetRootItem());
}

WebFileTreeItem* WebFileTreeCtrl::GetRowItem(const wxTreeItemId& row) const
{
    if (!row.IsOk())
        return nullptr;
    auto* data = dynamic_cast<RowData*>(GetItemData(row));
    return data ? data->Get() : nullptr;
}

wxTreeItemId WebFileTreeCtrl::InsertItem(const wxTreeItemId& parent, std::unique_ptr<WebFileTreeItem> item)
{
    if (!item || !parent.IsOk())
        return {};
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
        if (const WebFileTreeItem* other = GetRowItem(child); other && other->IsSame(*item))
            return {};
    int image = 0, selected = 0;
    item->GetImages(image, selected);
    const wxString text = item->GetDisplayText();
    const wxTreeItemId row = AppendItem(parent, text, image, selected, new RowData(std::move(item)));
    return row;
}

wxTreeItemId WebFileTreeCtrl::AddFolderRow(WebSiteDirectory* folder, const wxTreeItemId& parent)
{
    const wxTreeItemId row = InsertItem(parent, std::make_unique<WebFileTreeItemDir>(m_document, folder));
    if (!row.IsOk())
        return row;
    SyncFolder(row, true, true);
    if (parent == GetRootItem())
        Expand(row);
    return row;
}

void WebFileTreeCtrl::SyncFolder(const wxTreeItemId& row, bool recursive, bool sort)
{
    const WebFileTreeItem* item = GetRowItem(row);
    WebSiteDirectory* folder = item && item->IsFolder() ? item->GetFolder() : nullptr;
    if (!folder)
        return;
    std::vector<wxTreeItemId> gone;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(row, cookie); child.IsOk(); child = GetNextChild(row, cookie)) {
        const WebFileTreeItem* childItem = GetRowItem(child);
        if (!childItem || !childItem->IsFolder())
            continue;
        if (childItem->GetFolder()->GetParentDirectory() != folder)
            gone.push_back(child);
        else if (recursive)
            SyncFolder(child, recursive, sort);
    }
    for (const wxTreeItemId& child : gone)
        Delete(child);
    for (Tree* t = folder->GetFirstChild(); t; t = t->GetNextSibling()) {
        auto* sub = dynamic_cast<WebSiteDirectory*>(t);
        if (sub && !FindFolderRow(sub, row).IsOk())
            AddFolderRow(sub, row);
    }
    // Names shown may have changed (a rename, an undo).
    SetItemText(row, item->GetDisplayText());
    if (sort)
        SortChildren(row);
}

wxTreeItemId WebFileTreeCtrl::FindFolderRow(const WebSiteDirectory* folder, wxTreeItemId start) const
{
    if (!start.IsOk() || start == GetRootItem()) {
        if (!GetRootItem().IsOk())
            return {};
        wxTreeItemIdValue cookie;
        start = GetFirstChild(GetRootItem(), cookie);
    }
    if (!folder || !start.IsOk())
        return start;
    const WebFileTreeItem* item = GetRowItem(start);
    if (item && item->IsFolder() && item->GetFolder() == folder)
        return start;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(start, cookie); child.IsOk(); child = GetNextChild(start, cookie)) {
        const WebFileTreeItem* childItem = GetRowItem(child);
        if (!childItem || !childItem->IsFolder())
            continue;
        if (const wxTreeItemId found = FindFolderRow(folder, child); found.IsOk())
            return found;
    }
    return {};
}

wxTreeItemId WebFileTreeCtrl::AddFileRow(WebSiteDirectory* folder, std::unique_ptr<WebFileTreeItem> item)
{
    wxTreeItemId parent = FindFolderRow(folder);
    if (!parent.IsOk())
        parent = FindFolderRow(nullptr);
    return InsertItem(parent, std::move(item));
}

wxTreeItemId WebFileTreeCtrl::FindFileRow(const WebFileTreeItem& item) const
{
    if (!GetRootItem().IsOk())
        return {};
    std::vector<wxTreeItemId> pending{GetRootItem()};
    while (!pending.empty()) {
        const wxTreeItemId row = pending.back();
        pending.pop_back();
        if (const WebFileTreeItem* mine = GetRowItem(row); mine && !mine->IsFolder() && mine->IsSame(item))
            return row;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = GetFirstChild(row, cookie); child.IsOk(); child = GetNextChild(row, cookie))
            pending.push_back(child);
    }
    return {};
}

wxTreeItemId WebFileTreeCtrl::FindChildRowByText(const wxTreeItemId& parent, const std::wstring& text) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
        if (OCAsciiEqualNoCase(GetItemText(child).ToStdWstring(), text))
            return child;
    return {};
}

bool WebFileTreeCtrl::IsNameFree(const wxTreeItemId& parent, const std::wstring& name) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(parent, cookie); child.IsOk(); child = GetNextChild(parent, cookie))
        if (const WebFileTreeItem* item = GetRowItem(child); item && OCAsciiEqualNoCase(item->GetDisplayText(), name))
            return false;
    return true;
}

std::wstring WebFileTreeCtrl::MakeNewFolderName(const wxTreeItemId& parent) const
{
    return ::MakeNewFolderName([this, &parent](const std::wstring& name) { return IsNameFree(parent, name); });
}

bool WebFileTreeCtrl::FolderHasContent(const wxTreeItemId& row) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(row, cookie); child.IsOk(); child = GetNextChild(row, cookie)) {
        const WebFileTreeItem* item = GetRowItem(child);
        if (!item || !item->IsFolder())
            return true;
        const auto* dir = dynamic_cast<const WebFileTreeItemDir*>(item);
        if (dir && (dir->IsRoot() || dir->IsImagesFolder() || dir->IsScriptsFolder()))
            return true;
        if (FolderHasContent(child))
            return true;
    }
    return false;
}

bool WebFileTreeCtrl::CanDeleteRow(const wxTreeItemId& row) const
{
    const WebFileTreeItem* item = GetRowItem(row);
    return item && item->CanDelete() && !(item->IsFolder() && FolderHasContent(row));
}

void WebFileTreeCtrl::SortAll(const wxTreeItemId& row)
{
    if (!row.IsOk())
        return;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(row, cookie); child.IsOk(); child = GetNextChild(row, cookie))
        SortAll(child);
    SortChildren(row);
}

void WebFileTreeCtrl::RefreshRowImages(const wxTreeItemId& row)
{
    if (const WebFileTreeItem* item = GetRowItem(row)) {
        int image = 0, selected = 0;
        item->GetImages(image, selected);
        SetItemImage(row, image);
        SetItemImage(row, selected, wxTreeItemIcon_Selected);
    }
}

int WebFileTreeCtrl::OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b)
{
    const WebFileTreeItem* first = GetRowItem(a);
    const WebFileTreeItem* second = GetRowItem(b);
    if (!first || !second)
        return wxTreeCtrl::OnCompareItems(a, b);
    return CompareFileTreeItems(*first, *second);
}

bool WebFileTreeCtrl::RenameRow(const wxTreeItemId& row, const std::wstring& typed)
{
    WebFileTreeItem* item = GetRowItem(row);
    if (!item)
        return false;
    m_retype.clear();
    const std::wstring old = item->GetDisplayText();
    std::wstring name = Trimmed(typed);
    auto restore = [this, &row, &old] {
        SetItemText(row, old);
        return false;
    };
    if (name.empty() || !item->CanRename())
        return restore();
    if (name.find_first_of(GetInvalidFileNameCharacters()) != std::wstring::npos) {
        if (m_ui.warn)
            m_ui.warn(OCResString::TextOr(6413, L"This filename includes invalid characters"));
        return restore();
    }
    std::wstring allowed, extension;
    item->GetExtensionRules(allowed, extension);
    if (!allowed.empty() || !item->CanChangeExtension()) {
        const FileNameExtensionRule rule(old, item->CanChangeExtension(), allowed, extension);
        const FileNameExtensionRule::Confirm ask = m_ui.confirm ? FileNameExtensionRule::Confirm(m_ui.confirm)
                                                                : FileNameExtensionRule::Confirm();
        if (!rule.Validate(name, ask)) {
            m_retype = typed;
            return restore();
        }
    }
    if (name != old) {
        if (LowerExtension(old) == L"class" && m_ui.confirm) {
            std::wstring question = OCResString::TextOr(
                6211, L"%s\r\nThis file appears to be a Java Applet Class file.\r\nRenaming these files may stop Java "
                      L"applets from working.\r\nAre you sure you want to change this file's name?");
            if (const size_t at = question.find(L"%s"); at != std::wstring::npos)
                question.replace(at, 2, old);
            if (!m_ui.confirm(question))
                return restore();
        }
        const wxTreeItemId parent = GetItemParent(row);
        const auto taken = [this, &parent](const std::wstring& candidate) { return !IsNameFree(parent, candidate); };
        if (!item->Rename(name, taken, m_ui))
            return restore();
    }
    SetItemText(row, item->GetDisplayText());
    SyncFolder(row, false, true);
    if (const wxTreeItemId parent = GetItemParent(row); parent.IsOk())
        SortChildren(parent);
    return true;
}

bool WebFileTreeCtrl::MoveRow(const wxTreeItemId& row, const wxTreeItemId& folderRow)
{
    WebFileTreeItem* item = GetRowItem(row);
    const WebFileTreeItem* target = GetRowItem(folderRow);
    if (!item || !target || !target->IsFolder() || !item->CanMove())
        return false;
    WebSiteDirectory* destination = target->GetFolder();
    if (!item->MoveTo(destination, m_ui))
        return false;
    // Every path below a moved folder changed: the rows are made afresh.
    Fill(m_foldersOnly);
    if (const wxTreeItemId shown = FindFolderRow(destination); shown.IsOk())
        Expand(shown);
    return true;
}

void WebFileTreeCtrl::ApplyEdit(IWebEditHost& host, const wxTreeItemId& row)
{
    WebFileTreeItem* item = GetRowItem(row);
    WebEditCommand* command = item ? item->GetEditCommand() : nullptr;
    if (!command)
        return;
    const std::wstring description = item->GetDescription();
    const auto* page = dynamic_cast<const WebFileTreeItemSpread*>(item);
    const int pageIndex = page ? page->GetPageIndex() : -1;
    // The command outlives the rows it may cause to be replaced.
    std::shared_ptr<WebEditCommand> held = command->Clone();

    TreeFileReports before(m_document);
    held->VisitFiles(before);
    std::vector<wxTreeItemId> replace;
    for (const auto& report : before.reports)
        if (const wxTreeItemId found = FindFileRow(*report.item);
            found.IsOk() && std::find(replace.begin(), replace.end(), found) == replace.end())
            replace.push_back(found);

    held->EditFromFiles(host);

    SyncFolder(FindFolderRow(nullptr), true, false);
    TreeFileReports after(m_document);
    held->VisitFiles(after);
    std::vector<wxTreeItemId> sort;
    auto addSort = [&sort](const wxTreeItemId& parent) {
        if (parent.IsOk() && std::find(sort.begin(), sort.end(), parent) == sort.end())
            sort.push_back(parent);
    };
    for (const wxTreeItemId& old : replace) {
        addSort(GetItemParent(old));
        sort.erase(std::remove(sort.begin(), sort.end(), old), sort.end());
        Delete(old);
    }
    for (auto& report : after.reports) {
        const auto* newPage = dynamic_cast<const WebFileTreeItemSpread*>(report.item.get());
        const bool select = newPage ? newPage->GetPageIndex() == pageIndex && pageIndex >= 0
                                    : report.item->GetDescription() == description;
        const wxTreeItemId added = AddFileRow(report.folder, std::move(report.item));
        if (!added.IsOk())
            continue;
        if (select)
            SelectItem(added);
        addSort(GetItemParent(added));
    }
    for (const wxTreeItemId& parent : sort) {
        SortChildren(parent);
        Expand(parent);
    }
}

void WebFileTreeCtrl::OnEndLabelEdit(wxTreeEvent& event)
{
    // The row's text is set here, from the item, whatever was typed.
    const wxTreeItemId row = event.GetItem();
    const bool cancelled = event.IsEditCancelled();
    const std::wstring typed = event.GetLabel().ToStdWstring();
    event.Veto();
    if (cancelled)
        return;
    CallAfter([this, row, typed] {
        if (RenameRow(row, typed) || m_retype.empty())
            return;
        // The user declined the proposed extension: the edit starts again
        // with what was typed, all of it selected.
        EditLabel(row);
        if (wxTextCtrl* box = GetEditControl()) {
            box->SetValue(m_retype);
            box->SelectAll();
        }
    });
}
