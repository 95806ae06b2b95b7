#include "app/sitemanager/gui/WebSiteManagerListCtrlPage.h"

#include "app/settings/AppAttributesMgr.h"
#include "app/sitemanager/gui/WebSiteTreeCombo.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

WebSiteManagerListCtrlPage::WebSiteManagerListCtrlPage(wxWindow* parent, KendrelDoc& document,
                                                       std::vector<int> startPages, int templateId,
                                                       const Options& options)
    : WebSiteManagerPage(parent, document, std::move(startPages), templateId), m_options(options)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, L"Page:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_combo = new WebSiteTreeCombo(this, wxID_ANY);
    m_combo->SetMinSize(wxSize(250, -1));
    top->Add(m_combo, 0, wxALIGN_CENTER_VERTICAL);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ChooseFilter(m_combo->GetSelectedKey()); }, m_combo->GetId());
    if (options.includeBox) {
        m_includeBox = new wxCheckBox(this, wxID_ANY, L"Include Master Page Objects");
        m_includeBox->Enable(false);
        m_includeBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            ShowRows(OnIncludeMasters(m_includeBox->GetValue()));
        });
        top->Add(m_includeBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    }

    m_grid = new wxGrid(this, wxID_ANY);
    m_grid->CreateGrid(0, 0);
    m_grid->HideRowLabels();
    m_grid->DisableDragRowSize();
    m_grid->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& e) {
        EditCell(e.GetRow(), e.GetCol(), m_grid->GetCellValue(e.GetRow(), e.GetCol()));
    });
    m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& e) {
        if (e.GetCol() == 0)
            EditCell(e.GetRow(), 0, {});
        e.Skip();
    });
    m_grid->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, [this](wxGridEvent& e) {
        if (e.GetCol() >= 0)
            SortBy(e.GetCol());
    });
    m_footer = new wxBoxSizer(wxHORIZONTAL);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_button1 = new wxButton(this, wxID_ANY, options.button1);
    m_button1->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnButton1(m_grid->GetGridCursorRow()); });
    buttons->Add(m_button1, 0, wxRIGHT, 6);
    if (options.button2) {
        m_button2 = new wxButton(this, wxID_ANY, options.button2);
        m_button2->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnButton2(m_grid->GetGridCursorRow()); });
        buttons->Add(m_button2);
    }

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 0, wxBOTTOM, 4);
    sizer->Add(m_grid, 1, wxEXPAND);
    sizer->Add(m_footer, 0, wxEXPAND | wxTOP, 4);
    sizer->Add(buttons, 0, wxTOP, 4);
    SetSizer(sizer);
}

bool WebSiteManagerListCtrlPage::ShowPagesAsFileNames()
{
    return GetAppAttributesMgr().GetBool(L"Web UI Show Pages As Filenames", false);
}

void WebSiteManagerListCtrlPage::AddColumn(int column, const wxString& title, int width)
{
    if (m_grid->GetNumberCols() <= column)
        m_grid->AppendCols(column + 1 - m_grid->GetNumberCols());
    m_grid->SetColLabelValue(column, title);
    m_grid->SetColSize(column, width);
}

void WebSiteManagerListCtrlPage::SetCell(int row, int column, const wxString& text, bool enabled)
{
    m_grid->SetCellValue(row, column, text);
    m_grid->SetReadOnly(row, column, !enabled);
    m_grid->SetCellTextColour(row, column, enabled ? *wxBLACK : wxColour(128, 128, 128));
}

bool WebSiteManagerListCtrlPage::OnSetActive()
{
    const bool firstTime = !WasActivated();
    if (firstTime)
        InsertColumns();
    SiteTreeEntries::Options picker = m_options.picker;
    picker.asFileNames = ShowPagesAsFileNames();
    m_combo->Fill(GetDocument(), picker);
    ShowRows(Populate(firstTime));
    UpdateIncludeBox();
    return WebSiteManagerPage::OnSetActive();
}

bool WebSiteManagerListCtrlPage::OnKillActive()
{
    if (m_grid->IsCellEditControlEnabled())
        m_grid->SaveEditControlValue();
    return WebSiteManagerPage::OnKillActive();
}

void WebSiteManagerListCtrlPage::ChooseFilter(const SiteTreeItemKey& key)
{
    m_combo->SelectKey(key);
    ShowRows(ApplyFilter(key));
    UpdateIncludeBox();
}

void WebSiteManagerListCtrlPage::UpdateIncludeBox()
{
    if (m_includeBox)
        m_includeBox->Enable(PageHasMasterObjects());
}

void WebSiteManagerListCtrlPage::SortBy(int column)
{
    m_ascending = column == m_sortColumn ? !m_ascending : true;
    m_sortColumn = column;
    Sort(column, m_ascending);
    ShowAllRows();
}

void WebSiteManagerListCtrlPage::ShowRows(size_t count)
{
    // A refill may come from inside the grid's own edit; end it first.
    if (m_grid->IsCellEditControlEnabled())
        m_grid->DisableCellEditControl();
    if (m_grid->GetNumberRows() > 0)
        m_grid->DeleteRows(0, m_grid->GetNumberRows());
    m_grid->AppendRows(static_cast<int>(count));
    ShowAllRows();
}

void WebSiteManagerListCtrlPage::ShowAllRows()
{
    for (int row = 0; row < m_grid->GetNumberRows(); ++row) {
        ShowTickCell(row);
        FillRow(row);
    }
}

bool WebSiteManagerListCtrlPage::EditCell(int row, int column, const wxString& text)
{
    if (row < 0 || row >= m_grid->GetNumberRows())
        return false;
    bool accepted = true;
    if (column == 0)
        SetChecked(row, !IsChecked(row));
    else
        accepted = ApplyEdit(row, column, text.ToStdWstring());
    ShowTickCell(row);
    FillRow(row);
    return accepted;
}

void WebSiteManagerListCtrlPage::ShowTickCell(int row)
{
    m_grid->SetCellValue(row, 0, (IsChecked(row) ? L"\u2611 " : L"\u2610 ") + RowText(row));
    m_grid->SetReadOnly(row, 0);
}

void WebSiteManagerListCtrlPage::AddFooterLabel(const wchar_t* text)
{
    m_footer->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
}

void WebSiteManagerListCtrlPage::AddFooterEdit(const wchar_t* hint, int proportion,
                                               std::function<void(const std::wstring&)> apply)
{
    auto* edit = new wxTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    if (hint)
        edit->SetHint(hint);
    edit->Bind(wxEVT_TEXT_ENTER,
               [edit, apply = std::move(apply)](wxCommandEvent&) { apply(edit->GetValue().ToStdWstring()); });
    m_footer->Add(edit, proportion);
}
