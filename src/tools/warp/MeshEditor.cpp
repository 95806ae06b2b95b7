#include "tools/warp/MeshEditor.h"

#include "platform/geometry/O2DBezCurve.h"
#include "platform/geometry/O2DMesh_Net.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>

using OrvelGDI::CWarpMesh;

namespace {

using Node = O2DMesh_Node;
constexpr int kCurveSamples = 24;
// The inside of a cell is searched on a lattice this fine.
constexpr int kCellSamples = 16;

double Distance(O2DDblPoint a, O2DDblPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Distance from p to segment a-b, and where on it (0 to 1).
double SegmentDistance(O2DDblPoint p, O2DDblPoint a, O2DDblPoint b, double& along)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    along = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return Distance(p, {a.x + along * dx, a.y + along * dy});
}

int Opposite(int direction)
{
    switch (direction) {
    case Node::kLeft: return Node::kRight;
    case Node::kRight: return Node::kLeft;
    case Node::kUp: return Node::kDown;
    default: return Node::kUp;
    }
}

bool HasHandle(const O2DMesh_Net& net, int row, int column, int direction)
{
    switch (direction) {
    case Node::kLeft: return column > 0;
    case Node::kRight: return column < net.GetColumns();
    case Node::kUp: return row > 0;
    default: return row < net.GetRows();
    }
}

// Handle pairs of a junction lined up as its type asks: mirrored, or on one
// line with their own lengths.
void ShapeJunction(const O2DMesh_Net& net, int row, int column, Node& node)
{
    if (node.smoothness == MeshEditor::kSharp)
        return;
    for (int first : {int(Node::kLeft), int(Node::kUp)}) {
        const int second = Opposite(first);
        if (!HasHandle(net, row, column, first) || !HasHandle(net, row, column, second))
            continue;
        const O2DDblPoint a = node.handle[first] - node.pos;
        const O2DDblPoint b = node.pos - node.handle[second];
        const O2DDblPoint mean{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (node.smoothness == MeshEditor::kSymmetric) {
            node.handle[first] = node.pos + mean;
            node.handle[second] = node.pos - mean;
            continue;
        }
        const double length = std::hypot(mean.x, mean.y);
        if (length <= 0)
            continue;
        const O2DDblPoint dir{mean.x / length, mean.y / length};
        const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
        node.handle[first] = node.pos + O2DDblPoint{dir.x * la, dir.y * la};
        node.handle[second] = node.pos - O2DDblPoint{dir.x * lb, dir.y * lb};
    }
}

} // namespace

O2DDblPoint MeshEditor::ToObject(const CWarpMesh& mesh, O2DDblPoint unit)
{
    const O2DDblRect& box = mesh.GetSrcBBox();
    return {box.left + unit.x * box.Width(), box.top + unit.y * box.Height()};
}

O2DDblPoint MeshEditor::ToUnit(const CWarpMesh& mesh, O2DDblPoint point)
{
    const O2DDblRect& box = mesh.GetSrcBBox();
    const double w = box.Width(), h = box.Height();
    return {w != 0 ? (point.x - box.left) / w : 0, h != 0 ? (point.y - box.top) / h : 0};
}

std::vector<O2DDblPoint> MeshEditor::EdgePoints(const CWarpMesh& mesh, int row, int column, bool horizontal,
                                                int samples)
{
    const O2DMesh_Net& net = mesh.GetNet();
    const Node& a = net.GetNode(row, column);
    const Node& b = horizontal ? net.GetNode(row, column + 1) : net.GetNode(row + 1, column);
    const O2DBezCurve curve = horizontal ? O2DBezCurve(a.pos, a.handle[Node::kRight], b.handle[Node::kLeft], b.pos)
                                         : O2DBezCurve(a.pos, a.handle[Node::kDown], b.handle[Node::kUp], b.pos);
    std::vector<O2DDblPoint> points;
    points.reserve(size_t(samples) + 1);
    for (int i = 0; i <= samples; ++i)
        points.push_back(ToObject(mesh, curve.Evaluate(double(i) / samples)));
    return points;
}

MeshEditor::Item MeshEditor::HitTest(const CWarpMesh& mesh, O2DDblPoint point, double tolerance) const
{
    Item item;
    if (mesh.IsEmpty())
        return item;
    if (m_target && Distance(point, m_target->point) <= tolerance) {
        item = m_target->item;
        item.kind = kInsertPlace;
        return item;
    }
    const O2DMesh_Net& net = mesh.GetNet();
    double best = tolerance;
    // The handles of the selected junctions come first: they lie over the rest.
    for (const auto& [row, column] : m_selected) {
        if (row > net.GetRows() || column > net.GetColumns())
            continue;
        const Node& node = net.GetNode(row, column);
        for (int d = 0; d < 4; ++d) {
            const double distance = Distance(point, ToObject(mesh, node.handle[d]));
            if (HasHandle(net, row, column, d) && distance <= best) {
                best = distance;
                item = Item{kHandle, row, column, d};
            }
        }
    }
    if (item.kind != kNothing)
        return item;
    for (int r = 0; r <= net.GetRows(); ++r)
        for (int c = 0; c <= net.GetColumns(); ++c) {
            const double distance = Distance(point, ToObject(mesh, net.GetNode(r, c).pos));
            if (distance <= best) {
                best = distance;
                item = Item{kJunction, r, c};
            }
        }
    if (item.kind != kNothing)
        return item;
    for (bool horizontal : {true, false})
        for (int r = 0; r <= net.GetRows() - (horizontal ? 0 : 1); ++r)
            for (int c = 0; c <= net.GetColumns() - (horizontal ? 1 : 0); ++c) {
                const std::vector<O2DDblPoint> points = EdgePoints(mesh, r, c, horizontal, kCurveSamples);
                for (size_t i = 0; i + 1 < points.size(); ++i) {
                    double along = 0;
                    const double distance = SegmentDistance(point, points[i], points[i + 1], along);
                    if (distance <= best) {
                        best = distance;
                        item = Item{kCurve, r, c, -1, horizontal, (double(i) + along) / kCurveSamples};
                    }
                }
            }
    if (item.kind != kNothing)
        return item;
    const O2DDblRect inside = net.GetBBox();
    const O2DDblPoint unit = ToUnit(mesh, point);
    if (unit.x >= inside.left && unit.x <= inside.right && unit.y >= inside.top && unit.y <= inside.bottom)
        item.kind = kBackground;
    return item;
}

std::optional<MeshEditor::Target> MeshEditor::TargetAt(const CWarpMesh& mesh, const Item& item,
                                                       O2DDblPoint point) const
{
    const O2DMesh_Net& net = mesh.GetNet();
    if (item.kind == kCurve) {
        if (!(item.t > 0 && item.t < 1))
            return std::nullopt;
        Target target{item, item.horizontal ? item.t : 0, item.horizontal ? 0 : item.t, point};
        const Node& a = net.GetNode(item.row, item.column);
        const Node& b = item.horizontal ? net.GetNode(item.row, item.column + 1) : net.GetNode(item.row + 1, item.column);
        const O2DBezCurve curve = item.horizontal
                                      ? O2DBezCurve(a.pos, a.handle[Node::kRight], b.handle[Node::kLeft], b.pos)
                                      : O2DBezCurve(a.pos, a.handle[Node::kDown], b.handle[Node::kUp], b.pos);
        target.point = ToObject(mesh, curve.Evaluate(item.t));
        return target;
    }
    if (item.kind != kBackground)
        return std::nullopt;
    // The nearest place of a lattice over each cell.
    std::optional<Target> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (int r = 0; r < net.GetRows(); ++r)
        for (int c = 0; c < net.GetColumns(); ++c) {
            const double u0 = net.GetColumnSource(c), u1 = net.GetColumnSource(c + 1);
            const double v0 = net.GetRowSource(r), v1 = net.GetRowSource(r + 1);
            for (int i = 1; i < kCellSamples; ++i)
                for (int j = 1; j < kCellSamples; ++j) {
                    const double s = double(i) / kCellSamples, t = double(j) / kCellSamples;
                    const O2DDblPoint at = ToObject(mesh, net.Map(u0 + s * (u1 - u0), v0 + t * (v1 - v0)));
                    const double distance = Distance(at, point);
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = Target{Item{kBackground, r, c}, s, t, at};
                    }
                }
        }
    return best;
}

