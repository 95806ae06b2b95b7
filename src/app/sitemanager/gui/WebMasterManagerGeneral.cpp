#include "app/sitemanager/gui/WebMasterManagerGeneral.h"

#include "app/sitemanager/gui/MasterRowDeletion.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

WebMasterManagerGeneral::WebMasterManagerGeneral(wxWindow* parent, KendrelDoc& document)
    : SizeColourRowsPage(parent, document, {}, kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked master pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    AddSizeColourControls(kColourCol);
}

void WebMasterManagerGeneral::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kWidthCol, L"Width (pix)", 80);
    AddColumn(kHeightCol, L"Height (pix)", 80);
    AddColumn(kColourCol, L"Selection colour", 100);
    SetColumnKind(kWidthCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kHeightCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kColourCol, nullptr, nullptr);
}

void WebMasterManagerGeneral::FillRow(int row)
{
    const auto& r = Row(row);
    SetCell(row, kWidthCol, wxString::Format(L"%d", r.width));
    SetCell(row, kHeightCol, wxString::Format(L"%d", r.height));
    GetGrid()->SetCellBackgroundColour(row, kColourCol, wxColour(static_cast<unsigned long>(r.selectionColour)));
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebMasterManagerGeneral::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    if (column == kWidthCol)
        return m_rows.SetWidth(index, text);
    return column == kHeightCol && m_rows.SetHeight(index, text);
}

void WebMasterManagerGeneral::ShowRow(int row)
{
    if (row >= 0 && row < GetGrid()->GetNumberRows() && showMaster)
        showMaster(Row(row).pageIndex);
}

std::wstring WebMasterManagerGeneral::DeleteQuestion(const std::wstring& label)
{
    return MasterRowDeletion::Question(label);
}

bool WebMasterManagerGeneral::DeleteRow(int row)
{
    if (row < 0 || row >= GetGrid()->GetNumberRows())
        return false;
    return MasterRowDeletion::Delete(*this, GetDocument(), Row(row).pageIndex, Row(row).text, m_ask);
}
