#pragma once
// The node editing of a warp mesh, apart from any view: what of the mesh
// lies under a point (a junction, a handle of a selected junction, an edge
// curve, a place marked for a new junction, the inside of the mesh), the
// selected junctions, the marked insertion place, and the edits a press and
// a drag make: selecting, moving junctions, handles and curves, marquee
// selection, adding a junction line, node types and resetting. Points are in
// the warped object's own coordinates; the mesh keeps its nodes in the unit
// square of its source box.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DDblPoint.h"
#include "platform/graphics/CWarpMesh.h"

#include <optional>
#include <set>
#include <utility>

class MeshEditor {
public:
    // Kinds of what lies under a point.
    enum Kind : int {
        kNothing = int(0x80000001),
        kBackground = 0,
        kPlain = 1,
        kHandle = 2,
        kJunction = 3,
        kCurve = 6,
        kInsertPlace = 9,
    };
    // Node types.
    enum Smoothness : int { kSymmetric = 0, kSmooth = 2, kSharp = 4 };
    // What an edit reported did, as the warp edit command names it.
    enum Operation : int {
        kSelect = 5,
        kMoveNodes = 6,
        kAddNode = 7,
        kDeleteNodes = 8,
        kChangeNodeType = 9,
        kResetMesh = 10,
    };

    struct Item {
        int kind = kNothing;
        int row = -1, column = -1;
        int direction = -1;      // a handle's (O2DMesh_Node's)
        bool horizontal = false; // a curve along a row line
        double t = 0;            // where on the curve
    };

    Item HitTest(const OrvelGDI::CWarpMesh& mesh, O2DDblPoint point, double tolerance) const;

    // --- The press and the drag that follows ---
    // Selects (Shift toggles) a junction, marks an insertion place on a
    // curve or inside the mesh, or starts a marquee; answers the item.
    Item Press(const OrvelGDI::CWarpMesh& mesh, O2DDblPoint point, double tolerance, bool shift);
    // The drag so far applied to the mesh as it was at the press; answers
    // whether the mesh changed (a marquee changes only the selection).
    bool Drag(const OrvelGDI::CWarpMesh& atPress, OrvelGDI::CWarpMesh& mesh, O2DDblPoint to);
    const Item& GetPressed() const { return m_pressed; }
    bool IsItemDrag() const { return m_pressed.kind != kBackground && m_pressed.kind != kPlain && m_pressed.kind != kNothing; }
    // The marquee of a drag over the mesh's inside (object coordinates).
    std::optional<CRect> GetMarquee() const;

    // --- Selection and the insertion place ---
    bool IsAnyNodesSelected() const { return !m_selected.empty(); }
    bool IsSelected(int row, int column) const { return m_selected.count({row, column}) != 0; }
    const std::set<std::pair<int, int>>& GetSelected() const { return m_selected; }
    void DeselectNodes() { m_selected.clear(); }
    bool HasIntersection() const { return m_target.has_value(); }
    void ClearIntersection() { m_target.reset(); }
    // Forgets the press, the selection and the insertion place.
    void Clear();

    // --- Edits ---
    bool IsAddNodeEnabled() const { return m_target.has_value(); }
    // A junction line through the insertion place: a new column across a
    // row curve, a new row across a column curve, both inside a cell.
    bool AddNode(OrvelGDI::CWarpMesh& mesh);
    // A selected junction goes with its inner lines: its column unless it
    // stands on the left or right edge, its row unless on the top or bottom.
    bool IsDelNodeEnabled(const OrvelGDI::CWarpMesh& mesh) const;
    bool DelNode(OrvelGDI::CWarpMesh& mesh);
    void SetSelectedNodesSmoothness(OrvelGDI::CWarpMesh& mesh, int smoothness) const;
    bool DoAllSelectedNodesMatchSmoothness(const OrvelGDI::CWarpMesh& mesh, int smoothness) const;
    // Back to an even straight grid of as many cells.
    void Reinit(OrvelGDI::CWarpMesh& mesh);

    // A point of the unit square in object coordinates and back.
    static O2DDblPoint ToObject(const OrvelGDI::CWarpMesh& mesh, O2DDblPoint unit);
    static O2DDblPoint ToUnit(const OrvelGDI::CWarpMesh& mesh, O2DDblPoint point);
    // An edge curve in object coordinates, sampled.
    static std::vector<O2DDblPoint> EdgePoints(const OrvelGDI::CWarpMesh& mesh, int row, int column, bool horizontal,
                                              int samples);

private:
    struct Target {
        Item item;             // the curve, or the inside of a cell
        double u = 0, v = 0;   // the place in the cell (fractions of its width and height)
        O2DDblPoint point;     // object coordinates
    };
    std::optional<Target> TargetAt(const OrvelGDI::CWarpMesh& mesh, const Item& item, O2DDblPoint point) const;

    std::set<std::pair<int, int>> m_selected;
    std::optional<Target> m_target;
    Item m_pressed;
    O2DDblPoint m_pressPoint;
    O2DDblPoint m_dragPoint;
    std::set<std::pair<int, int>> m_selectedAtPress;
};
