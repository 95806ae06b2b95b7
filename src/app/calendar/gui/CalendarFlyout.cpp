#include "app/calendar/gui/CalendarFlyout.h"

#include "app/calendar/gui/CCalendarWnd.h"
#include "tables/CalendarDates.h"

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CalendarFlyout::CalendarFlyout(wxWindow* parent, int year, int month, int day)
    : wxPopupTransientWindow(parent, wxBORDER_SIMPLE), m_year(year), m_month(month), m_day(day)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* previous = new wxButton(this, 13668, L"<", wxDefaultPosition, wxSize(24, 24));
    m_label = new wxStaticText(this, wxID_ANY, L"", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    auto* next = new wxButton(this, 13283, L">", wxDefaultPosition, wxSize(24, 24));
    top->Add(previous, 0);
    top->Add(m_label, 1, wxALIGN_CENTRE_VERTICAL);
    top->Add(next, 0);
    sizer->Add(top, 0, wxEXPAND | wxALL, 2);
    m_grid = new CCalendarWnd(this, 11359, wxDefaultPosition, wxSize(176, 150));
    sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 2);
    SetSizerAndFit(sizer);
    m_grid->SetDate(year, month, day);
    m_label->SetLabel(GetMonthLabel());
    previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrevMonth(); });
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNextMonth(); });
    m_grid->Bind(wxEVT_CALENDARWND_CLICK, &CalendarFlyout::OnGridClick, this);
}

void CalendarFlyout::GetDate(int& year, int& month, int& day) const
{
    year = m_year;
    month = m_month;
    day = m_day;
}

wxString CalendarFlyout::GetMonthLabel() const
{
    int year, month, day;
    m_grid->GetDate(year, month, day);
    return wxString::Format(L"%s %d", CalendarDates::GetMonthName(month), year);
}

void CalendarFlyout::Step(int months)
{
    int year, month, day;
    m_grid->GetDate(year, month, day);
    month += months;
    if (month < 0) {
        month = 11;
        --year;
    } else if (month > 11) {
        month = 0;
        ++year;
    }
    m_grid->SetDate(year, month, day);
    m_label->SetLabel(GetMonthLabel());
}

void CalendarFlyout::OnPrevMonth()
{
    Step(-1);
}

void CalendarFlyout::OnNextMonth()
{
    Step(1);
}

void CalendarFlyout::OnGridClick(wxCommandEvent&)
{
    m_grid->GetDate(m_year, m_month, m_day);
    Dismiss();
}

void CalendarFlyout::OnDismiss()
{
    m_tracking = false;
}

void CalendarFlyout::Track(const wxPoint& screen)
{
    Position(screen, wxSize(0, 0));
    m_tracking = true;
    Popup();
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (m_tracking && loop && IsShown())
        loop->Dispatch();
}
