#pragma once
// The sample grid of the Table page: its cells shaded with their areas'
// fills, header and footer rows and first and last columns marked, and a
// selection of rectangles made by dragging (Ctrl adds one).
#include "platform/geometry/CRect.h"

#include <wx/window.h>

#include <functional>
#include <vector>

class TableFormatAreas;

class TableFormatCtrl : public wxWindow {
public:
    static constexpr int kId = 14766;

    TableFormatCtrl(wxWindow* parent, const TableFormatAreas& areas);

    const std::vector<CRect>& GetSelection() const { return m_selection; }
    void SetSelection(const std::vector<CRect>& selection);
    void ClearSelection() { SetSelection({}); }
    void SetOnSelectionChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // The grid cell under a client point, clamped to the grid.
    wxPoint CellAt(const wxPoint& point) const;
    // A right-to-left binding shows the first column at the right.
    void SetBinding(int binding);

private:
    wxRect CellRect(int x, int y) const;
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    const TableFormatAreas& m_areas;
    bool m_mirrored = false;
    std::vector<CRect> m_selection;
    wxPoint m_press;
    std::function<void()> m_changed;
};
