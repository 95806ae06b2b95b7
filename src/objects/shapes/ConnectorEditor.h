#pragma once
// What the two connector tools share, apart from their windows: the objects
// whose ports show near the pointer, the port the pointer would snap to,
// the segment handle under the pointer, the marks they draw, the cursor of
// a segment drag and the commands of their context bar. The tools feed it
// the view's geometry; nothing here needs a window.
#include "objects/shapes/ConnectorObject.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <functional>
#include <vector>

class ConnectorEditor {
public:
    enum class MarkKind {
        End,           // a connector end: white, black outline
        SegmentHandle, // white, black outline
        Port,          // white, outlined in the colour of the object's layer
        HoveredPort,   // red, no outline
    };
    struct Mark {
        CPoint at; // view coordinates
        MarkKind kind;
        const DrawObject* object; // whose layer colours a port mark; null otherwise
        bool operator==(const Mark&) const = default;
    };
    // A mark is a square this many device pixels each side of its point.
    static constexpr int kMarkHalfSide = 3;
    // The drag modes of the tools, and the cursors of a segment drag.
    static constexpr int kDrawMode = 32, kEndDragMode = 33, kSegmentDragMode = 34, kMoveDragMode = 18;
    static constexpr int kVerticalSegmentCursor = 23004, kHorizontalSegmentCursor = 23005;
    // The connector tools' commands; and the context bar's groups, in order.
    static constexpr int kConnectorTool = 41340, kElbowConnectorTool = 41341;
    static const std::vector<std::vector<int>>& ContextToolbarGroups();

    // The selected object as a connector, or null.
    static ConnectorObject* AsConnector(DrawObject* selected);

    void ClearHover();
    // `nearby` are the objects within the snapping distance of the pointer
    // (view coordinates); `exclude` (the dragged connector) is left out. The
    // pointer snaps through the tool to a port of one of them, or to none.
    void UpdateHover(const std::vector<DrawObject*>& nearby, const DrawObject* exclude,
                     const IConnectorEndSnapper& snapper, CPoint pointer);
    const std::vector<DrawObject*>& GetHoverObjects() const { return m_hoverObjects; }
    DrawObject* GetHoveredObject() const { return m_hoveredObject; }
    // (-1, -1) when the pointer snaps to no port.
    CPoint GetHoveredPoint() const { return m_hoveredPoint; }

    // The marks of the connector's two ends; `toView` maps the connector's coordinates.
    static std::vector<Mark> EndMarks(const ConnectorObject* connector, const O2DLtBase& toView);
    // The marks of the hover objects' ports (each object mapped by `toView`), then the hovered port.
    std::vector<Mark> PortMarks(const std::function<O2DLtGeneral(DrawObject&)>& toView) const;

    // The first segment handle whose 6 x 6 pixel box holds the pointer
    // (client pixels; `toClient` maps the connector's coordinates) becomes
    // the segment handle; false, none, when the pointer is on no handle.
    bool HitSegmentHandle(const ConnectorObject& connector, const O2DLtBase& toClient, CPoint pointer);
    int GetSegmentHandle() const { return m_segmentHandle; }
    void SetSegmentHandle(int n) { m_segmentHandle = n; }
    // The cursor of a segment drag (0 outside one).
    int GetSegmentCursor(const ConnectorObject* connector, int dragMode) const;

    // Moves inner segment n of a working curve (view coordinates) across to
    // the point, in the connector's coordinates (`toConnector`): its
    // neighbours stretch, nothing is routed again. False for no such segment.
    static bool MoveSegment(O2DCurve& working, int n, CPoint point, const O2DLtBase& toConnector);
    // Before any other drag of the edit tool (a move of the whole
    // connector): the connector comes off the objects it joined.
    static void AfterEditDrag(ConnectorObject* connector);

private:
    std::vector<DrawObject*> m_hoverObjects; // not owned
    DrawObject* m_hoveredObject = nullptr;
    CPoint m_hoveredPoint{-1, -1};
    int m_segmentHandle = -1;
};
