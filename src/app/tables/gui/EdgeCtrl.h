#pragma once
// The Border page's picture of the six edges of a cell range: two by two
// cells whose outer and inner lines show each edge's line, the selected
// ones marked. A click selects an edge, Shift-click adds one.
#include <wx/window.h>

#include <functional>

class CellBorderEdges;

class EdgeCtrl : public wxWindow {
public:
    static constexpr int kId = 12028;

    EdgeCtrl(wxWindow* parent, CellBorderEdges& edges);

    // The edge (0 to 5) nearest the point within the hit distance; -1 when
    // none is near. The edges run inside the rectangle (14, 14)-(88, 88).
    static int EdgeAt(const wxPoint& point);
    // After a click changed the selection.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    void Click(const wxPoint& point, bool add);

private:
    void OnPaint(wxPaintEvent& event);

    CellBorderEdges& m_edges;
    std::function<void()> m_onChange;
};
