#include "app/calendar/gui/CalendarOptionsSquarePage.h"

#include "tables/CalendarDates.h"
#include "tables/CalendarOptions.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CalendarOptionsSquarePage::CalendarOptionsSquarePage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, L"&Which day do you want your weeks to begin on?"), 0, wxALL, 4);
    m_startDay = new wxChoice(this, 14474);
    for (int d = 0; d < 7; ++d)
        m_startDay->Append(CalendarDates::GetDayName(d));
    sizer->Add(m_startDay, 0, wxALL, 4);
    const wxString answers[] = {L"&Yes", L"&No"};
    m_room = new wxRadioBox(this, 13806, L"Do you want room to write in your calendar?", wxDefaultPosition,
                            wxDefaultSize, 2, answers, 2, wxRA_SPECIFY_COLS);
    sizer->Add(m_room, 0, wxALL, 4);
    m_limit = new wxCheckBox(this, 12818, L"Limit weeks to &five rows");
    sizer->Add(m_limit, 0, wxALL, 4);
    SetSizer(sizer);
}

void CalendarOptionsSquarePage::Load(const CalendarOptions& options)
{
    m_startDay->SetSelection(options.startDay);
    m_room->SetSelection(options.roomForTextChoice);
    m_limit->SetValue(options.limitToFiveWeeks);
    for (wxWindow* control : {static_cast<wxWindow*>(m_startDay), static_cast<wxWindow*>(m_room),
                              static_cast<wxWindow*>(m_limit)})
        control->Enable(options.IsSquareType());
}

bool CalendarOptionsSquarePage::Save(CalendarOptions& options)
{
    options.startDay = m_startDay->GetSelection();
    options.roomForTextChoice = m_room->GetSelection();
    options.limitToFiveWeeks = m_limit->GetValue();
    return true;
}
