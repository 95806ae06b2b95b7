#include "cmdtargets/gui/AlignDialog.h"

#include "cmdtargets/gui/FrameSetupDlg.h"

#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cmath>

namespace {

// Spacings from about -2 m to 2 m, in points.
constexpr double kWidest = 5000.0;

} // namespace

AlignDialog::AlignDialog(wxWindow* parent, const ICommandPrompt::AlignChoice& choice)
    : wxDialog(parent, wxID_ANY, "Align Objects")
{
    const wxString vertical[] = {"&None", "&Top", "Centre &Vertically", "&Bottom", "Space T&op to Bottom",
                                 "Space evenly &down"};
    const wxString horizontal[] = {"Non&e", "&Left", "Centre &Horizontally", "&Right", "Space Le&ft to Right",
                                   "Space evenly &across"};
    const wxString relative[] = {"Selection", "Last Selected", "Margins", "Page"};
    m_vertical = new wxRadioBox(this, wxID_ANY, "Vertical", wxDefaultPosition, wxDefaultSize, 6, vertical, 1);
    m_horizontal = new wxRadioBox(this, wxID_ANY, "Horizontal", wxDefaultPosition, wxDefaultSize, 6, horizontal, 1);
    m_vertical->SetSelection(choice.vertical >= 0 && choice.vertical < 6 ? choice.vertical : 0);
    m_horizontal->SetSelection(choice.horizontal >= 0 && choice.horizontal < 6 ? choice.horizontal : 0);
    auto spacing = [this](int32_t value) {
        auto* spin = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                          wxSP_ARROW_KEYS, -kWidest, kWidest,
                                          value / FrameSetupDlg::kUnitsPerPoint, 0.5);
        spin->SetDigits(1);
        return spin;
    };
    m_down = spacing(choice.spacingDown);
    m_across = spacing(choice.spacingAcross);
    m_relativeTo = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, relative);
    m_relativeTo->SetSelection(choice.relativeTo >= 0 && choice.relativeTo < 4 ? choice.relativeTo : 0);

    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    groups->Add(m_vertical, 1, wxEXPAND | wxRIGHT, 8);
    groups->Add(m_horizontal, 1, wxEXPAND);
    auto* grid = new wxFlexGridSizer(2, 6, 12);
    grid->Add(new wxStaticText(this, wxID_ANY, "Top to botto&m (pt):"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_down, 0, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Left to r&ight (pt):"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_across, 0, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Relative to:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_relativeTo, 0, wxEXPAND);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(groups, 1, wxALL | wxEXPAND, 12);
    all->Add(grid, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

ICommandPrompt::AlignChoice AlignDialog::GetChoice() const
{
    auto units = [](const wxSpinCtrlDouble* spin) {
        return static_cast<int32_t>(std::lround(spin->GetValue() * FrameSetupDlg::kUnitsPerPoint));
    };
    ICommandPrompt::AlignChoice choice;
    choice.vertical = m_vertical->GetSelection();
    choice.horizontal = m_horizontal->GetSelection();
    choice.spacingDown = units(m_down);
    choice.spacingAcross = units(m_across);
    choice.relativeTo = m_relativeTo->GetSelection();
    return choice;
}
