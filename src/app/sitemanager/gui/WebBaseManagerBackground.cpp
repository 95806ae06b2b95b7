#include "app/sitemanager/gui/WebBaseManagerBackground.h"

#include "app/sitemanager/gui/MasterRowDeletion.h"
#include "cmdtargets/ICommandPrompt.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

std::optional<uint32_t> ColourOf(const OrvelGDI::CColour* colour)
{
    return colour ? std::optional<uint32_t>(colour->GetRGB()) : std::nullopt;
}

} // namespace

WebBaseManagerBackground::WebBaseManagerBackground(wxWindow* parent, KendrelDoc& document,
                                                   std::vector<int> startPages, int templateId, bool masters)
    : WebPageManagerRowsPage(parent, document, std::move(startPages), templateId)
{
    m_rows = WebManagerBackgroundRows(masters);
    wxBoxSizer* footer = GetFooter();
    footer->Add(new wxStaticText(this, wxID_ANY, masters ? L"Ticked master pages:" : L"Ticked pages:"), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    const std::vector<std::wstring> types =
        masters ? std::vector<std::wstring>{L"Site appearance", L"Page"}
                : std::vector<std::wstring>{L"Site appearance", L"Master page", L"Page"};
    auto* type = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, ToChoices(types));
    type->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { FooterType(e.GetSelection()); });
    footer->Add(type, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    for (bool pageArea : {false, true}) {
        auto* button = new wxButton(this, wxID_ANY, pageArea ? L"On-page colour..." : L"Background colour...");
        button->Bind(wxEVT_BUTTON, [this, pageArea](wxCommandEvent&) { FooterColour(pageArea); });
        footer->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    }
    BindChooser(kColourCol, [this](int row) { ChooseColour(row, false); });
    BindChooser(kPageColourCol, [this](int row) { ChooseColour(row, true); });
}

void WebBaseManagerBackground::InsertColumns()
{
    AddColumn(kPageCol, L"Page", 110);
    AddColumn(kTypeCol, L"Background Type", 125);
    AddColumn(kColourCol, L"Background Colour", 105);
    AddColumn(kPageColourCol, L"On-Page Colour", 92);
    AddColumn(kImagesCol, L"Images", 400);
    // The type's choices depend on the row: a plain text editor checks them.
    SetColumnKind(kTypeCol, new wxGridCellTextEditor, nullptr);
    SetColumnKind(kColourCol, nullptr, nullptr);
    SetColumnKind(kPageColourCol, nullptr, nullptr);
    SetColumnKind(kImagesCol, nullptr, nullptr);
}

void WebBaseManagerBackground::FillRow(int row)
{
    const auto index = static_cast<size_t>(row);
    const auto& r = Row(row);
    SetCell(row, kTypeCol, m_rows.TypeText(index));
    // The row's choices for its type, offered when the cell is edited.
    GetGrid()->SetCellEditor(row, kTypeCol, new wxGridCellChoiceEditor(ToChoices(m_rows.TypeChoices(index))));
    const bool own = m_rows.ColoursEnabled(index);
    const std::optional<uint32_t> colours[] = {ColourOf(r.background.GetBackgroundColour()),
                                               ColourOf(r.background.GetPageColour())};
    for (int i = 0; i < 2; ++i) {
        const int column = i == 0 ? kColourCol : kPageColourCol;
        SetCell(row, column, colours[i] ? wxString() : wxString(L"(none)"), own);
        GetGrid()->SetCellBackgroundColour(
            row, column, colours[i] ? wxColour(static_cast<unsigned long>(*colours[i])) : *wxWHITE);
    }
    SetCell(row, kImagesCol, r.imageTitles, own);
    GetGrid()->RefreshBlock(row, 0, row, kColumns - 1);
}

bool WebBaseManagerBackground::ApplyEdit(int row, int column, const std::wstring& text)
{
    if (column != kTypeCol)
        return false;
    const std::vector<std::wstring> choices = m_rows.TypeChoices(static_cast<size_t>(row));
    const auto found = std::find(choices.begin(), choices.end(), text);
    return found != choices.end() && m_rows.SetType(static_cast<size_t>(row), static_cast<int>(found - choices.begin()));
}

bool WebBaseManagerBackground::Choose(uint32_t& colour)
{
    return m_chooser ? m_chooser(colour) : CommandPrompt().ChooseColour(colour);
}

void WebBaseManagerBackground::ChooseColour(int row, bool pageArea)
{
    const auto index = static_cast<size_t>(row);
    if (!m_rows.ColoursEnabled(index))
        return;
    const WebBackgroundInfo& background = Row(row).background;
    uint32_t colour = ColourOf(pageArea ? background.GetPageColour() : background.GetBackgroundColour())
                          .value_or(0xFFFFFF);
    if (Choose(colour) && m_rows.SetColour(index, pageArea, colour))
        FillRow(row);
}

void WebBaseManagerBackground::FooterType(int choice)
{
    m_rows.SetTypeOfTicked(choice);
    ShowAllRows();
}

void WebBaseManagerBackground::FooterColour(bool pageArea)
{
    uint32_t colour = 0xFFFFFF;
    if (!Choose(colour))
        return;
    m_rows.SetColourOfTicked(pageArea, colour);
    ShowAllRows();
}

void WebMasterManagerBackground::ShowRow(int row)
{
    if (row >= 0 && row < GetGrid()->GetNumberRows() && showMaster)
        showMaster(Row(row).pageIndex);
}

bool WebMasterManagerBackground::DeleteRow(int row)
{
    if (row < 0 || row >= GetGrid()->GetNumberRows())
        return false;
    return MasterRowDeletion::Delete(*this, GetDocument(), Row(row).pageIndex, Row(row).text, m_ask);
}
