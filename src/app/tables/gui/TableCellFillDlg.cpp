#include "app/tables/gui/TableCellFillDlg.h"

#include "platform/graphics/CFill.h"
#include "ui/FillChoice.h"
#include "ui/gui/FillDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

std::unique_ptr<OrvelGDI::CFill> EditWithFillDialog(wxWindow* parent, const OrvelGDI::CFill& value,
                                                    bool transparency)
{
    FillDlg dialog(parent, FillChoice::Of(&value, transparency));
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    return dialog.GetChoice().CreateFill();
}

const char* DescribeCellFill(const OrvelGDI::CFill* value, int type)
{
    if (type == CellFillValue::kMixed)
        return "(mixed: the cells keep their own)";
    if (type == CellFillValue::kNone)
        return "None: the cells are opaque";
    if (!value)
        return "(the cells keep their own)";
    if (value->IsNone())
        return "No colour";
    return type == CellFillValue::kBitmap ? "Picture" : type == CellFillValue::kGradient ? "Gradient" : "Solid";
}

} // namespace

TableCellFillDlg::TableCellFillDlg(wxWindow* parent, bool transparency)
    : wxPanel(parent, wxID_ANY), m_value(transparency), m_editor(EditWithFillDialog)
{
    wxArrayString types;
    types.Add("Solid");
    types.Add("Gradient");
    types.Add("Bitmap");
    if (transparency)
        types.Add("None");
    m_type = new wxChoice(this, transparency ? 14912 : 12273, wxDefaultPosition, wxSize(160, -1), types);
    m_shown = new wxStaticText(this, transparency ? 14886 : 12271, "", wxDefaultPosition, wxSize(220, -1));
    m_edit = new wxButton(this, kEdit, "&Edit...");
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Type:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_type);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(row, 0, wxALL, 8);
    all->Add(m_shown, 0, wxLEFT | wxRIGHT, 8);
    all->Add(m_edit, 0, wxALL, 8);
    SetSizerAndFit(all);
    m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SelectType(m_type->GetSelection()); });
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Edit(); });
    ShowValue();
}

void TableCellFillDlg::SetValue(const OrvelGDI::CFill* value)
{
    m_value.SetValue(value);
    ShowValue();
}

void TableCellFillDlg::SelectType(int type)
{
    m_value.SetType(type);
    ShowValue();
}

void TableCellFillDlg::Edit()
{
    const OrvelGDI::CFill* panel = m_value.GetPanelValue();
    if (!m_value.CanEdit() || !panel || !m_editor)
        return;
    if (std::unique_ptr<OrvelGDI::CFill> edited = m_editor(this, *panel, m_value.IsTransparency())) {
        // The editor may turn a solid fill into a blend: the type follows.
        const int type = CellFillValue::TypeOf(edited.get(), m_value.IsTransparency());
        if (type != CellFillValue::kMixed && type != m_value.GetType())
            m_value.SetType(type);
        if (m_value.IsTransparency() && type == CellFillValue::kNone)
            m_value.SetType(CellFillValue::kNone);
        else
            m_value.SetPanelValue(*edited);
    }
    ShowValue();
}

void TableCellFillDlg::ShowValue()
{
    m_type->SetSelection(m_value.GetType() < 0 ? wxNOT_FOUND : m_value.GetType());
    m_shown->SetLabel(DescribeCellFill(m_value.GetPanelValue(), m_value.GetType()));
    m_edit->Enable(m_value.CanEdit());
}
