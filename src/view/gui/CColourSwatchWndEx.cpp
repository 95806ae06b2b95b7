#include "view/gui/CColourSwatchWndEx.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/settings.h>

CColourSwatchWndEx::CColourSwatchWndEx(wxWindow* parent, Sink sink, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(120, 50), wxFULL_REPAINT_ON_RESIZE), m_sink(std::move(sink)),
      m_timer(this, ColourSwatchModel::kTimer),
      m_model({[this](const ColourSwatchModel::Message& m) {
                   if (m_sink)
                       m_sink(m);
               },
               [this](bool on) {
                   if (on)
                       m_timer.Start(ColourSwatchModel::kTimerPeriodMs);
                   else
                       m_timer.Stop();
               },
               [this](bool capture) {
                   if (capture && !HasCapture() && IsShownOnScreen())
                       CaptureMouse();
                   else if (!capture && HasCapture())
                       ReleaseMouse();
               }})
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CColourSwatchWndEx::OnPaint, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION})
        Bind(type, &CColourSwatchWndEx::OnMouse, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent& e) { m_model.OnTimer(e.GetId()); });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
}

void CColourSwatchWndEx::SetColourTransform(ColourTransform transform)
{
    m_transform = std::move(transform);
    Refresh(false);
}

void CColourSwatchWndEx::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    m_model.SetClientSize(size.x, size.y);
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : *wxWHITE));
    dc.Clear();
    const int s = ColourSwatchModel::SwatchSize(size.y);
    // No colour: a two-pixel checkerboard.
    for (int y = 1; y < 1 + s; ++y)
        for (int x = 1; x < 13; ++x) {
            dc.SetPen(((x / 2 + y / 2) % 2) ? *wxBLACK_PEN : *wxWHITE_PEN);
            dc.DrawPoint(x, y);
        }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(1, 1 + s, 12, s);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(1, 1 + 2 * s, 12, s + 1);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    dc.SetPen(wxPen(shadow));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const CRect frame = ColourSwatchModel::SwatchFrame(size.y);
    dc.DrawRectangle(frame.left, frame.top, frame.Width(), frame.Height());
    const CRect spectrum = ColourSwatchModel::SpectrumRect(size.x, size.y);
    if (spectrum.Width() <= 0 || spectrum.Height() <= 0)
        return;
    wxImage image(spectrum.Width(), spectrum.Height(), false);
    unsigned char* rgb = image.GetData();
    for (int y = spectrum.top; y < spectrum.bottom; ++y)
        for (int x = spectrum.left; x < spectrum.right; ++x) {
            uint32_t c = ColourSwatchModel::SpectrumColour(spectrum, x, y);
            if (m_transform)
                c = m_transform(c);
            *rgb++ = (c >> 16) & 0xFF;
            *rgb++ = (c >> 8) & 0xFF;
            *rgb++ = c & 0xFF;
        }
    dc.DrawBitmap(wxBitmap(image), spectrum.left, spectrum.top);
    dc.DrawRectangle(spectrum.left, spectrum.top, spectrum.Width(), spectrum.Height());
}

void CColourSwatchWndEx::OnMouse(wxMouseEvent& event)
{
    const wxSize size = GetClientSize();
    m_model.SetClientSize(size.x, size.y);
    const CPoint p(event.GetX(), event.GetY());
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        m_model.OnLButtonDown(p);
    else if (event.GetEventType() == wxEVT_LEFT_UP)
        m_model.OnLButtonUp(p);
    else
        m_model.OnMouseMove(p);
    event.Skip();
}
