#include "tools/hotspot/HotSpotNodes.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "objects/TreeConnection.h"
#include "objects/shapes/HotSpot.h"
#include "platform/geometry/O2DStraightLine.h"

#include <cmath>

namespace {

O2DDblPoint Dbl(CPoint p) { return {double(p.x), double(p.y)}; }

} // namespace

std::vector<CPoint> HotSpotNodes::Positions(const HotSpot* hotspot)
{
    if (!hotspot)
        return {};
    O2DArrayPoint points = hotspot->GetPointsCopy();
    points.Transform(hotspot->GetScale());
    return points.Points();
}

CPoint HotSpotNodes::SpreadToNodes(const HotSpot& hotspot, CPoint point)
{
    const O2DLtGeneral total = hotspot.GetTotalTransform();
    return total.IsInvertible() ? total.GetInverse().Applied(point) : point;
}

CPoint HotSpotNodes::OffsetToNodes(const HotSpot& hotspot, CPoint offset)
{
    const O2DLtGeneral total = hotspot.GetTotalTransform();
    if (!total.IsInvertible())
        return offset;
    const O2DLtGeneral inverse = total.GetInverse();
    double x0 = 0, y0 = 0, x = offset.x, y = offset.y;
    inverse.ApplyTo(x0, y0);
    inverse.ApplyTo(x, y);
    return {int32_t(std::lround(x - x0)), int32_t(std::lround(y - y0))};
}

int HotSpotNodes::HitNode(const std::vector<CPoint>& nodes, CPoint point, int32_t square)
{
    const int32_t half = square / 2;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (std::abs(point.x - nodes[i].x) <= half && std::abs(point.y - nodes[i].y) <= half)
            return int(i);
    return -1;
}

bool HotSpotNodes::HitEdge(const std::vector<CPoint>& nodes, CPoint point, double tolerance, int& start, int& end)
{
    start = end = -1;
    const int n = int(nodes.size());
    if (n < 2)
        return false;
    int from = 0;
    for (int i = 1; i <= n; ++i) {
        const int to = i % n;
        if (nodes[size_t(to)] == nodes[size_t(from)]) {
            from = to;
            continue;
        }
        if (O2DStraightLine(Dbl(nodes[size_t(from)]), Dbl(nodes[size_t(to)])).IsPointOnLine(Dbl(point), tolerance)) {
            start = from;
            end = to;
            return true;
        }
        from = to;
    }
    return false;
}

int HotSpotNodes::NextNode(int selected, int count, bool backwards)
{
    if (count <= 0)
        return 0;
    const int next = selected + (backwards ? -1 : 1);
    if (next >= count)
        return 0;
    if (next < 0)
        return count - 1;
    return next;
}

std::vector<CPoint> HotSpotNodes::MoveNode(std::vector<CPoint> nodes, int index, CPoint to)
{
    if (index >= 0 && size_t(index) < nodes.size())
        nodes[size_t(index)] = to;
    return nodes;
}

std::vector<CPoint> HotSpotNodes::MoveEdge(std::vector<CPoint> nodes, int start, int end, CPoint offset)
{
    for (int i : {start, end})
        if (i >= 0 && size_t(i) < nodes.size())
            nodes[size_t(i)] += offset;
    return nodes;
}

std::vector<CPoint> HotSpotNodes::InsertOnEdge(std::vector<CPoint> nodes, int start, int end, CPoint point)
{
    if (start < 0 || end < 0 || size_t(start) >= nodes.size() || size_t(end) >= nodes.size())
        return nodes;
    const O2DDblPoint p =
        O2DStraightLine(Dbl(nodes[size_t(start)]), Dbl(nodes[size_t(end)])).ClosestPointOnLine(Dbl(point));
    const CPoint rounded(int32_t(std::lround(p.x)), int32_t(std::lround(p.y)));
    nodes.insert(nodes.begin() + end, rounded);
    return nodes;
}

namespace {

O2DArrayPoint PointsOf(const HotSpot& hotspot, const std::vector<CPoint>& nodes)
{
    O2DArrayPoint points(nodes.data(), nodes.size());
    if (hotspot.GetScale().IsInvertible())
        points.Transform(hotspot.GetScale().GetInverse());
    return points;
}

} // namespace

void HotSpotNodes::SetNodes(HotSpot& hotspot, const std::vector<CPoint>& nodes)
{
    hotspot.SetPoints(PointsOf(hotspot, nodes));
    hotspot.InvalidateBounds();
}

void HotSpotNodes::Commit(Selection& selection, HotSpot& hotspot, const std::vector<CPoint>& nodes,
                          const std::wstring& description)
{
    auto copy = std::make_unique<HotSpot>(hotspot);
    copy->SetPoints(PointsOf(hotspot, nodes));
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(&hotspot, std::move(copy), description)), selection,
                    true);
}

bool HotSpotNodes::DeleteNode(Selection& selection, HotSpot& hotspot, int& selected)
{
    std::vector<CPoint> nodes = Positions(&hotspot);
    if (nodes.size() < 4) {
        Selection whole(selection.GetDocument(), &hotspot);
        RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(1)), whole, true);
        selected = 0;
        return true;
    }
    if (selected < 0 || size_t(selected) >= nodes.size())
        return false;
    const bool last = size_t(selected) == nodes.size() - 1;
    nodes.erase(nodes.begin() + selected);
    if (last)
        selected = 0;
    Commit(selection, hotspot, nodes, L"Delete Hotspot Node");
    return true;
}
