#include "platform/graphics/CWarpMesh.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DNumberText.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cmath>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CWarpMesh, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kMaxLines = 64;

O2DDblRect Place(const CRect& r, bool normalise)
{
    O2DDblRect box(r);
    if (normalise)
        box.Normalize();
    return box;
}

} // namespace

bool CWarpMesh::Create(int rows, int columns, const CRect& source, bool normalise)
{
    if (rows < 1 || columns < 1 || rows > kMaxLines || columns > kMaxLines)
        return false;
    m_net.Create(rows, columns);
    m_source = Place(source, normalise);
    return true;
}

void CWarpMesh::SetSrcBBox(const CRect& source, bool normalise)
{
    m_source = Place(source, normalise);
}

bool CWarpMesh::SetFromO2DEnvelopeStyle(int style)
{
    return O2DEnvelopeStyle::Apply(m_net, style);
}

bool CWarpMesh::IsIdentity() const
{
    const int rows = m_net.GetRows(), columns = m_net.GetColumns();
    const auto near = [](O2DDblPoint a, double x, double y) {
        return std::fabs(a.x - x) <= 1e-12 && std::fabs(a.y - y) <= 1e-12;
    };
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const O2DMesh_Node& n = m_net.GetNode(r, c);
            const double u = m_net.GetColumnSource(c), v = m_net.GetRowSource(r);
            if (!near(n.pos, u, v))
                return false;
            // Only the handles of edges that exist move the map.
            if (c > 0 && !near(n.handle[O2DMesh_Node::kLeft], u - (u - m_net.GetColumnSource(c - 1)) / 3, v))
                return false;
            if (c < columns && !near(n.handle[O2DMesh_Node::kRight], u + (m_net.GetColumnSource(c + 1) - u) / 3, v))
                return false;
            if (r > 0 && !near(n.handle[O2DMesh_Node::kUp], u, v - (v - m_net.GetRowSource(r - 1)) / 3))
                return false;
            if (r < rows && !near(n.handle[O2DMesh_Node::kDown], u, v + (m_net.GetRowSource(r + 1) - v) / 3))
                return false;
        }
    return true;
}

O2DDblPoint CWarpMesh::ApplyTo(O2DDblPoint p) const
{
    return IsEmpty() ? p : m_net.ApplyTo(m_source, p);
}

std::vector<O2DDblPoint> CWarpMesh::ApplyTo(const std::vector<O2DDblPoint>& points, bool closed,
                                            double precision) const
{
    if (IsEmpty() || points.empty())
        return points;
    if (IsIdentity())
        return points;
    const double side = std::min(std::fabs(m_source.Width()), std::fabs(m_source.Height()));
    const double tolerance = std::max(precision, side * 1e-6);
    const auto map = [this](O2DDblPoint p) { return m_net.ApplyTo(m_source, p); };
    std::vector<O2DDblPoint> out;
    out.reserve(points.size() * 4);
    O2DDblPoint warped = map(points[0]);
    out.push_back(warped);
    const size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const O2DDblPoint& a = points[i];
        const O2DDblPoint& b = points[(i + 1) % points.size()];
        const O2DDblPoint wb = map(b);
        AppendWarpedSegment(map, a, warped, b, wb, tolerance, side / 16, out);
        warped = wb;
    }
    if (closed && out.size() > 1)
        out.pop_back(); // the closing segment ends where the polyline began
    return out;
}

Kernel::CPtr<CLtBitmap> CWarpMesh::ApplyTo(const CLtBitmap& input, const O2DDblRect& source, O2DDblRect& output,
                                           int maxSide) const
{
    if (input.IsEmpty() || !(source.Width() > 0) || !(source.Height() > 0))
        return {};
    // At the input's own resolution.
    return WarpPicture(input, source, output, input.GetWidth() / source.Width(), input.GetHeight() / source.Height(),
                       O2DLtBase(), maxSide);
}

