#include "objects/shapes/ConnectorObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/connectors/OrthogonalRouter.h"
#include "objects/shapes/GroupObject.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DPolyPolyCurve.h"
#include "platform/graphics/CFillNone.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cstdlib>

using namespace OrvelGDI;

template <>
const wchar_t* const Kernel::EnumTraits<ConnectorRouteType>::c_names[] = {L"Straight", L"Elbow", L""};

VT_IMPLEMENT_SERIAL(ConnectorObject, PolyCurveObject, VERSIONABLE_SCHEMA | 10)

ConnectorObject::ConnectorObject(const ConnectorObject& other) : PolyCurveObject(other), m_routeType(other.m_routeType)
{
}

bool ConnectorObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return PolyCurveObject::IsSameAs(other, flags) &&
           m_routeType == static_cast<const ConnectorObject&>(other).m_routeType;
}

int ConnectorObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitConnectorObject(this) : WALK_STOP;
}

CPoint ConnectorObject::GetStartPoint() const
{
    if (!HasPoints())
        return {};
    CPoint p = GetSubCurve(0).GetFirstPoint();
    const_cast<ConnectorObject*>(this)->GetTotalTransform().ApplyTo(p);
    return p;
}

CPoint ConnectorObject::GetEndPoint() const
{
    if (!HasPoints())
        return {};
    CPoint p = GetSubCurve(0).GetLastPoint();
    const_cast<ConnectorObject*>(this)->GetTotalTransform().ApplyTo(p);
    return p;
}

Link* ConnectorObject::FindEndLink(int port) const
{
    for (int i = 0; i < GetLinkCount(); ++i)
        if (GetLink(i)->GetFromPort() == port)
            return GetLink(i);
    return nullptr;
}

bool ConnectorObject::IsConnectedTo(const DrawObject* object) const
{
    for (const Link* link : {GetStartLink(), GetEndLink()})
        if (link && (link->GetFromObject() == object || link->GetToObject() == object))
            return true;
    return false;
}

void ConnectorObject::SetConnectorCurve(const O2DCurve& curve)
{
    O2DPolyCurve single;
    single.Add(curve);
    SetCurve(single);
}

bool ConnectorObject::MoveLinkedEnd(CPoint from, CPoint to)
{
    if (IsEndAt(from))
        MoveEnd(to);
    else if (IsStartAt(from))
        MoveStart(to);
    else
        return false;
    return true;
}

void ConnectorObject::MoveEndPoint(bool last, CPoint q)
{
    if (!HasPoints())
        return;
    const O2DLtGeneral toSpread = GetTotalTransform();
    O2DCurve curve = GetSubCurve(0);
    curve.Transform(toSpread);
    const size_t index = last ? curve.GetPointCount() - 1 : 0;
    const CPoint p = curve.GetPoint(index);
    if (p == q)
        return;
    for (int i = 0; i < GetLinkCount(); ++i)
        if (GetLink(i)->GetPosition() == p)
            GetLink(i)->SetPosition(q);
    curve.SetPoint(index, q);
    UpdateLinks(false);
    Reroute(nullptr, curve);
    curve.Transform(toSpread.GetInverse());
    SetConnectorCurve(curve);
}

RouteDirection ConnectorObject::SideDirection(const IConnectorEndSnapper* tool, DrawObject& object, CPoint s)
{
    if (object.IsConnector())
        return {};
    const O2DLtGeneral t = tool ? tool->GetObjectToViewTransform(object) : object.GetTotalTransform();
    auto onSide = [&](CRect r) -> RouteDirection {
        r = t.Applied(r).Normalized();
        if (s.x == r.left)
            return {-1, 0};
        if (s.y == r.top)
            return {0, -1};
        if (s.x == r.right)
            return {1, 0};
        if (s.y == r.bottom)
            return {0, 1};
        return {};
    };
    const CSize size = object.GetObjectSize();
    CRect own(0, 0, size.cx, size.cy);
    object.GetScale().ApplyTo(own);
    RouteDirection d = onSide(own);
    if (!d.IsNone())
        return d;
    d = onSide(object.GetBBox(true));
    if (!d.IsNone())
        return d;
    const CRect r = t.Applied(object.GetBBox(true)).Normalized();
    const int64_t dl = std::llabs(int64_t(s.x) - r.left), dr = std::llabs(int64_t(s.x) - r.right);
    const int64_t dt = std::llabs(int64_t(s.y) - r.top), db = std::llabs(int64_t(s.y) - r.bottom);
    if (std::min(dl, dr) < std::min(dt, db))
        return {dl < dr ? -1 : 1, 0};
    return {0, dt < db ? -1 : 1};
}

