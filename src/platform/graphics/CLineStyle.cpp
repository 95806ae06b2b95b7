#include "platform/graphics/CLineStyle.h"

#include "platform/geometry/O2DArrayPoint.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleVisitor.h"
#include "platform/graphics/CLineStyleWalker.h"
#include "platform/graphics/GDITypes.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/classlib/OCFF.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

namespace OrvelGDI {

VT_IMPLEMENT_DYNAMIC(CLineStyle, CObject)
VT_IMPLEMENT_SERIAL(CLineStyleNone, CLineStyle, VERSIONABLE_SCHEMA | 1)

void CLineStyle::SetJoin(LineJoin join, double miterLimit)
{
    m_join = join;
    m_miterLimit = miterLimit < 1 ? 1 : miterLimit;
}

void CLineStyle::SetAlignment(double inner, double outer)
{
    m_inner = inner < 0 ? 0 : inner;
    m_outer = outer < 0 ? 0 : outer;
}

void CLineStyle::Transform(const O2DLtBase& transform)
{
    if (m_scaleWithObject)
        SetWidth(m_width * std::sqrt(std::fabs(transform.GetDeterminant())));
}

void CLineStyle::ApplyStroke(cairo_t* cr) const
{
    cairo_set_line_width(cr, m_width);
    static constexpr cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    static constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_cap(cr, caps[static_cast<int>(m_cap)]);
    cairo_set_line_join(cr, joins[static_cast<int>(m_join)]);
    cairo_set_miter_limit(cr, m_miterLimit);
    const std::vector<double> dashes = GetDashLengths();
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}

bool CLineStyle::IsEqual(const CLineStyle& o) const
{
    return GetRuntimeClass() == o.GetRuntimeClass() && m_width == o.m_width
        && m_scaleWithObject == o.m_scaleWithObject && m_internalEnds == o.m_internalEnds
        && m_behindFill == o.m_behindFill && m_cap == o.m_cap && m_join == o.m_join
        && m_miterLimit == o.m_miterLimit && m_startEnd == o.m_startEnd && m_finishEnd == o.m_finishEnd
        && m_endScale == o.m_endScale && m_inner == o.m_inner && m_outer == o.m_outer
        && m_doubleLine == o.m_doubleLine;
}

size_t CLineStyle::GetHash() const
{
    size_t h = std::hash<std::string_view>()(GetRuntimeClass()->m_lpszClassName);
    h = HashMix(h, std::hash<double>()(m_width));
    const unsigned flags = m_scaleWithObject | m_internalEnds << 1 | m_behindFill << 2
        | static_cast<unsigned>(m_cap) << 3 | static_cast<unsigned>(m_join) << 5;
    h = HashMix(h, flags);
    h = HashMix(h, static_cast<size_t>(m_startEnd) << 16 ^ static_cast<size_t>(m_finishEnd));
    return HashMix(h, static_cast<size_t>(m_doubleLine));
}

std::unique_ptr<CLineStyle> CLineStyle::SetMasked(const CLineStyle& target, const CLineStyle& source, unsigned mask)
{
    // The pattern bit decides the kind (and its dashes); every other property
    // comes from the source when its bit is set, else from the target.
    std::unique_ptr<CLineStyle> result = (mask & kLinePattern) ? source.Clone() : target.Clone();
    const auto pick = [&](unsigned bit) { return (mask & bit) ? &source : &target; };
    CLineStyle& r = *result;
    r.m_width = pick(kLineWeight)->m_width;
    r.m_behindFill = pick(kLineBehindFill)->m_behindFill;
    r.m_startEnd = pick(kLineStartEnd)->m_startEnd;
    r.m_finishEnd = pick(kLineFinishEnd)->m_finishEnd;
    r.m_join = pick(kLineJoin)->m_join;
    r.m_miterLimit = pick(kLineJoin)->m_miterLimit;
    r.m_scaleWithObject = pick(kLineScaleWithObject)->m_scaleWithObject;
    r.m_internalEnds = pick(kLineInternalEnds)->m_internalEnds;
    r.m_endScale = pick(kLineEndScale)->m_endScale;
    r.m_cap = pick(kLineCap)->m_cap;
    r.m_inner = pick(kLineAlignment)->m_inner;
    r.m_outer = pick(kLineAlignment)->m_outer;
    r.m_doubleLine = pick(kLinePattern)->m_doubleLine;
    return result;
}

namespace {

// Enumerations read from outside keep to their ranges.
template <class E>
E EnumFrom(long v, E last)
{
    return static_cast<E>(std::clamp<long>(v, 0, static_cast<long>(last)));
}

} // namespace

void CLineStyle::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << m_width << m_scaleWithObject << m_internalEnds << m_behindFill << static_cast<uint8_t>(m_cap)
           << static_cast<uint8_t>(m_join) << m_miterLimit << static_cast<int32_t>(m_startEnd)
           << static_cast<int32_t>(m_finishEnd) << static_cast<int32_t>(m_endScale) << m_inner << m_outer
           << static_cast<int32_t>(m_doubleLine);
        return;
    }
    SetWidth(ReadFinite(ar));
    uint8_t cap = 0, join = 0;
    int32_t start = 0, finish = 0, endScale = 100, doubleLine = 0;
    ar >> m_scaleWithObject >> m_internalEnds >> m_behindFill >> cap >> join;
    const double miter = ReadFinite(ar);
    ar >> start >> finish >> endScale;
    const double inner = ReadFinite(ar), outer = ReadFinite(ar);
    ar >> doubleLine;
    m_cap = EnumFrom(cap, LineCap::Square);
    SetJoin(EnumFrom(join, LineJoin::Bevel), miter);
    m_startEnd = start;
    m_finishEnd = finish;
    m_endScale = endScale;
    SetAlignment(inner, outer);
    m_doubleLine = std::clamp(doubleLine, 0, 4);
}

