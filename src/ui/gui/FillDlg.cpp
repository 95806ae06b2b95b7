#include "ui/gui/FillDlg.h"

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>

FillDlg::FillDlg(wxWindow* parent, const FillChoice& choice)
    : wxDialog(parent, wxID_ANY, choice.IsTransparency() ? "Transparency" : "Fill"), m_choice(choice)
{
    const bool clear = choice.IsTransparency();
    m_kindOrder = {FillChoice::kNone, FillChoice::kFlat, FillChoice::kLinear, FillChoice::kElliptical,
                   FillChoice::kConical};
    wxArrayString names;
    names.Add("None");
    names.Add(clear ? "Flat" : "Solid");
    names.Add("Linear");
    names.Add("Elliptical");
    names.Add("Conical");
    if (choice.CanKeepPicture()) {
        m_kindOrder.push_back(FillChoice::kPicture);
        names.Add("Picture (unchanged)");
    }
    m_kinds = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxSize(200, -1), names);
    m_kinds->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateControls(); });

    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Type:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_kinds, 1, wxEXPAND);
    if (clear) {
        m_startPercent = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                        wxSP_ARROW_KEYS, 0, 100, FillChoice::PercentOfColour(choice.start));
        m_endPercent = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 0, 100, FillChoice::PercentOfColour(choice.end));
        grid->Add(new wxStaticText(this, wxID_ANY, "&Start transparency (%):"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_startPercent, 0);
        grid->Add(new wxStaticText(this, wxID_ANY, "&End transparency (%):"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_endPercent, 0);
    } else {
        m_startColour = new wxColourPickerCtrl(this, wxID_ANY, wxColour(static_cast<unsigned long>(choice.start)));
        m_endColour = new wxColourPickerCtrl(this, wxID_ANY, wxColour(static_cast<unsigned long>(choice.end)));
        grid->Add(new wxStaticText(this, wxID_ANY, "&Colour:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_startColour, 0);
        grid->Add(new wxStaticText(this, wxID_ANY, "&End colour:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_endColour, 0);
    }
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 1, wxEXPAND | wxALL, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    SelectKind(choice.kind);
    CentreOnParent();
}

void FillDlg::SelectKind(FillChoice::Kind kind)
{
    const auto found = std::find(m_kindOrder.begin(), m_kindOrder.end(), kind);
    m_kinds->SetSelection(found == m_kindOrder.end() ? 0 : static_cast<int>(found - m_kindOrder.begin()));
    UpdateControls();
}

void FillDlg::UpdateControls()
{
    const FillChoice::Kind kind = GetChoice().kind;
    // A flat fill has one colour; none and an unchanged picture have none to set.
    const bool first = kind != FillChoice::kNone && kind != FillChoice::kPicture;
    const bool second = first && kind != FillChoice::kFlat;
    if (m_startColour) {
        m_startColour->Enable(first);
        m_endColour->Enable(second);
    } else {
        m_startPercent->Enable(first);
        m_endPercent->Enable(second);
    }
}

FillChoice FillDlg::GetChoice() const
{
    FillChoice choice = m_choice;
    const int selected = m_kinds->GetSelection();
    choice.kind = selected >= 0 && selected < static_cast<int>(m_kindOrder.size()) ? m_kindOrder[size_t(selected)]
                                                                                   : FillChoice::kNone;
    if (m_startColour) {
        choice.start = static_cast<uint32_t>(m_startColour->GetColour().GetRGB());
        choice.end = static_cast<uint32_t>(m_endColour->GetColour().GetRGB());
    } else {
        // A level the percent cannot show exactly stays while its percent does.
        if (m_startPercent->GetValue() != FillChoice::PercentOfColour(m_choice.start))
            choice.start = FillChoice::ColourOfPercent(m_startPercent->GetValue());
        if (m_endPercent->GetValue() != FillChoice::PercentOfColour(m_choice.end))
            choice.end = FillChoice::ColourOfPercent(m_endPercent->GetValue());
    }
    return choice;
}
