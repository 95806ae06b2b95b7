#include "app/tables/gui/EdgeCtrl.h"

#include "app/tables/CellBorderEdges.h"
#include "platform/graphics/CLineStyle.h"

#include <wx/dcbuffer.h>

#include <cmath>

namespace {

constexpr int kEdgeLeft = 14;
constexpr int kEdgeRight = 88;
constexpr int kEdgeMiddle = (kEdgeLeft + kEdgeRight) / 2;
constexpr int kEdgeHit = 5;

struct EdgeLine {
    wxPoint from, to;
};

// Left, top, right, bottom, inside vertical, inside horizontal.
const EdgeLine kEdgeLines[CellBorderEdges::kCount] = {
    {{kEdgeLeft, kEdgeLeft}, {kEdgeLeft, kEdgeRight}},     {{kEdgeLeft, kEdgeLeft}, {kEdgeRight, kEdgeLeft}},
    {{kEdgeRight, kEdgeLeft}, {kEdgeRight, kEdgeRight}},   {{kEdgeLeft, kEdgeRight}, {kEdgeRight, kEdgeRight}},
    {{kEdgeMiddle, kEdgeLeft}, {kEdgeMiddle, kEdgeRight}}, {{kEdgeLeft, kEdgeMiddle}, {kEdgeRight, kEdgeMiddle}},
};

} // namespace

EdgeCtrl::EdgeCtrl(wxWindow* parent, CellBorderEdges& edges)
    : wxWindow(parent, kId, wxDefaultPosition, wxSize(kEdgeRight + kEdgeLeft, kEdgeRight + kEdgeLeft)), m_edges(edges)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &EdgeCtrl::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Click(e.GetPosition(), e.ShiftDown()); });
}

int EdgeCtrl::EdgeAt(const wxPoint& point)
{
    int best = -1;
    int bestDistance = kEdgeHit + 1;
    for (int i = 0; i < CellBorderEdges::kCount; ++i) {
        const EdgeLine& line = kEdgeLines[i];
        const bool vertical = line.from.x == line.to.x;
        const int along = vertical ? point.y : point.x;
        const int start = vertical ? line.from.y : line.from.x;
        const int end = vertical ? line.to.y : line.to.x;
        if (along < start || along > end)
            continue;
        const int distance = std::abs(vertical ? point.x - line.from.x : point.y - line.from.y);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void EdgeCtrl::Click(const wxPoint& point, bool add)
{
    const int edge = EdgeAt(point);
    if (edge < 0)
        return;
    m_edges.Click(edge, add);
    Refresh();
    if (m_onChange)
        m_onChange();
}

void EdgeCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (int i = 0; i < CellBorderEdges::kCount; ++i) {
        const EdgeLine& line = kEdgeLines[i];
        const OrvelGDI::CLineStyle* style = m_edges.GetEdgeLineStyle(i);
        const bool drawn = style && !style->IsNone();
        const int width = drawn ? std::max(1, static_cast<int>(std::lround(style->GetWidth() / 750.0))) : 1;
        wxColour colour = drawn ? *wxBLACK : wxColour(200, 200, 200);
        if (m_edges.IsSelected(i))
            colour = drawn ? wxColour(0, 90, 200) : wxColour(120, 160, 220);
        dc.SetPen(wxPen(colour, width, drawn ? wxPENSTYLE_SOLID : wxPENSTYLE_DOT));
        dc.DrawLine(line.from, line.to);
    }
}