bool CLineStyle::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    node->AddAttribute(L"width", CVariant(m_width));
    node->AddAttribute(L"scaleWithObject", CVariant(m_scaleWithObject));
    node->AddAttribute(L"internalEnds", CVariant(m_internalEnds));
    node->AddAttribute(L"behindFill", CVariant(m_behindFill));
    node->AddAttribute(L"cap", CVariant(static_cast<int32_t>(m_cap)));
    node->AddAttribute(L"join", CVariant(static_cast<int32_t>(m_join)));
    node->AddAttribute(L"miterLimit", CVariant(m_miterLimit));
    node->AddAttribute(L"startEnd", CVariant(static_cast<int32_t>(m_startEnd)));
    node->AddAttribute(L"finishEnd", CVariant(static_cast<int32_t>(m_finishEnd)));
    node->AddAttribute(L"endScale", CVariant(static_cast<int32_t>(m_endScale)));
    node->AddAttribute(L"inner", CVariant(m_inner));
    node->AddAttribute(L"outer", CVariant(m_outer));
    node->AddAttribute(L"doubleLine", CVariant(static_cast<int32_t>(m_doubleLine)));
    return true;
}

bool CLineStyle::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    double width = 0, miter = 10, inner = 0.5, outer = 0.5;
    if (!ReadDouble(node, L"width", width))
        return false;
    ReadDouble(node, L"miterLimit", miter);
    ReadDouble(node, L"inner", inner);
    ReadDouble(node, L"outer", outer);
    SetWidth(width);
    const auto flag = [node](const wchar_t* name) { return ReadInt(node, name, 0) != 0; };
    m_scaleWithObject = flag(L"scaleWithObject");
    m_internalEnds = flag(L"internalEnds");
    m_behindFill = flag(L"behindFill");
    m_cap = EnumFrom(ReadInt(node, L"cap", 0), LineCap::Square);
    SetJoin(EnumFrom(ReadInt(node, L"join", 0), LineJoin::Bevel), miter);
    m_startEnd = static_cast<int>(ReadInt(node, L"startEnd", 0));
    m_finishEnd = static_cast<int>(ReadInt(node, L"finishEnd", 0));
    m_endScale = static_cast<int>(ReadInt(node, L"endScale", 100));
    SetAlignment(inner, outer);
    m_doubleLine = static_cast<int>(std::clamp<long>(ReadInt(node, L"doubleLine", 0), 0, 4));
    return true;
}

void CLineStyle::Generate(const O2DDblPoint* points, const size_t* counts, size_t lines, bool closed,
                          CLineStyleVisitor& visitor) const
{
    CLineStyleWalker(*this, visitor, m_dashOnly).Walk(points, counts, lines, closed);
}

namespace {

// Gathers the box of every point of the stroke's areas.
struct BoxVisitor : CLineStyleVisitor {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    void Add(const O2DDblPoint& p)
    {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    void AddInnerPoint(const O2DDblPoint& p) override { Add(p); }
    void AddOuterPoint(const O2DDblPoint& p) override { Add(p); }
    void AddPointArray(const O2DDblPoint* points, size_t count) override
    {
        for (size_t i = 0; i < count; ++i)
            Add(points[i]);
    }
};

} // namespace

CRect CLineStyle::GetBBox(const O2DPolyCurve& curve) const
{
    const CRect own = curve.GetBBox();
    if (IsNone() || !(GetWidth() > 0))
        return own;
    BoxVisitor box;
    std::vector<O2DDblPoint> points;
    O2DArrayPoint flat;
    CLineStyleWalker walker(*this, box, false); // the whole stroke, even for a style set to give centres
    for (size_t i = 0; i < curve.GetSize(); ++i) {
        curve[i].ExpandAdaptive(flat, 250);
        points.assign(flat.GetData(), flat.GetData() + flat.GetSize());
        const size_t count = points.size();
        walker.Walk(points.data(), &count, 1, curve[i].IsClosed());
    }
    if (!(box.right >= box.left))
        return own;
    // A stroke of a huge or damaged curve can reach past the coordinate range.
    const auto toInt = [](double v) {
        return static_cast<int32_t>(std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                                               double(std::numeric_limits<int32_t>::max())));
    };
    return CRect(std::min(own.left, toInt(std::floor(box.left))), std::min(own.top, toInt(std::floor(box.top))),
                 std::max(own.right, toInt(std::ceil(box.right))), std::max(own.bottom, toInt(std::ceil(box.bottom))));
}

CRect CLineStyle::GetBBox(const CRect& rect) const
{
    O2DPolyCurve outline;
    outline.AddRect(rect);
    return GetBBox(outline);
}

const CLineStyle& CLineStyle::GetNull()
{
    static const CLineStyleNone none;
    return none;
}

} // namespace OrvelGDI
