// The connector's side of the connector tools: segment handles, sideways
// segment moves, reversal and detaching.
#include "objects/shapes/ConnectorObject.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The node indices of the connector's curve, in order.
std::vector<size_t> Nodes(const O2DCurve& curve)
{
    std::vector<size_t> nodes;
    for (size_t i = 0; i < curve.GetPointCount(); ++i)
        if (curve.IsNode(i))
            nodes.push_back(i);
    return nodes;
}

} // namespace

std::vector<CPoint> ConnectorObject::GetSegmentHandles() const
{
    std::vector<CPoint> handles;
    if (!HasPoints())
        return handles;
    const O2DCurve& curve = GetSubCurve(0);
    const std::vector<size_t> nodes = Nodes(curve);
    for (size_t k = 1; k + 2 < nodes.size(); ++k) {
        const CPoint a = curve.GetPoint(nodes[k]), b = curve.GetPoint(nodes[k + 1]);
        handles.push_back(CPoint(static_cast<int32_t>((int64_t(a.x) + b.x) / 2),
                                 static_cast<int32_t>((int64_t(a.y) + b.y) / 2)));
    }
    return handles;
}

bool ConnectorObject::IsVerticalSegment(int n) const
{
    return HasPoints() && IsVerticalSegmentOf(GetSubCurve(0), n);
}

bool ConnectorObject::IsVerticalSegmentOf(const O2DCurve& curve, int n)
{
    if (n < 0)
        return false;
    const std::vector<size_t> nodes = Nodes(curve);
    if (size_t(n) + 2 >= nodes.size())
        return false;
    const CPoint a = curve.GetPoint(nodes[size_t(n) + 1]), b = curve.GetPoint(nodes[size_t(n) + 2]);
    return std::llabs(int64_t(a.x) - b.x) < 2;
}

bool ConnectorObject::MoveSegment(int n, CPoint p)
{
    if (!HasPoints())
        return false;
    O2DCurve curve = GetSubCurve(0);
    if (!MoveSegmentOf(curve, n, p))
        return false;
    SetConnectorCurve(curve);
    return true;
}

bool ConnectorObject::MoveSegmentOf(O2DCurve& curve, int n, CPoint p)
{
    if (n < 0)
        return false;
    const std::vector<size_t> nodes = Nodes(curve);
    // Only inner segments have handles: the end segments stay on their ports.
    if (size_t(n) + 3 >= nodes.size())
        return false;
    const bool vertical = IsVerticalSegmentOf(curve, n);
    for (size_t k : {nodes[size_t(n) + 1], nodes[size_t(n) + 2]}) {
        CPoint q = curve.GetPoint(k);
        (vertical ? q.x : q.y) = vertical ? p.x : p.y;
        curve.SetPoint(k, q);
    }
    return true;
}

void ConnectorObject::SwapEndLinks()
{
    // Each end's mirror names this connector's end as its far port. Both
    // ends may meet one object at one point: every mirror is found before
    // any port changes, and each is taken by one end only.
    std::vector<std::pair<Link*, Link*>> ends;
    for (int i = 0; i < GetLinkCount(); ++i) {
        Link* link = GetLink(i);
        const int32_t end = link->GetFromPort();
        if (end != 0 && end != 1)
            continue;
        Link* found = nullptr;
        if (DrawObject* target = link->GetToObject())
            for (int k = 0; k < target->GetLinkCount() && !found; ++k) {
                Link* mirror = target->GetLink(k);
                const bool taken = std::any_of(ends.begin(), ends.end(), [&](const auto& e) { return e.second == mirror; });
                if (!taken && mirror->GetToObject() == this && mirror->GetToPort() == end &&
                    mirror->GetPosition() == link->GetPosition())
                    found = mirror;
            }
        ends.emplace_back(link, found);
    }
    for (auto& [link, mirror] : ends) {
        link->SetFromPort(1 - link->GetFromPort());
        if (mirror)
            mirror->SetToPort(1 - mirror->GetToPort());
    }
}

void ConnectorObject::DetachAllLinks()
{
    for (int i = GetLinkCount(); i-- > 0;) {
        RemoveBackLinks(GetLink(i));
        TakeLink(i);
    }
}
