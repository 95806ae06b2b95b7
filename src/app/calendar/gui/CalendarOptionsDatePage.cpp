#include "app/calendar/gui/CalendarOptionsDatePage.h"

#include "tables/CalendarDates.h"
#include "tables/CalendarOptions.h"

#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

CalendarOptionsDatePage::CalendarOptionsDatePage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, L"Please type the year you want:"), 0, wxALL, 4);
    // Wider than the accepted years, so that a typed year can be refused with a reason.
    m_year = new wxSpinCtrl(this, 15431, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 99999);
    sizer->Add(m_year, 0, wxALL, 4);
    wxArrayString months;
    for (int m = 0; m < 12; ++m)
        months.Add(L"&" + wxString(CalendarDates::GetMonthName(m)));
    m_month = new wxRadioBox(this, 12705, L"", wxDefaultPosition, wxDefaultSize, months, 3, wxRA_SPECIFY_COLS);
    sizer->Add(m_month, 0, wxALL, 4);
    SetSizer(sizer);
}

std::wstring CalendarOptionsDatePage::CheckYear(int year)
{
    return year < 1800 || year > 9999 ? L"Please enter a year between 1800 and 9999." : L"";
}

void CalendarOptionsDatePage::Load(const CalendarOptions& options)
{
    m_year->SetValue(options.year);
    m_loadedYear = m_year->GetValue();
    m_month->SetSelection(options.month);
}

bool CalendarOptionsDatePage::Save(CalendarOptions& options)
{
    // A year the caller gave and the user left alone is kept as it is.
    if (m_year->GetValue() == m_loadedYear) {
        options.month = m_month->GetSelection();
        return true;
    }
    if (const std::wstring problem = CheckYear(m_year->GetValue()); !problem.empty()) {
        if (IsShownOnScreen())
            wxMessageBox(problem, L"Calendar Wizard", wxOK | wxICON_WARNING, this);
        m_year->SetSelection(-1, -1);
        m_year->SetFocus();
        return false;
    }
    options.year = m_year->GetValue();
    options.month = m_month->GetSelection();
    return true;
}
