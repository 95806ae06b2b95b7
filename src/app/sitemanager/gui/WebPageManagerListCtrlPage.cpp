#include "app/sitemanager/gui/WebPageManagerListCtrlPage.h"

#include "app/settings/AppAttributesMgr.h"
#include "cmdtargets/SitePageDeletion.h"
#include "commands/CmdTransaction.h"
#include "commands/DocumentCmd.h"
#include "document/core/KendrelDoc.h"

#include <wx/button.h>
#include <wx/sizer.h>

WebPageManagerListCtrlPage::WebPageManagerListCtrlPage(wxWindow* parent, KendrelDoc& document,
                                                       std::vector<int> startPages, int templateId)
    : WebSiteManagerPage(parent, document, std::move(startPages), templateId)
{
    m_grid = new wxGrid(this, wxID_ANY);
    m_grid->CreateGrid(0, 0);
    m_grid->HideRowLabels();
    m_grid->DisableDragRowSize();
    m_footer = new wxBoxSizer(wxHORIZONTAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* display = new wxButton(this, wxID_ANY, "Display");
    auto* remove = new wxButton(this, wxID_ANY, "Delete");
    display->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowRow(m_grid->GetGridCursorRow()); });
    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteRow(m_grid->GetGridCursorRow()); });
    buttons->Add(display, 0, wxRIGHT, 6);
    buttons->Add(remove);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_grid, 1, wxEXPAND);
    sizer->Add(m_footer, 0, wxEXPAND | wxTOP, 4);
    sizer->Add(buttons, 0, wxTOP, 4);
    SetSizer(sizer);
    m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &WebPageManagerListCtrlPage::OnCellChanged, this);
    m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &WebPageManagerListCtrlPage::OnCellClick, this);
}

void WebPageManagerListCtrlPage::AddColumn(int column, const wxString& title, int width)
{
    if (m_grid->GetNumberCols() <= column)
        m_grid->AppendCols(column + 1 - m_grid->GetNumberCols());
    m_grid->SetColLabelValue(column, title);
    m_grid->SetColSize(column, width);
}

void WebPageManagerListCtrlPage::SetColumnKind(int column, wxGridCellEditor* editor, wxGridCellRenderer* renderer)
{
    auto* attr = new wxGridCellAttr;
    if (editor)
        attr->SetEditor(editor);
    if (renderer)
        attr->SetRenderer(renderer);
    if (!editor) {
        attr->SetReadOnly(true);
        m_fixedColumns.insert(column);
    }
    m_grid->SetColAttr(column, attr);
}

void WebPageManagerListCtrlPage::SetCell(int row, int column, const wxString& text, bool enabled)
{
    m_grid->SetCellValue(row, column, text);
    m_grid->SetReadOnly(row, column, !enabled || m_fixedColumns.count(column) != 0);
    m_grid->SetCellTextColour(row, column, enabled ? *wxBLACK : wxColour(128, 128, 128));
}

bool WebPageManagerListCtrlPage::OnSetActive()
{
    if (!WasActivated())
        InsertColumns();
    Refill();
    return WebSiteManagerPage::OnSetActive();
}

void WebPageManagerListCtrlPage::Refill()
{
    // A refill may come from inside the grid's own edit; end it first.
    if (m_grid->IsCellEditControlEnabled())
        m_grid->DisableCellEditControl();
    const int rows = static_cast<int>(Populate());
    if (m_grid->GetNumberRows() > 0)
        m_grid->DeleteRows(0, m_grid->GetNumberRows());
    m_grid->AppendRows(rows);
    for (int row = 0; row < rows; ++row) {
        // The page column: its tick, its name indented by its depth.
        ShowPageCell(row);
        FillRow(row);
    }
    // A row ticked at the start may lie below the visible part.
    for (int row = 0; row < rows; ++row)
        if (PageRowAt(row).checked) {
            m_grid->MakeCellVisible(row, 0);
            break;
        }
}

void WebPageManagerListCtrlPage::ShowAllRows()
{
    for (int row = 0; row < m_grid->GetNumberRows(); ++row)
        FillRow(row);
}

bool WebPageManagerListCtrlPage::EditCell(int row, int column, const wxString& text)
{
    if (row < 0 || row >= m_grid->GetNumberRows())
        return false;
    bool accepted = true;
    if (column == 0) {
        PageRowAt(row).checked = !PageRowAt(row).checked;
    } else {
        accepted = ApplyEdit(row, column, text.ToStdWstring());
    }
    ShowPageCell(row);
    FillRow(row);
    return accepted;
}

void WebPageManagerListCtrlPage::ShowPageCell(int row)
{
    const SitePageRow& page = PageRowAt(row);
    const std::wstring indent(static_cast<size_t>(page.level) * 3, L' ');
    m_grid->SetCellValue(row, 0, indent + (page.checked ? L"\u2611 " : L"\u2610 ") + page.text);
    m_grid->SetReadOnly(row, 0);
}

void WebPageManagerListCtrlPage::OnCellChanged(wxGridEvent& event)
{
    // The cells are shown again from the rows whatever the answer: a
    // refused text goes, a corrected one shows its correction.
    EditCell(event.GetRow(), event.GetCol(), m_grid->GetCellValue(event.GetRow(), event.GetCol()));
}

void WebPageManagerListCtrlPage::OnCellClick(wxGridEvent& event)
{
    if (event.GetCol() == 0)
        EditCell(event.GetRow(), 0, {});
    event.Skip();
}

bool WebPageManagerListCtrlPage::OnKillActive()
{
    if (m_grid->IsCellEditControlEnabled())
        m_grid->SaveEditControlValue();
    ApplyChanges();
    return WebSiteManagerPage::OnKillActive();
}

bool WebPageManagerListCtrlPage::ShowPagesAsFileNames()
{
    return GetAppAttributesMgr().GetBool(L"Web UI Show Pages As Filenames", false);
}

void WebPageManagerListCtrlPage::ShowRow(int row)
{
    if (row >= 0 && row < m_grid->GetNumberRows() && showPage)
        showPage(PageRowAt(row).pageIndex);
}

bool WebPageManagerListCtrlPage::DeleteRow(int row)
{
    if (row < 0 || row >= m_grid->GetNumberRows())
        return false;
    KendrelDoc& document = GetDocument();
    const SitePageRow& page = PageRowAt(row);
    Spread* spread = page.pageIndex < document.GetSpreadCount() ? document.GetSpread(page.pageIndex) : nullptr;
    if (!spread || !page.node)
        return false;
    Kernel::CPtr<DocumentCmd> command = SitePageDeletion::Ask(document, *page.node, *spread);
    if (!command)
        return false;
    OnKillActive();
    if (pagesChanged)
        pagesChanged();
    CmdTransaction transaction;
    transaction.Open(&document);
    transaction.DoDocumentCmd(command);
    transaction.Close();
    OnSetActive();
    return true;
}

wxArrayString WebPageManagerListCtrlPage::ToChoices(const std::vector<std::wstring>& texts)
{
    wxArrayString choices;
    for (const std::wstring& text : texts)
        choices.Add(text);
    return choices;
}

void WebPageManagerListCtrlPage::BindChooser(int column, std::function<void(int row)> choose)
{
    m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [column, choose = std::move(choose)](wxGridEvent& e) {
        if (e.GetCol() == column)
            choose(e.GetRow());
        else
            e.Skip();
    });
}