MeshEditor::Item MeshEditor::Press(const CWarpMesh& mesh, O2DDblPoint point, double tolerance, bool shift)
{
    m_pressed = HitTest(mesh, point, tolerance);
    m_pressPoint = m_dragPoint = point;
    switch (m_pressed.kind) {
    case kJunction: {
        const std::pair<int, int> node{m_pressed.row, m_pressed.column};
        if (shift) {
            if (!m_selected.erase(node))
                m_selected.insert(node);
        } else if (!m_selected.count(node)) {
            m_selected = {node};
        }
        m_target.reset();
        break;
    }
    case kCurve:
    case kBackground:
        if (!shift)
            m_selected.clear();
        m_target = TargetAt(mesh, m_pressed, point);
        break;
    case kNothing:
        if (!shift)
            m_selected.clear();
        m_target.reset();
        break;
    default:
        break;
    }
    m_selectedAtPress = m_selected;
    return m_pressed;
}

std::optional<CRect> MeshEditor::GetMarquee() const
{
    if (m_pressed.kind != kBackground)
        return std::nullopt;
    CRect r(CPoint(int32_t(std::lround(m_pressPoint.x)), int32_t(std::lround(m_pressPoint.y))),
            CPoint(int32_t(std::lround(m_dragPoint.x)), int32_t(std::lround(m_dragPoint.y))));
    r.NormalizeRect();
    return r;
}