Kernel::CPtr<CLtBitmap> CWarpMesh::ApplyTo(const CLtBitmap& input, const O2DDblRect& source, O2DDblRect& output,
                                           const O2DLtBase& warp, const O2DLtBase& local,
                                           const O2DLtBase* extra) const
{
    // Pixels per unit along each axis: the lengths the transforms give the unit steps.
    const auto scales = [](const O2DLtBase& t, double& sx, double& sy) {
        sx *= std::hypot(t.GetM11(), t.GetM21());
        sy *= std::hypot(t.GetM12(), t.GetM22());
    };
    double sx = 1, sy = 1;
    scales(warp, sx, sy);
    if (extra)
        scales(*extra, sx, sy);
    return WarpPicture(input, source, output, sx, sy, local, 8192);
}

Kernel::CPtr<CLtBitmap> CWarpMesh::WarpPicture(const CLtBitmap& input, const O2DDblRect& source, O2DDblRect& output,
                                               double sx, double sy, const O2DLtBase& local, int maxSide) const
{
    if (input.IsEmpty() || IsEmpty() || !(source.Width() > 0) || !(source.Height() > 0) || !local.IsInvertible()
        || !(sx > 0) || !(sy > 0) || maxSide < 1)
        return {};
    const O2DLtGeneral back = local.GetInverseAsGeneral();
    // Where the source's outline lands: through the local transform, the
    // mesh, and back; the answer covers the box of that.
    std::vector<O2DDblPoint> corners{
        {source.left, source.top}, {source.right, source.top}, {source.right, source.bottom}, {source.left, source.bottom}};
    for (O2DDblPoint& p : corners)
        local.ApplyTo(p);
    const double precision = std::min(std::fabs(m_source.Width()), std::fabs(m_source.Height())) / 1000;
    std::vector<O2DDblPoint> outline = ApplyTo(corners, true, precision);
    O2DDblRect box(INFINITY, INFINITY, -INFINITY, -INFINITY);
    for (O2DDblPoint& p : outline) {
        back.ApplyTo(p);
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    if (!(box.Width() > 0) || !(box.Height() > 0))
        return {};
    // Reduced as a whole when a side would pass the limit.
    const double over = std::max(box.Width() * sx, box.Height() * sy) / maxSide;
    if (over > 1) {
        sx /= over;
        sy /= over;
    }
    const int width = std::max(1, static_cast<int>(std::ceil(box.Width() * sx)));
    const int height = std::max(1, static_cast<int>(std::ceil(box.Height() * sy)));
    auto result = Kernel::CPtr<CLtBitmap>(new CLtBitmap);
    if (!result->Create(width, height, 32))
        return {};
    {
        CAlphaBitmapRC rc(*result);
        rc.SetViewTransform(O2DLtBase(sx, 0, -box.left * sx, 0, sy, -box.top * sy));
        // The mesh lives in the coordinates the local transform leads to.
        rc.PushWorldTransform(back);
        rc.PushMesh(this);
        rc.PushWorldTransform(local);
        rc.DrawBitmap(input, source.left, source.top, source.right, source.bottom);
        rc.PopWorldTransform();
        rc.PopMesh();
        rc.PopWorldTransform();
    }
    output = box;
    return result;
}

void CWarpMesh::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_source.left << m_source.top << m_source.right << m_source.bottom << m_bitmapWarp;
    } else {
        O2DDblRect box;
        box.left = ReadFinite(ar);
        box.top = ReadFinite(ar);
        box.right = ReadFinite(ar);
        box.bottom = ReadFinite(ar);
        bool bitmapWarp = false;
        ar >> bitmapWarp;
        m_source = box;
        m_bitmapWarp = bitmapWarp;
    }
    m_net.Serialize(ar);
}

bool CWarpMesh::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    const double box[4] = {m_source.left, m_source.top, m_source.right, m_source.bottom};
    node->AddAttribute(L"SrcBBox", CVariant(O2DNumberText::Format(box, 4)));
    node->AddAttribute(L"BitmapWarp", CVariant(m_bitmapWarp));
    return m_net.GetProperties(node->AddProperty(L"Net"));
}

bool CWarpMesh::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    double box[4];
    O2DMesh_Net net;
    if (!O2DNumberText::Parse(node->GetAttributeStr(L"SrcBBox"), box, 4) || !net.SetProperties(node->GetChild(L"Net")))
        return false;
    m_source = {box[0], box[1], box[2], box[3]};
    m_bitmapWarp = ReadInt(node, L"BitmapWarp", 0) != 0;
    m_net = std::move(net);
    return true;
}

} // namespace OrvelGDI
