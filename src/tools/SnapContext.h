#pragma once
// Snapping: moves a dragged point, edge, rectangle or angle onto nearby
// targets (ruler and master guides, page edges, margins and layout guides,
// page centres, the grids, ruler marks and the recent alignment points of
// other objects). A tool builds a context for its view on the stack,
// configures it and asks; the search keeps the nearest candidate per axis
// and leaves the lines that explain the winners on the feedback tool.
// Everything is in paper coordinates (document units).
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <cstdint>
#include <limits>

class DrawObject;
class KendrelView;
class MouseTool;
class Selection;
class Spread;

class SnapContext {
public:
    // Target bits.
    enum Target : uint32_t {
        kRulerGuides = 1, kLayoutGuides = 2, kMasterGuides = 4, kLayoutGuides2 = 8, kGrid = 16, kPageEdges = 32,
        kMargins = 64, kPixelGrid = 128, kPorts = 256, kRulerMarks = 512, kObjects = 1024, kPageCentres = 2048,
        kMarginCentres = 4096, kAllPageFeatures = 8192,
    };
    enum Axis : uint32_t { kAxisX = 1, kAxisY = 2, kAxisBoth = 3 };
    static constexpr uint32_t kViewFlagsAll = 7935;
    static constexpr uint32_t kNewContextTargets = 7423;
    static constexpr uint32_t kNothing = std::numeric_limits<uint32_t>::max();
    static constexpr int32_t kPixelGridSpacing = 750;

    struct Distances {
        uint32_t x = kNothing;
        uint32_t y = kNothing;
    };

    explicit SnapContext(KendrelView* view);

    // The view's flag word: every target whose setting is on.
    static uint32_t ViewSnapFlags();
    // "Snapping Distance" pixels in document units at the view's zoom.
    static int32_t ViewTolerance(const KendrelView* view);

    SnapContext& SetView(KendrelView* view);
    SnapContext& Refresh();
    SnapContext& SetTool(MouseTool* tool) { m_tool = tool; return *this; }
    SnapContext& SetSpread(Spread* spread) { m_spread = spread; return *this; }
    SnapContext& SetTolerance(int32_t x, int32_t y) { m_tolX = x; m_tolY = y; return *this; }
    SnapContext& SetTargets(uint32_t flags) { m_targets = flags; return *this; }
    SnapContext& ClearTargets(uint32_t flags) { m_targets &= ~flags; return *this; }
    SnapContext& SetAxes(uint32_t axes) { m_axes = axes; return *this; }
    SnapContext& SetMirrorFlags(uint32_t flags) { m_mirror = flags; return *this; }
    SnapContext& SetEdges(uint32_t edges) { m_edges = edges; return *this; }
    SnapContext& SetOption1(bool on) { m_option1 = on; return *this; }
    SnapContext& SetOption2(bool on) { m_option2 = on; return *this; }
    SnapContext& SetSelection(Selection* selection) { m_selection = selection; return *this; }
    SnapContext& SetForce(bool force) { m_force = force; return *this; }

    uint32_t GetTargets() const { return m_targets; }
    uint32_t GetAxes() const { return m_axes; }
    int32_t GetToleranceX() const { return m_tolX; }
    MouseTool* GetTool() const { return m_tool; }
    Selection* GetSelection() const { return m_selection; }

    // Moves the point only when snapping applies ("Snapping" unless Alt
    // inverts it, or forced).
    void SnapPoint(Distances& distances, CPoint& point);
    // Always moves the point, with the context's edges given to the search.
    void SnapPointForced(Distances& distances, CPoint& point);
    // The rectangle rebuilt around the snapped handle; the rectangle is in
    // the coordinates that `toPaper` maps to the paper.
    CRect SnapHandle(int handle, const CRect& rect, const O2DLtGeneral& toPaper);
    // The moving edges of a resize snapped, one axis at a time.
    CRect SnapResizeRect(int handle, const CRect& rect, const O2DLtGeneral& toPaper);
    // A moved rectangle snapped by its nearer edge or its centre, per axis.
    CRect SnapMoveRect(const CRect& paperRect);
    // Catches the point on one of the nine reference points of the objects.
    void SnapToSelectionPoints(Selection& selection, CPoint& point);
    // The rotation of a drag around the selection's origin, 0 to 2 pi.
    double SnapRotation(Selection& selection, CPoint press, CPoint current);
    DrawObject* GetSnappedObject() const { return m_snapped; }

private:
    // The search itself; answers the result point.
    CPoint Search(Distances& distances, CPoint point, uint32_t edges, DrawObject** snapped);

    KendrelView* m_view = nullptr;
    Spread* m_spread = nullptr;
    int32_t m_tolX = 0, m_tolY = 0;
    uint32_t m_targets = kNewContextTargets;
    uint32_t m_axes = kAxisBoth;
    uint32_t m_mirror = 0;
    uint32_t m_edges = 0;
    bool m_option1 = false, m_option2 = false;
    MouseTool* m_tool = nullptr;
    Selection* m_selection = nullptr;
    bool m_force = false;
    DrawObject* m_snapped = nullptr;
};
