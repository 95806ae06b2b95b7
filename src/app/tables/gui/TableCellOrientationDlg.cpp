#include "app/tables/gui/TableCellOrientationDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

TableCellOrientationDlg::TableCellOrientationDlg(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    m_edit = new wxTextCtrl(this, kAngle, "0");
    const int ids[3] = {kPreset0, kPreset45, kPreset90};
    auto* presets = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 3; ++i) {
        m_presets[i] = new wxToggleButton(this, ids[i], wxString::Format(L"%d\u00B0", CellAngleText::kPresets[i]));
        m_presets[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { PressPreset(i); });
        presets->Add(m_presets[i], 0, wxRIGHT, 4);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Orientation:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_edit);
    row->Add(new wxStaticText(this, wxID_ANY, "degrees"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(row, 0, wxALL, 8);
    all->Add(new wxStaticText(this, wxID_ANY, "&Presets:"), 0, wxLEFT, 8);
    all->Add(presets, 0, wxALL, 8);
    SetSizerAndFit(all);
    m_edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { TypeAngle(m_edit->GetValue()); });
    SetAngle(0);
}

void TableCellOrientationDlg::SetCellAngles(const std::vector<int>& hundredths, bool htmlTable)
{
    CellAngleText angles;
    for (int angle : hundredths)
        angles.AddCell(angle);
    m_start = angles.GetText();
    ShowAngle(m_start);
    m_edit->Enable(!htmlTable);
    for (wxToggleButton* preset : m_presets)
        preset->Enable(!htmlTable);
}

void TableCellOrientationDlg::SetAngle(int hundredths)
{
    m_start = std::to_wstring(hundredths / 100);
    ShowAngle(m_start);
}

void TableCellOrientationDlg::TypeAngle(const wxString& text)
{
    ShowAngle(CellAngleText::Normalise(text.ToStdWstring()));
}

void TableCellOrientationDlg::PressPreset(int index)
{
    if (index >= 0 && index < 3)
        ShowAngle(std::to_wstring(CellAngleText::kPresets[index]));
}

bool TableCellOrientationDlg::IsChanged() const
{
    return m_text != m_start;
}

void TableCellOrientationDlg::ShowAngle(const std::wstring& text)
{
    m_text = text;
    if (m_edit->GetValue().ToStdWstring() != text)
        m_edit->ChangeValue(text);
    const std::optional<int> pressed = CellAngleText::PressedPreset(text);
    for (int i = 0; i < 3; ++i)
        m_presets[i]->SetValue(pressed == i);
}
