#include "app/tables/gui/TableCellBorderDlg.h"

#include "app/tables/gui/BorderLineDlg.h"
#include "app/tables/gui/EdgeCtrl.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

struct BorderPresetButton {
    int id;
    const char* label;
};

// The preset pictures, in the page's order, by the edges they set.
const BorderPresetButton kPresetButtons[] = {
    {11423, "All"},   {11429, "Outside"}, {11426, "Inside"}, {11432, "Vertical"}, {11425, "Horizontal"},
    {11428, "None"},  {11431, "Top"},     {11424, "Bottom"}, {11427, "Left"},     {11430, "Right"},
};

bool AskBorderLine(wxWindow* parent, const OrvelGDI::CLineStyle* style, const OrvelGDI::CFill* fill,
                   std::unique_ptr<OrvelGDI::CLineStyle>& chosen, std::unique_ptr<OrvelGDI::CFill>& chosenFill)
{
    BorderLineDlg dialog(parent, style, fill);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    chosen = dialog.GetLineStyle();
    chosenFill = dialog.GetFill();
    return true;
}

} // namespace

TableCellBorderDlg::TableCellBorderDlg(wxWindow* parent) : wxPanel(parent, wxID_ANY), m_chooser(AskBorderLine)
{
    m_edgeCtrl = new EdgeCtrl(this, m_edges);
    m_lineStyle = new wxButton(this, kLineStyle, "Line &Style...");
    auto* presets = new wxGridSizer(5, 4, 4);
    for (const BorderPresetButton& preset : kPresetButtons) {
        auto* button = new wxButton(this, preset.id, preset.label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        const int id = preset.id;
        button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { PressPreset(id); });
        presets->Add(button, 0, wxEXPAND);
    }
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_edgeCtrl);
    left->Add(new wxStaticText(this, 12485, "Click above to select Edge, shift click for multiple selection"), 0,
              wxTOP, 6);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(presets);
    right->Add(m_lineStyle, 0, wxTOP, 8);
    auto* all = new wxBoxSizer(wxHORIZONTAL);
    all->Add(left, 0, wxALL, 8);
    all->Add(right, 0, wxALL, 8);
    SetSizerAndFit(all);
    m_edgeCtrl->SetOnChange([this] { UpdateButtons(); });
    m_lineStyle->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseLineStyle(); });
    UpdateButtons();
}

void TableCellBorderDlg::UpdateButtons()
{
    m_lineStyle->Enable(m_edges.AnySelected());
}

void TableCellBorderDlg::PressPreset(int controlId)
{
    if (!m_edges.ApplyPreset(controlId))
        return;
    m_edgeCtrl->Refresh();
    UpdateButtons();
}

void TableCellBorderDlg::ChooseLineStyle()
{
    if (!m_edges.AnySelected() || !m_chooser)
        return;
    const OrvelGDI::CLineStyle* style = nullptr;
    const OrvelGDI::CFill* fill = nullptr;
    m_edges.GetShared(style, fill);
    std::unique_ptr<OrvelGDI::CLineStyle> chosen;
    std::unique_ptr<OrvelGDI::CFill> chosenFill;
    if (!m_chooser(this, style, fill, chosen, chosenFill) || !chosen || !chosenFill)
        return;
    m_edges.ApplyLineChoice(*chosen, *chosenFill);
    m_edgeCtrl->Refresh();
    UpdateButtons();
}
