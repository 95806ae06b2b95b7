#include "view/gui/RulerBar.h"

#include "view/KendrelView.h"
#include "view/RulerTicks.h"

#include <wx/dcbuffer.h>
#include <wx/brush.h>
#include <wx/pen.h>

#include <algorithm>
#include <cstdlib>
#include <wx/settings.h>

RulerBar::RulerBar(wxWindow* parent, KendrelView& view, bool horizontal)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE), m_view(view),
      m_horizontal(horizontal)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RulerBar::OnPaint, this);
}

void RulerBar::SetCursorMarker(int pixel)
{
    if (pixel != m_marker) {
        m_marker = pixel;
        Refresh(false);
    }
}

void RulerBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    wxFont font = GetFont();
    font.SetPointSize(7);
    dc.SetFont(font);
    const O2DDblPoint zero = m_view.ClientToPaper(O2DDblPoint(0, 0));
    const O2DDblPoint one = m_view.ClientToPaper(O2DDblPoint(1, 1));
    const CPoint origin = m_view.GetRulerOrigin();
    const int length = m_horizontal ? size.x : size.y;
    const double paperAtZero = m_horizontal ? zero.x : zero.y;
    const double pixelsPerPaper = 1.0 / (m_horizontal ? one.x - zero.x : one.y - zero.y);
    const auto marks = ComputeRulerMarks(paperAtZero, pixelsPerPaper, m_horizontal ? origin.x : origin.y,
                                         m_view.GetRulerUnit(), length);
    const int depth = m_horizontal ? size.y : size.x;
    for (const RulerMark& m : marks) {
        const int tick = m.major ? depth / 2 : depth / 5;
        if (m_horizontal) {
            dc.DrawLine(m.pixel, depth - tick, m.pixel, depth);
            if (m.major)
                dc.DrawText(m.label, m.pixel + 2, 0);
        } else {
            dc.DrawLine(depth - tick, m.pixel, depth, m.pixel);
            if (m.major)
                dc.DrawRotatedText(m.label, 0, m.pixel - 2, 90);
        }
    }
    DrawMarks(dc, depth);
    if (m_marker >= 0) {
        dc.SetPen(*wxRED_PEN);
        if (m_horizontal)
            dc.DrawLine(m_marker, 0, m_marker, depth);
        else
            dc.DrawLine(0, m_marker, depth, m_marker);
    }
}

int RulerBar::ToPixel(int32_t paper) const
{
    const CPoint client = m_view.PaperToClient(CPoint(paper, paper));
    return m_horizontal ? client.x : client.y;
}

void RulerBar::DrawMarks(wxDC& dc, int depth)
{
    const RulerMarks& marks = m_view.GetRulerMarks();
    if (marks.selection) {
        // The selection's extent as a band along the ruler's outer edge.
        const int from = ToPixel(m_horizontal ? marks.selection->left : marks.selection->top);
        const int to = ToPixel(m_horizontal ? marks.selection->right : marks.selection->bottom);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        if (m_horizontal)
            dc.DrawRectangle(std::min(from, to), 0, std::abs(to - from) + 1, 3);
        else
            dc.DrawRectangle(0, std::min(from, to), 3, std::abs(to - from) + 1);
    }
    if (!m_horizontal || !marks.text)
        return;
    const RulerMarks::Text& text = *marks.text;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    // The first line's indent points down from the top, the left and right
    // indents up from the bottom.
    const auto triangle = [&](int x, bool down) {
        const int tip = down ? 6 : depth - 6;
        const int base = down ? 0 : depth - 1;
        const wxPoint points[] = {{x - 4, base}, {x + 4, base}, {x, tip}};
        dc.DrawPolygon(3, points);
    };
    triangle(ToPixel(text.firstLine), true);
    triangle(ToPixel(text.left), false);
    triangle(ToPixel(text.right), false);
    // Tab stops: an L, an upturned T or a J by their kind.
    for (const RulerMarks::Tab& tab : text.tabs) {
        const int x = ToPixel(tab.x);
        const int y = depth - 3;
        dc.DrawLine(x, y - 5, x, y + 1);
        if (tab.kind != 'R')
            dc.DrawLine(x, y, x + 5, y);
        if (tab.kind != 'L')
            dc.DrawLine(x - 4, y, x + 1, y);
    }
}
