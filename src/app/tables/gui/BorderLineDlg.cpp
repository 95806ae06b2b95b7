#include "app/tables/gui/BorderLineDlg.h"

#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

constexpr double kUnitsPerPoint = 1000;

} // namespace

BorderLineDlg::BorderLineDlg(wxWindow* parent, const OrvelGDI::CLineStyle* style, const OrvelGDI::CFill* fill)
    : wxDialog(parent, wxID_ANY, "Line")
{
    m_noLine = new wxCheckBox(this, wxID_ANY, "&No line");
    m_width = new wxSpinCtrlDouble(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0.25, 100,
                                   0.75, 0.25);
    m_colour = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    m_noLine->SetValue(style && style->IsNone());
    if (style && !style->IsNone() && style->GetWidth() > 0)
        m_width->SetValue(style->GetWidth() / kUnitsPerPoint);
    if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(fill)) {
        const OrvelGDI::COLORREF rgb = solid->GetColour().GetRGB();
        m_colour->SetColour(wxColour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF));
    }
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Weight (pt):"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_width);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Colour:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_colour);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_noLine, 0, wxALL, 8);
    all->Add(grid, 0, wxLEFT | wxRIGHT, 8);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

std::unique_ptr<OrvelGDI::CLineStyle> BorderLineDlg::GetLineStyle() const
{
    if (m_noLine->GetValue())
        return std::make_unique<OrvelGDI::CLineStyleNone>();
    return std::make_unique<OrvelGDI::CLineStyleSolid>(m_width->GetValue() * kUnitsPerPoint);
}

std::unique_ptr<OrvelGDI::CFill> BorderLineDlg::GetFill() const
{
    if (m_noLine->GetValue())
        return std::make_unique<OrvelGDI::CFillNone>();
    const wxColour c = m_colour->GetColour();
    return std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(c.Red(), c.Green(), c.Blue())));
}