bool MeshEditor::Drag(const CWarpMesh& atPress, CWarpMesh& mesh, O2DDblPoint to)
{
    m_dragPoint = to;
    const O2DDblPoint from = ToUnit(atPress, m_pressPoint), now = ToUnit(atPress, to);
    const O2DDblPoint delta{now.x - from.x, now.y - from.y};
    const Item& it = m_pressed;
    if (it.kind == kBackground) {
        // A marquee: the junctions inside join the selection of the press.
        m_target.reset();
        m_selected = m_selectedAtPress;
        const CRect marquee = *GetMarquee();
        const O2DMesh_Net& net = mesh.GetNet();
        for (int r = 0; r <= net.GetRows(); ++r)
            for (int c = 0; c <= net.GetColumns(); ++c) {
                const O2DDblPoint p = ToObject(mesh, net.GetNode(r, c).pos);
                if (p.x >= marquee.left && p.x <= marquee.right && p.y >= marquee.top && p.y <= marquee.bottom)
                    m_selected.insert({r, c});
            }
        return false;
    }
    if (!IsItemDrag() || it.kind == kInsertPlace)
        return false;
    mesh = atPress;
    O2DMesh_Net& net = mesh.GetNet();
    const O2DMesh_Net& before = atPress.GetNet();
    switch (it.kind) {
    case kJunction:
        for (const auto& [r, c] : m_selected)
            net.GetNode(r, c).Offset(delta);
        break;
    case kHandle: {
        Node& node = net.GetNode(it.row, it.column);
        node.handle[it.direction] = before.GetNode(it.row, it.column).handle[it.direction] + delta;
        const int other = Opposite(it.direction);
        if (node.smoothness != kSharp && HasHandle(net, it.row, it.column, other)) {
            const O2DDblPoint arm = node.handle[it.direction] - node.pos;
            if (node.smoothness == kSymmetric) {
                node.handle[other] = node.pos - arm;
            } else {
                const double length = std::hypot(arm.x, arm.y);
                const O2DDblPoint old = node.handle[other] - node.pos;
                const double keep = std::hypot(old.x, old.y);
                if (length > 0)
                    node.handle[other] = node.pos - O2DDblPoint{arm.x / length * keep, arm.y / length * keep};
            }
        }
        break;
    }
    case kCurve:
        if (it.horizontal) {
            net.GetNode(it.row, it.column).handle[Node::kRight] =
                before.GetNode(it.row, it.column).handle[Node::kRight] + delta;
            net.GetNode(it.row, it.column + 1).handle[Node::kLeft] =
                before.GetNode(it.row, it.column + 1).handle[Node::kLeft] + delta;
        } else {
            net.GetNode(it.row, it.column).handle[Node::kDown] =
                before.GetNode(it.row, it.column).handle[Node::kDown] + delta;
            net.GetNode(it.row + 1, it.column).handle[Node::kUp] =
                before.GetNode(it.row + 1, it.column).handle[Node::kUp] + delta;
        }
        // A dragged curve is no place to insert at.
        m_target.reset();
        break;
    default:
        return false;
    }
    net.InvalidateBBox();
    return true;
}