RouteDirection ConnectorObject::LinkDirection(const Link* link, const IConnectorEndSnapper* tool, CPoint free) const
{
    if (link) {
        DrawObject* target = link->GetToObject();
        const Port* port = target ? target->GetPort(std::max(0, link->GetToPort())) : nullptr;
        if (!port || link->GetToPort() < 0)
            return {};
        CPoint s = port->GetPosition();
        target->GetTotalTransform().ApplyTo(s);
        return SideDirection(nullptr, *target, s);
    }
    return tool ? HitDirection(tool, free) : RouteDirection{};
}

RouteDirection ConnectorObject::GetStartDirection(const IConnectorEndSnapper* tool, const O2DCurve& curve) const
{
    return LinkDirection(GetStartLink(), tool, curve.IsEmpty() ? CPoint() : curve.GetFirstPoint());
}

RouteDirection ConnectorObject::GetEndDirection(const IConnectorEndSnapper* tool, const O2DCurve& curve) const
{
    return LinkDirection(GetEndLink(), tool, curve.IsEmpty() ? CPoint() : curve.GetLastPoint());
}

namespace {

// The object's outlines, or its path box when it reports none, under t.
void ObjectObstacle(DrawObject& object, const O2DLtBase& t, O2DPolyPolyCurve& out)
{
    O2DPolyPolyCurve outline;
    object.GetOutlines(outline);
    if (outline.IsEmpty())
        outline.AddRect(object.GetPathBBox(true));
    outline.Transform(t);
    out.AppendPilfer(outline);
}

} // namespace

RouteDirection ConnectorObject::HitDirection(const IConnectorEndSnapper* tool, CPoint p) const
{
    if (!tool)
        return {};
    CPoint s;
    DrawObject* object = tool->FindSnappedPort(p, s);
    if (!object)
        return {};
    DrawObject* spread = const_cast<ConnectorObject*>(this)->GetSpread();
    if (spread && object->GetSpread() != spread)
        return {};
    return SideDirection(tool, *object, s);
}

void ConnectorObject::CollectEndObstacle(const IConnectorEndSnapper* tool, CPoint p, O2DPolyPolyCurve& out) const
{
    if (!tool)
        return;
    CPoint s;
    DrawObject* object = tool->FindSnappedPort(p, s);
    if (!object || object->IsConnector())
        return;
    DrawObject* spread = const_cast<ConnectorObject*>(this)->GetSpread();
    if (spread && object->GetSpread() != spread)
        return;
    ObjectObstacle(*object, tool->GetObjectToViewTransform(*object), out);
}

void ConnectorObject::LinkObstacle(const Link* link, const IConnectorEndSnapper* tool, CPoint free,
                                   O2DPolyPolyCurve& out) const
{
    if (!link) {
        CollectEndObstacle(tool, free, out);
        return;
    }
    DrawObject* target = link->GetToObject();
    if (!target || target == this)
        return;
    ObjectObstacle(*target, tool ? tool->GetObjectToViewTransform(*target) : target->GetTotalTransform(), out);
}

