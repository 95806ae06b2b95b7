#include "app/sitemanager/gui/WebPageManagerSecurity.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

WebPageManagerSecurity::WebPageManagerSecurity(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* protect = new wxCheckBox(this, wxID_ANY, L"Page Protected");
    protect->Bind(wxEVT_CHECKBOX, [this, protect](wxCommandEvent&) { FooterProtected(protect->GetValue()); });
    footer->Add(protect, 0, wxALIGN_CENTER_VERTICAL);
}

void WebPageManagerSecurity::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kProtectedCol, L"Protect Page With Password", 180);
    AddColumn(kGroupCol, L"User List/Group", 100);
    SetColumnKind(kProtectedCol, new wxGridCellBoolEditor, new wxGridCellBoolRenderer);
    SetColumnKind(kGroupCol, nullptr, nullptr);
}

void WebPageManagerSecurity::FillRow(int row)
{
    const auto& r = Row(row);
    SetCell(row, kProtectedCol, r.attributes.IsProtected() ? L"1" : L"");
    SetCell(row, kGroupCol, r.GroupText(), r.attributes.IsProtected());
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerSecurity::ApplyEdit(int row, int column, const std::wstring& text)
{
    if (column != kProtectedCol)
        return false;
    m_rows.SetProtected(static_cast<size_t>(row), text == L"1");
    return true;
}

void WebPageManagerSecurity::FooterProtected(bool on)
{
    m_rows.SetProtectedOfTicked(on);
    ShowAllRows();
}
