#include "app/tables/gui/CSpecDimension.h"

#include "app/tables/TableUnitText.h"
#include "app/tables/gui/CheckedDialogLayout.h"
#include "app/tables/gui/InvalidInput.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCUnit.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>
#include <cmath>

CSpecDimension::CSpecDimension(wxWindow* parent, const KendrelDoc& document, const wxString& caption,
                               const wxString& prompt, int minimum, int value)
    : wxDialog(parent, wxID_ANY, caption), m_unit(document.GetUnits()), m_minimum(std::max(0, minimum))
{
    m_prompt = new wxStaticText(this, kPrompt, prompt);
    m_edit = new wxTextCtrl(this, kValue, value == kMixed ? wxString() : wxString(TableUnitText::Format(value, m_unit)));
    m_spin = new wxSpinButton(this, kSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // The button only gives steps; the edit holds the value.
    m_spin->SetRange(-1, 1);
    m_spin->SetValue(0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_prompt, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(m_edit, 1);
    row->Add(m_spin, 0, wxEXPAND);
    m_spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { Step(1); });
    m_spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { Step(-1); });
    LayOutCheckedDialog(*this, row, [this] { return TakeValues(); });
}

std::unique_ptr<CSpecDimension> CSpecDimension::ForColumns(wxWindow* parent, const KendrelDoc& document, int minimum,
                                                           int value)
{
    return std::make_unique<CSpecDimension>(parent, document, "Set Column Width(s)", "&Column Width:", minimum,
                                            value);
}

std::unique_ptr<CSpecDimension> CSpecDimension::ForRows(wxWindow* parent, const KendrelDoc& document, int minimum,
                                                        int value)
{
    return std::make_unique<CSpecDimension>(parent, document, "Set Row Height(s)", "&Row Height:", minimum, value);
}

void CSpecDimension::Step(int direction)
{
    const std::optional<int> now = TableUnitText::Parse(m_edit->GetValue().ToStdWstring(), m_unit);
    const double step = OCUnit(OCUnit::GetStep(m_unit), OCUnit::UnitId(m_unit)).GetValue(OCUnit::UnitId(5));
    const double next = std::clamp(now.value_or(m_minimum) + direction * std::max(1.0, std::round(step)),
                                   static_cast<double>(m_minimum), static_cast<double>(INT_MAX));
    m_edit->ChangeValue(TableUnitText::Format(static_cast<int>(next), m_unit));
    m_spin->SetValue(0);
}

bool CSpecDimension::TakeValues()
{
    const wxString text = m_edit->GetValue().Strip(wxString::both);
    if (text.empty()) {
        m_result.reset();
        return true;
    }
    const std::optional<int> value = TableUnitText::Parse(text.ToStdWstring(), m_unit);
    if (!value || *value < m_minimum || (m_minimum == 0 && *value <= 0)) {
        const int least = std::max(m_minimum, 1);
        InvalidInput::Tell(m_edit, "Please enter a size of at least " + TableUnitText::Format(least, m_unit) + ".");
        return false;
    }
    m_result = value;
    return true;
}
