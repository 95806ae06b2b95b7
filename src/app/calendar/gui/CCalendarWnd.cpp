#include "app/calendar/gui/CCalendarWnd.h"

#include "tables/CalendarDates.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

wxDEFINE_EVENT(wxEVT_CALENDARWND_PRESS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CALENDARWND_CLICK, wxCommandEvent);

CCalendarWnd::CCalendarWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, L"CalendarCtrl")
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_PAINT, &CCalendarWnd::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CCalendarWnd::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CCalendarWnd::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &CCalendarWnd::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CCalendarWnd::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CCalendarWnd::OnFocus, this);
}

void CCalendarWnd::GetDate(int& year, int& month, int& day) const
{
    year = m_year;
    month = m_month;
    day = m_day;
}

void CCalendarWnd::SetDate(int year, int month, int day)
{
    m_year = std::clamp(year, 1, 9999);
    m_month = std::clamp(month, 0, 11);
    m_day = std::clamp(day, 0, CalendarDates::DaysInMonth(m_year, m_month) - 1);
    Refresh();
}

int CCalendarWnd::HitTest(int x, int y, int width, int height, int year, int month)
{
    if (width <= 0 || height <= 0)
        return -1;
    const int column = x * 6 / width;
    const int row = y * 6 / height;
    const int f = CalendarDates::GetFirstDayColumn(year, month, 0);
    const int n = CalendarDates::DaysInMonth(year, month);
    if (row == 1 && column < f)
        return -1;
    const int last = (n + f - 1) / 7 + 1;
    if ((row == last && column > (n + f - 1) % 7) || row > last)
        return -1;
    const int day = row * 7 + column - f - 7;
    return day >= 0 && day < n ? day : -1;
}

void CCalendarWnd::SelectDay(int day)
{
    if (day < 0 || day >= CalendarDates::DaysInMonth(m_year, m_month))
        return;
    m_day = day;
    Refresh();
}

wxPoint CCalendarWnd::Anchor(int column, int row) const
{
    const int margin = std::abs(GetFont().GetPixelSize().GetHeight());
    const wxRect inner = GetClientRect().Deflate(margin);
    return {inner.x + inner.width * column / 6, inner.y + inner.height * row / 6};
}

wxRect CCalendarWnd::TextBox(wxDC& dc, const wxString& text, int column, int row) const
{
    const wxSize extent = dc.GetTextExtent(text) + wxSize(2, 2);
    const wxPoint anchor = Anchor(column, row);
    return {anchor.x - extent.x / 2, anchor.y - extent.y / 2, extent.x, extent.y};
}

void CCalendarWnd::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    const wxRect client = GetClientRect();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const int fontHeight = std::abs(GetFont().GetPixelSize().GetHeight());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER)));
    dc.DrawRectangle(0, 0, client.width, (client.height - 2 * fontHeight) / 6);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    for (int i = 0; i < 7; ++i) {
        const wxString initial = wxString(CalendarDates::GetDayName(i)).Left(1);
        dc.DrawText(initial, TextBox(dc, initial, i, 0).GetTopLeft());
    }
    const int f = CalendarDates::GetFirstDayColumn(m_year, m_month, 0);
    const int n = CalendarDates::DaysInMonth(m_year, m_month);
    for (int i = 0; i < n; ++i) {
        const wxString number = wxString::Format(L"%d", i + 1);
        wxRect box = TextBox(dc, number, (i + f) % 7, (i + f) / 7 + 1);
        box.x -= 1;
        box.y -= 1;
        box.width += 1;
        box.height += 1;
        if (i == m_day) {
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.DrawRectangle(box);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
            if (HasFocus()) {
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
                dc.DrawRectangle(box);
                dc.SetPen(*wxTRANSPARENT_PEN);
            }
        } else {
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
        }
        dc.DrawText(number, box.GetTopLeft() + wxPoint(1, 1));
    }
}

void CCalendarWnd::Notify(const wxEventType& type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CCalendarWnd::PressAt(const wxPoint& point)
{
    const wxSize size = GetClientSize();
    const int margin = std::abs(GetFont().GetPixelSize().GetHeight());
    SelectDay(HitTest(point.x, point.y, size.x - 2 * margin, size.y - 2 * margin, m_year, m_month));
    Notify(wxEVT_CALENDARWND_PRESS);
}

void CCalendarWnd::MoveBy(int days)
{
    SelectDay(m_day + days);
    Notify(wxEVT_CALENDARWND_PRESS);
}

void CCalendarWnd::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    SetFocus();
    PressAt(event.GetPosition());
}

void CCalendarWnd::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    Notify(wxEVT_CALENDARWND_CLICK);
}

void CCalendarWnd::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_LEFT: MoveBy(-1); break;
    case WXK_UP: MoveBy(-7); break;
    case WXK_RIGHT: MoveBy(1); break;
    case WXK_DOWN: MoveBy(7); break;
    default: event.Skip(); break;
    }
}

void CCalendarWnd::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    Refresh();
}