void ConnectorObject::AddOtherObstacles(const IConnectorEndSnapper* tool, const O2DCurve& curve,
                                        ConnectorRouter& router) const
{
    const DrawObject* parent = GetDrawParent();
    if (!parent)
        return;
    // The objects at the ends are the ends' own obstacles.
    std::vector<const DrawObject*> ends;
    for (const Link* link : {GetStartLink(), GetEndLink()})
        if (link)
            ends.push_back(link->GetToObject());
    if (tool)
        for (CPoint p : {curve.GetFirstPoint(), curve.GetLastPoint()}) {
            CPoint snapped;
            ends.push_back(tool->FindSnappedPort(p, snapped));
        }
    // Only objects near the way between the ends can be in it.
    CRect span(curve.GetFirstPoint(), curve.GetLastPoint());
    span.NormalizeRect();
    span.InflateRect(2 * OrthogonalRouter::kMargin, 2 * OrthogonalRouter::kMargin);
    int count = 0;
    for (Tree* c = parent->GetFirstChild(); c && count < kMaxOtherObstacles; c = c->GetNextSibling()) {
        DrawObject* other = AsDrawObject(c);
        if (!other || other == this || other->IsConnector() ||
            std::find(ends.begin(), ends.end(), other) != ends.end())
            continue;
        O2DPolyPolyCurve outline;
        ObjectObstacle(*other, tool ? tool->GetObjectToViewTransform(*other) : other->GetTotalTransform(), outline);
        const CRect box = outline.IsEmpty() ? CRect() : outline.GetBBox();
        CRect near;
        if (!near.IntersectRect(box, span))
            continue;
        router.AddObstacle(box);
        ++count;
    }
}

void ConnectorObject::Reroute(const IConnectorEndSnapper* tool, O2DCurve& curve)
{
    if (m_routeType != ConnectorRouteType::Elbow || curve.IsEmpty())
        return;
    OrthogonalRouter router;
    router.SetEnds(curve, GetStartDirection(tool, curve), GetEndDirection(tool, curve));
    O2DPolyPolyCurve start, end;
    LinkObstacle(GetStartLink(), tool, curve.GetFirstPoint(), start);
    LinkObstacle(GetEndLink(), tool, curve.GetLastPoint(), end);
    if (!start.IsEmpty())
        router.SetStartObstacle(start);
    if (!end.IsEmpty())
        router.SetEndObstacle(end);
    AddOtherObstacles(tool, curve, router);
    const O2DCurve& route = router.Route(false);
    curve.ReInit();
    curve.AddCurve(route);
}

void ConnectorObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    PolyCurveObject::ApplyDefaultAttributes(settings);
    DrawObject::SetBrushFill(CFillNone());
}

void ConnectorObject::ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports)
{
    if (!HasPoints())
        return;
    ports.push_back(std::make_unique<Port>(this, GetSubCurve(0).GetFirstPoint()));
    ports.push_back(std::make_unique<Port>(this, GetSubCurve(0).GetLastPoint()));
}

void ConnectorObject::TransformLinks(const O2DLtBase& transform)
{
    DrawObject::TransformLinks(transform);
    auto* group = dynamic_cast<GroupObject*>(GetDrawParent());
    if (!group)
        return;
    for (int i = GetLinkCount(); i-- > 0;) {
        const Link* link = GetLink(i);
        const DrawObject* target = link->GetToObject();
        if (target && target->GetDrawParent() == group)
            continue;
        RemoveBackLinks(link);
        TakeLink(i);
    }
}

void ConnectorObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    PolyCurveObject::Serialize(ar);
    if (schema == 1) {
        int type = static_cast<int>(m_routeType);
        OCFF::SerializeAsWord(ar, type);
        if (ar.IsLoading())
            m_routeType = type == 1 ? ConnectorRouteType::Elbow : ConnectorRouteType::Straight;
    }
}

bool ConnectorObject::GetProperties(IClassProperty* bag) const
{
    PolyCurveObject::GetProperties(bag);
    WriteEnumProperty(bag, L"Type", m_routeType, ConnectorRouteType::Straight);
    return true;
}

bool ConnectorObject::SetProperties(IClassProperty* bag)
{
    PolyCurveObject::SetProperties(bag);
    ReadEnumProperty(bag, L"Type", m_routeType, ConnectorRouteType::Straight);
    return true;
}
