#include "tools/gui/ColourPickerZoomWnd.h"

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/pen.h>

ColourPickerZoomWnd::ColourPickerZoomWnd(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE)
{
    SetSize(kSize, kSize);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ColourPickerZoomWnd::OnPaint, this);
}

void ColourPickerZoomWnd::MoveTo(CPoint screen)
{
    m_source = CRect(screen.x - 5, screen.y - 5, screen.x + 6, screen.y + 6);
    Move(screen.x + kOffset, screen.y);
    if (!IsShown())
        Show();
    Refresh(true);
    Update();
}

void ColourPickerZoomWnd::Draw(wxDC& dc, wxDC& screen) const
{
    const wxSize client = dc.GetSize();
    dc.StretchBlit(0, 0, client.x, client.y, &screen, m_source.left, m_source.top, m_source.Width(),
                   m_source.Height());
    const int cx = client.x / 2;
    const int cy = client.y / 2;
    dc.SetPen(*wxBLACK_PEN);
    // Each line leaves out its end point, as line drawing does.
    dc.DrawLine(cx - 20, cy, cx - 4, cy);
    dc.DrawLine(cx, cy - 20, cx, cy - 4);
    dc.DrawLine(cx + 20, cy, cx + 4, cy);
    dc.DrawLine(cx, cy + 20, cx, cy + 4);
}

void ColourPickerZoomWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxScreenDC screen;
    if (!screen.IsOk())
        return;
    Draw(dc, screen);
}
