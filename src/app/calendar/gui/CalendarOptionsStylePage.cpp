#include "app/calendar/gui/CalendarOptionsStylePage.h"

#include "tables/CalendarOptions.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

CalendarOptionsStylePage::CalendarOptionsStylePage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    const wxString kinds[] = {L"Square, with days along the &top", L"Square, with days do&wn the side",
                              L"As a &single column",             L"As &double columns",
                              L"As &treble columns",              L"As &quadruple columns"};
    m_type = new wxRadioBox(this, 14467, L"", wxDefaultPosition, wxDefaultSize, 6, kinds, 1, wxRA_SPECIFY_COLS);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_type, 0, wxALL, 4);
    SetSizer(sizer);
}

void CalendarOptionsStylePage::Load(const CalendarOptions& options)
{
    m_type->SetSelection(options.calendarType);
}

bool CalendarOptionsStylePage::Save(CalendarOptions& options)
{
    options.calendarType = m_type->GetSelection();
    return true;
}