void MeshEditor::Clear()
{
    m_selected.clear();
    m_selectedAtPress.clear();
    m_target.reset();
    m_pressed = Item();
}

bool MeshEditor::AddNode(CWarpMesh& mesh)
{
    if (!m_target)
        return false;
    O2DMesh_Net& net = mesh.GetNet();
    const Target target = *m_target;
    bool added = false;
    if (target.item.kind == kCurve) {
        added = target.item.horizontal ? net.InsertColumn(target.item.column, target.u) >= 0
                                       : net.InsertRow(target.item.row, target.v) >= 0;
    } else {
        added = net.InsertColumn(target.item.column, target.u) >= 0;
        added = net.InsertRow(target.item.row, target.v) >= 0 || added;
    }
    net.InvalidateBBox();
    // The indices moved on: nothing stays selected.
    m_selected.clear();
    m_target.reset();
    return added;
}

bool MeshEditor::IsDelNodeEnabled(const CWarpMesh& mesh) const
{
    const O2DMesh_Net& net = mesh.GetNet();
    return std::any_of(m_selected.begin(), m_selected.end(), [&](const std::pair<int, int>& n) {
        return (n.first > 0 && n.first < net.GetRows()) || (n.second > 0 && n.second < net.GetColumns());
    });
}

bool MeshEditor::DelNode(CWarpMesh& mesh)
{
    O2DMesh_Net& net = mesh.GetNet();
    std::set<int, std::greater<int>> rows, columns;
    for (const auto& [r, c] : m_selected) {
        if (r > 0 && r < net.GetRows())
            rows.insert(r);
        if (c > 0 && c < net.GetColumns())
            columns.insert(c);
    }
    bool removed = false;
    // From the last line back, so that the indices still to go stay valid.
    for (int c : columns)
        removed = net.RemoveColumn(c) || removed;
    for (int r : rows)
        removed = net.RemoveRow(r) || removed;
    m_selected.clear();
    m_target.reset();
    return removed;
}

void MeshEditor::SetSelectedNodesSmoothness(CWarpMesh& mesh, int smoothness) const
{
    O2DMesh_Net& net = mesh.GetNet();
    for (const auto& [r, c] : m_selected) {
        Node& node = net.GetNode(r, c);
        node.smoothness = smoothness;
        ShapeJunction(net, r, c, node);
    }
    net.InvalidateBBox();
}

bool MeshEditor::DoAllSelectedNodesMatchSmoothness(const CWarpMesh& mesh, int smoothness) const
{
    if (m_selected.empty())
        return false;
    return std::all_of(m_selected.begin(), m_selected.end(), [&](const std::pair<int, int>& n) {
        return mesh.GetNet().GetNode(n.first, n.second).smoothness == smoothness;
    });
}

void MeshEditor::Reinit(CWarpMesh& mesh)
{
    O2DMesh_Net& net = mesh.GetNet();
    net.Create(net.GetRows(), net.GetColumns());
    Clear();
}
