#include "app/sitemanager/gui/WebPageManagerGeneral.h"

#include "app/sitemanager/gui/MasterOrderDlg.h"
#include "cmdtargets/ICommandPrompt.h"
#include "document/core/KendrelDoc.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wxString kAlignments[] = {L"Use Site setting", L"Left", L"Centred"};

wxColour Swatch(uint32_t colour) { return wxColour(static_cast<unsigned long>(colour)); }

} // namespace

WebPageManagerGeneral::WebPageManagerGeneral(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
    : SizeColourRowsPage(parent, document, std::move(startPages), kTemplate)
{
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, L"Ticked pages:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* navigation = new wxCheckBox(this, wxID_ANY, L"Include in Navigation");
    navigation->Bind(wxEVT_CHECKBOX, [this, navigation](wxCommandEvent&) { FooterNavigation(navigation->GetValue()); });
    footer->Add(navigation, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* alignment = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, kAlignments);
    alignment->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { FooterAlignment(e.GetSelection()); });
    footer->Add(alignment, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    auto* masters = new wxButton(this, wxID_ANY, L"Master pages...");
    masters->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FooterMasters(); });
    masters->Bind(wxEVT_UPDATE_UI,
                  [this](wxUpdateUIEvent& event) { event.Enable(GetDocument().GetMasterSpreadCount() > 0); });
    footer->Add(masters, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    AddSizeColourControls(kColourCol);
    BindChooser(kMastersCol, [this](int row) { ChooseMasters(row); });
}

void WebPageManagerGeneral::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kNavigationCol, L"Navigation", 135);
    AddColumn(kAlignmentCol, L"Page Alignment", 110);
    AddColumn(kMastersCol, L"Master Pages", 145);
    AddColumn(kWidthCol, L"Width (pix)", 80);
    AddColumn(kHeightCol, L"Height (pix)", 80);
    AddColumn(kColourCol, L"Selection colour", 100);
    SetColumnKind(kNavigationCol, new wxGridCellBoolEditor, new wxGridCellBoolRenderer);
    SetColumnKind(kAlignmentCol, new wxGridCellChoiceEditor(3, kAlignments), nullptr);
    SetColumnKind(kMastersCol, nullptr, nullptr);
    SetColumnKind(kWidthCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kHeightCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kColourCol, nullptr, nullptr);
}

void WebPageManagerGeneral::FillRow(int row)
{
    const auto& r = Row(row);
    SetCell(row, kNavigationCol, r.inNavigation ? L"1" : L"", !r.home);
    SetCell(row, kAlignmentCol, kAlignments[r.alignment]);
    SetCell(row, kMastersCol, r.mastersText, GetDocument().GetMasterSpreadCount() > 0);
    SetCell(row, kWidthCol, wxString::Format(L"%d", r.width));
    SetCell(row, kHeightCol, wxString::Format(L"%d", r.height));
    GetGrid()->SetCellBackgroundColour(row, kColourCol, Swatch(r.selectionColour));
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebPageManagerGeneral::ApplyEdit(int row, int column, const std::wstring& text)
{
    const auto index = static_cast<size_t>(row);
    switch (column) {
    case kNavigationCol:
        return m_rows.SetNavigation(index, text == L"1");
    case kAlignmentCol:
        for (int i = 0; i < 3; ++i)
            if (kAlignments[i] == text) {
                m_rows.SetAlignment(index, i);
                return true;
            }
        return false;
    case kWidthCol:
        return m_rows.SetWidth(index, text);
    case kHeightCol:
        return m_rows.SetHeight(index, text);
    default:
        return false;
    }
}

bool WebPageManagerGeneral::AskMasters(std::vector<int32_t>& order)
{
    if (GetDocument().GetMasterSpreadCount() == 0)
        return false;
    return m_chooseMasters ? m_chooseMasters(order) : MasterOrderDlg::Choose(this, GetDocument(), order);
}

void WebPageManagerGeneral::ChooseMasters(int row)
{
    std::vector<int32_t> order = Row(row).editedMasters;
    if (!AskMasters(order))
        return;
    m_rows.SetMasters(GetDocument(), static_cast<size_t>(row), order);
    FillRow(row);
}

void WebPageManagerGeneral::FooterMasters()
{
    std::vector<int32_t> order;
    if (!AskMasters(order))
        return;
    m_rows.SetMastersOfTicked(GetDocument(), order);
    ShowAllRows();
}

void WebPageManagerGeneral::FooterNavigation(bool on)
{
    m_rows.SetNavigationOfTicked(on);
    ShowAllRows();
}

void WebPageManagerGeneral::FooterAlignment(int alignment)
{
    m_rows.SetAlignmentOfTicked(alignment);
    ShowAllRows();
}

