#include "cmdtargets/gui/FrameSetupDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cmath>

namespace {

// Lengths up to about 2 m, in points with one decimal.
constexpr double kLongest = 5000.0;

} // namespace

FrameSetupDlg::FrameSetupDlg(wxWindow* parent, const ICommandPrompt::FrameSetup& setup)
    : wxDialog(parent, wxID_ANY, "Frame Setup")
{
    auto* grid = new wxFlexGridSizer(2, 6, 12);
    auto label = [&](const wxString& text) { grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL); };
    auto length = [&](const wxString& text, int32_t value, size_t index) {
        label(text);
        m_lengths[index] = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                                wxSP_ARROW_KEYS, 0, kLongest, value / kUnitsPerPoint, 0.5);
        m_lengths[index]->SetDigits(1);
        grid->Add(m_lengths[index], 0, wxEXPAND);
    };
    label("&Columns:");
    m_columns = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 64,
                               std::max(1, setup.columns));
    grid->Add(m_columns, 0, wxEXPAND);
    length("&Gap (pt):", setup.gap, 0);
    grid->AddSpacer(0);
    m_wraps = new wxCheckBox(this, wxID_ANY, "Text &wraps round objects");
    m_wraps->SetValue(setup.textWraps);
    grid->Add(m_wraps);
    length("&Left inset (pt):", setup.left, 1);
    length("&Top inset (pt):", setup.top, 2);
    length("&Right inset (pt):", setup.right, 3);
    length("&Bottom inset (pt):", setup.bottom, 4);

    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 1, wxALL | wxEXPAND, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

ICommandPrompt::FrameSetup FrameSetupDlg::GetSetup() const
{
    auto units = [this](size_t index) { return static_cast<int32_t>(std::lround(m_lengths[index]->GetValue() * kUnitsPerPoint)); };
    ICommandPrompt::FrameSetup setup;
    setup.columns = m_columns->GetValue();
    setup.gap = units(0);
    setup.textWraps = m_wraps->GetValue();
    setup.left = units(1);
    setup.top = units(2);
    setup.right = units(3);
    setup.bottom = units(4);
    return setup;
}
