#include "app/tables/gui/TableFormatCtrl.h"

#include "app/tables/TableFormatAreas.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillSolid.h"

#include <wx/dcbuffer.h>

#include <algorithm>

TableFormatCtrl::TableFormatCtrl(wxWindow* parent, const TableFormatAreas& areas)
    : wxWindow(parent, kId, wxDefaultPosition, wxSize(240, 160)), m_areas(areas)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TableFormatCtrl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &TableFormatCtrl::OnMouse, this);
    Bind(wxEVT_MOTION, &TableFormatCtrl::OnMouse, this);
}

void TableFormatCtrl::SetSelection(const std::vector<CRect>& selection)
{
    m_selection = selection;
    Refresh();
    if (m_changed)
        m_changed();
}

void TableFormatCtrl::SetBinding(int binding)
{
    m_mirrored = binding == 1;
    Refresh();
}

wxRect TableFormatCtrl::CellRect(int x, int y) const
{
    const wxSize size = GetClientSize();
    const int w = std::max(1, size.x / std::max(1, m_areas.GetColumns()));
    const int h = std::max(1, size.y / std::max(1, m_areas.GetRows()));
    const int column = m_mirrored ? m_areas.GetColumns() - 1 - x : x;
    return wxRect(column * w, y * h, w, h);
}

wxPoint TableFormatCtrl::CellAt(const wxPoint& point) const
{
    const wxSize size = GetClientSize();
    const int w = std::max(1, size.x / std::max(1, m_areas.GetColumns()));
    const int h = std::max(1, size.y / std::max(1, m_areas.GetRows()));
    const int column = std::clamp(point.x / w, 0, m_areas.GetColumns() - 1);
    return wxPoint(m_mirrored ? m_areas.GetColumns() - 1 - column : column,
                   std::clamp(point.y / h, 0, m_areas.GetRows() - 1));
}

void TableFormatCtrl::OnMouse(wxMouseEvent& event)
{
    if (!IsEnabled() || (event.Dragging() && !event.LeftIsDown()) || (!event.Dragging() && !event.LeftDown()))
        return;
    const wxPoint cell = CellAt(event.GetPosition());
    if (event.LeftDown())
        m_press = cell;
    const CRect rect(std::min(m_press.x, cell.x), std::min(m_press.y, cell.y), std::max(m_press.x, cell.x) + 1,
                     std::max(m_press.y, cell.y) + 1);
    std::vector<CRect> selection = m_selection;
    if (event.LeftDown() && !event.ControlDown())
        selection.clear();
    if (event.LeftDown() || selection.empty())
        selection.push_back(rect);
    else
        selection.back() = rect;
    SetSelection(selection);
}

void TableFormatCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const CRect& borders = m_areas.GetBorders();
    for (int y = 0; y < m_areas.GetRows(); ++y)
        for (int x = 0; x < m_areas.GetColumns(); ++x) {
            wxColour colour(255, 255, 255);
            if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(m_areas.GetFillAt(x, y))) {
                const OrvelGDI::COLORREF rgb = solid->GetColour().GetRGB();
                colour = wxColour(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
            } else if (x < borders.left || y < borders.top || x >= m_areas.GetColumns() - borders.right ||
                       y >= m_areas.GetRows() - borders.bottom) {
                colour = wxColour(235, 235, 235);
            }
            dc.SetBrush(wxBrush(colour));
            dc.SetPen(*wxGREY_PEN);
            dc.DrawRectangle(CellRect(x, y));
        }
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(0, 90, 200), 2));
    for (const CRect& r : m_selection) {
        const wxRect a = CellRect(r.left, r.top);
        const wxRect b = CellRect(r.right - 1, r.bottom - 1);
        dc.DrawRectangle(a.Union(b));
    }
}
