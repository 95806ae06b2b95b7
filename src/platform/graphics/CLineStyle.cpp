#include "platform/graphics/CLineStyle.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/GDITypes.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string_view>

namespace OrvelGDI {

VT_IMPLEMENT_DYNAMIC(CLineStyle, CObject)
VT_IMPLEMENT_DYNCREATE(CLineStyleNone, CLineStyle)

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

const CLineStyle& CLineStyle::GetNull()
{
    static const CLineStyleNone none;
    return none;
}

} // namespace OrvelGDI
