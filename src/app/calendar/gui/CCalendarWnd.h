#pragma once
// A small month grid: seven weekday columns from Monday under a band of
// weekday initials, one selected day moved with the mouse or the arrow
// keys. It tells its parent of every press or arrow key
// (wxEVT_CALENDARWND_PRESS) and of every release (wxEVT_CALENDARWND_CLICK).
#include <wx/window.h>

wxDECLARE_EVENT(wxEVT_CALENDARWND_PRESS, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CALENDARWND_CLICK, wxCommandEvent);

class CCalendarWnd : public wxWindow {
public:
    CCalendarWnd(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(180, 150));

    // Month 0..11, day 0-based.
    void GetDate(int& year, int& month, int& day) const;
    // Clamped to 1..9999, 0..11 and the month's days.
    void SetDate(int year, int month, int day);

    // The 0-based day under a point of a grid of the size, -1 for none.
    static int HitTest(int x, int y, int width, int height, int year, int month);
    // Selects the day (ignored outside the month).
    void SelectDay(int day);
    // What a press or an arrow key does.
    void PressAt(const wxPoint& point);
    void MoveBy(int days);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void Notify(const wxEventType& type);
    // The anchor of column c, row r in the inner rectangle.
    wxPoint Anchor(int column, int row) const;
    wxRect TextBox(wxDC& dc, const wxString& text, int column, int row) const;

    int m_year = 2000;
    int m_month = 0;
    int m_day = 0;
};
