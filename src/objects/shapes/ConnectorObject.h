#pragma once
// A line between two page objects that stays attached when they move: a
// poly-curve of one curve whose first point is the start end and last point
// the end end, each attachable to a port of another object through a pair of
// links. "Straight" connectors only move their ends; "Elbow" connectors are
// routed again in horizontal and vertical runs round the attached objects.
#include "objects/connectors/ConnectorRouter.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/kernel/EnumNames.h"

enum class ConnectorRouteType : int { Straight = 0, Elbow = 1 };
template <> const wchar_t* const Kernel::EnumTraits<ConnectorRouteType>::c_names[];

// What an interactive edit lends a reroute: the object and port under a free
// end, and the mapping of an object into the coordinates the tool routes in.
class IConnectorEndSnapper {
public:
    virtual ~IConnectorEndSnapper() = default;
    // The object whose port the point snaps to (null: none), and the port's place.
    virtual DrawObject* FindSnappedPort(CPoint point, CPoint& snapped) const = 0;
    virtual O2DLtGeneral GetObjectToViewTransform(DrawObject& object) const = 0;
};

class ConnectorObject : public PolyCurveObject {
    VT_DECLARE_SERIAL(ConnectorObject)

public:
    static constexpr int kSchema = 1;

    ConnectorObject() = default;
    ConnectorObject(const ConnectorObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<ConnectorObject>(*this); }
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    const char* GetEditToolName() const override { return "ConnectorEditTool"; }
    bool IsConnector() const override { return true; }
    // Its route is recomputed from its ends; a mesh would be lost.
    bool CanMeshWarp() const override { return false; }

    ConnectorRouteType GetRouteType() const { return m_routeType; }
    void SetRouteType(ConnectorRouteType type) { m_routeType = type; }

    // Ends in spread coordinates.
    CPoint GetStartPoint() const;
    CPoint GetEndPoint() const;
    bool IsStartAt(CPoint p) const { return HasPoints() && GetStartPoint() == p; }
    bool IsEndAt(CPoint p) const { return HasPoints() && GetEndPoint() == p; }
    void MoveStart(CPoint p) { MoveEndPoint(false, p); }
    void MoveEnd(CPoint p) { MoveEndPoint(true, p); }
    bool MoveLinkedEnd(CPoint from, CPoint to) override;
    // A curve with at least one point: what the tools can edit.
    bool HasPoints() const { return GetSubCurveCount() > 0 && !GetSubCurve(0).IsEmpty(); }
    Link* GetStartLink() const { return FindEndLink(0); }
    Link* GetEndLink() const { return FindEndLink(1); }
    bool IsConnectedTo(const DrawObject* object) const;
    // Replaces the poly-curve by this one curve.
    void SetConnectorCurve(const O2DCurve& curve);

    // Routes the curve (spread coordinates, or the tool's) again for an
    // elbow connector; a straight one keeps it.
    virtual void Reroute(const IConnectorEndSnapper* tool, O2DCurve& curve);
    // The direction in which a route leaves the object through point s.
    static RouteDirection SideDirection(const IConnectorEndSnapper* tool, DrawObject& object, CPoint s);
    RouteDirection GetStartDirection(const IConnectorEndSnapper* tool, const O2DCurve& curve) const;
    RouteDirection GetEndDirection(const IConnectorEndSnapper* tool, const O2DCurve& curve) const;
    RouteDirection HitDirection(const IConnectorEndSnapper* tool, CPoint p) const;
    void CollectEndObstacle(const IConnectorEndSnapper* tool, CPoint p, O2DPolyPolyCurve& out) const;

    // --- What the connector tools edit (ConnectorObjectEditing.cpp) ---
    // The middles of the inner segments (all but the first and the last),
    // in the connector's coordinates: the handles that drag a segment sideways.
    std::vector<CPoint> GetSegmentHandles() const;
    // Segment n runs from node n + 1 to node n + 2: vertical when their x are
    // within 2 units, otherwise horizontal when their y are.
    bool IsVerticalSegment(int n) const;
    // Moves both nodes of inner segment n across to the point's x (vertical
    // segment) or y (horizontal one); false for no such segment.
    bool MoveSegment(int n, CPoint p);
    // The same two on any connector curve (a tool's working copy).
    static bool IsVerticalSegmentOf(const O2DCurve& curve, int n);
    static bool MoveSegmentOf(O2DCurve& curve, int n, CPoint p);
    // Reversing the curve: each link's end swaps (start becomes end).
    void SwapEndLinks();
    // A connector moved as a whole comes off its objects: every link and
    // its mirror go.
    void DetachAllLinks();

    void ApplyDefaultAttributes(const OCAttributesMgr& settings) override;
    using PolyCurveObject::ApplyDefaultAttributes;
    void ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports) override;
    // Moves the links; inside a group, links to objects outside it are dropped.
    void TransformLinks(const O2DLtBase& transform) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PolyCurveObject::GetProperties;
    using PolyCurveObject::SetProperties;

private:
    Link* FindEndLink(int port) const;
    void MoveEndPoint(bool last, CPoint p);
    RouteDirection LinkDirection(const Link* link, const IConnectorEndSnapper* tool, CPoint free) const;
    void LinkObstacle(const Link* link, const IConnectorEndSnapper* tool, CPoint free, O2DPolyPolyCurve& out) const;
    // The other objects of the connector's layer near the way between its
    // ends, for an elbow route to pass around.
    void AddOtherObstacles(const IConnectorEndSnapper* tool, const O2DCurve& curve, ConnectorRouter& router) const;
    static constexpr int kMaxOtherObstacles = 8;

    ConnectorRouteType m_routeType = ConnectorRouteType::Straight;
};
