#include "objects/text/PathTextCurve.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/StoryRootScope.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/CColumn.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/BaseLayout.h"
#include "text/ReadNodeObject.h"
#include "text/TextStoryFactory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

VT_IMPLEMENT_SERIAL(PathTextCurve, CObject, 0)

namespace {

// Lines below the first may go this far down the flat column.
constexpr int32_t kColumnDepth = 72000 * 1000;

double Clamp01(double v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}

bool Finite(double v)
{
    return std::isfinite(v);
}

} // namespace

PathTextCurve::PathTextCurve() = default;

PathTextCurve::PathTextCurve(PathTextObject* owner) : m_owner(owner)
{
    m_text.Create(owner ? owner->GetStoryRoot() : StoryRootScope::Current());
}

PathTextCurve::~PathTextCurve() = default;

Kernel::CPtr<PathTextCurve> PathTextCurve::Clone(PathTextObject* owner) const
{
    Kernel::CPtr<PathTextCurve> copy(new PathTextCurve);
    copy->m_owner = owner;
    copy->m_start = m_start;
    copy->m_end = m_end;
    copy->m_verticalAdjust = m_verticalAdjust;
    copy->m_reverse = m_reverse;
    copy->m_curveIndex = m_curveIndex;
    if (m_metrics)
        copy->m_metrics = m_metrics->Clone();
    copy->m_metricsValid = m_metricsValid;
    copy->m_text.CopyFrom(m_text);
    return copy;
}

bool PathTextCurve::HasText() const
{
    return m_text.GetStory() && m_text.GetStory()->GetLength() > 1;
}

void PathTextCurve::Compose()
{
    if (m_text.GetLayout() && !m_text.GetLayout()->IsValid())
        m_text.GetLayout()->Compose();
}

void PathTextCurve::Uncompose()
{
    if (m_text.GetLayout())
        m_text.GetLayout()->Uncompose();
    m_textBoxValid = false;
}

void PathTextCurve::SetCurve(const O2DCurve* curve)
{
    if (!curve || !m_owner || m_metricsValid)
        return;
    m_metrics = std::make_unique<O2DCurveMetrics>();
    m_metrics->Set(*curve, m_reverse);
    m_metricsValid = true;
}

void PathTextCurve::Refresh()
{
    const O2DPolyCurve* path = m_owner ? m_owner->GetPath() : nullptr;
    const int index = std::max(0, m_curveIndex);
    if (!path || size_t(index) >= path->GetSize())
        return;
    InvalidateMetrics();
    m_textBoxValid = false;
    SetCurve(&path->GetAt(size_t(index)));
    UpdateFlowBox();
}

void PathTextCurve::SetStart(double f)
{
    m_start = Clamp01(f);
    if (IsClosed())
        SetEnd(m_start);
    else
        UpdateFlowBox();
}

void PathTextCurve::SetEnd(double f)
{
    m_end = Clamp01(f);
    UpdateFlowBox();
}

double PathTextCurve::GetVerticalAdjust() const
{
    return Clamp01(m_verticalAdjust);
}

double PathTextCurve::GetLength() const
{
    return HasMetrics() ? m_metrics->GetLength() : 0;
}

void PathTextCurve::SetStartAtDistance(double d)
{
    if (GetLength() > 0)
        SetStart(d / GetLength());
}

void PathTextCurve::SetEndAtDistance(double d)
{
    if (GetLength() > 0)
        SetEnd(d / GetLength());
}

bool PathTextCurve::GetDistanceAtPoint(double* distance, CPoint point) const
{
    if (!HasMetrics() || !distance)
        return false;
    return m_metrics->GetDistanceAtPoint(distance, O2DDblPoint(point.x, point.y), nullptr, -1, -1);
}

double PathTextCurve::GetAscent() const
{
    if (!m_text.GetColumn() || m_text.GetColumn()->GetLines().empty())
        return 0;
    return m_text.GetColumn()->GetLines().front().ascent;
}

void PathTextCurve::UpdateFlowBox()
{
    if (!m_text.GetColumn())
        return;
    double span = GetEndDistance() - GetStartDistance();
    while (span < kEps && HasMetrics())
        span += std::max(GetLength(), kEps);
    // A damaged record's path can be longer than a coordinate holds.
    constexpr double kMaxFlowWidth = double(1 << 28);
    if (std::isnan(span))
        span = 0;
    span = std::min(span, kMaxFlowWidth);
    const int32_t w = int32_t(std::floor(std::max(span, 0.0) + 0.5));
    const CRect& area = m_text.GetColumn()->GetArea();
    m_text.GetColumn()->SetArea(CRect(0, area.top, std::max<int32_t>(w, 1), std::max(area.bottom, area.top + kColumnDepth)));
    if (m_text.GetLayout())
        m_text.GetLayout()->Invalidate();
    m_textBoxValid = false;
}

bool PathTextCurve::GetPointAtDistance(O2DDblPoint* point, double* angle, double distance, double lineOffset,
                                       double glyphWidth, double ascent) const
{
    if (!HasMetrics() || (!point && !angle))
        return false;
    const double length = GetLength();
    const double half = glyphWidth * 0.5;
    const double k = GetVerticalAdjust();
    const bool alongShift = point && std::fabs(half) >= kEps;
    const bool acrossShift = point && std::fabs(k) >= kEps && std::fabs(ascent) >= kEps;
    double temporary = 0;
    if (!angle && (alongShift || acrossShift))
        angle = &temporary;
    double d = distance + half;
    // Past the end goes on from the beginning; there is no wrap below 0.
    if (length > 0 && d > length)
        d = std::fmod(d, length);
    if (!m_metrics->GetDataAtDistance(point, angle, d, true))
        return false;
    if (acrossShift) {
        const double a = *angle - std::numbers::pi / 2;
        point->x += std::round(k * ascent * std::cos(a));
        point->y += std::round(k * ascent * std::sin(a));
    }
    if (alongShift) {
        point->x -= half * std::cos(*angle);
        point->y -= half * std::sin(*angle);
    }
    if (point && std::fabs(lineOffset) >= kEps && !m_metrics->IsClosed()) {
        O2DDblPoint p0, p1;
        if (!m_metrics->GetDataAtDistance(&p0, nullptr, 0, true) ||
            !m_metrics->GetDataAtDistance(&p1, nullptr, length, true))
            return false;
        double vx = p1.x - p0.x;
        double vy = p1.y - p0.y;
        if (vx == 0 && vy == 0)
            vx = 1;
        // Perpendicular to the chord, a quarter turn from it (downwards for a left-to-right chord).
        const double n = std::hypot(vx, vy);
        point->x += -vy / n * lineOffset;
        point->y += vx / n * lineOffset;
    }
    return true;
}

O2DLtGeneral PathTextCurve::GetGlyphTransform(double x, double y, double width) const
{
    O2DDblPoint point;
    double angle = 0;
    const double firstBaseline =
        m_text.GetColumn() && !m_text.GetColumn()->GetLines().empty() ? m_text.GetColumn()->GetLines().front().baseline : y;
    if (!GetPointAtDistance(&point, &angle, GetStartDistance() + x, y - firstBaseline, width, GetAscent()))
        return O2DLtGeneral();
    O2DLtGeneral t{O2DLtTranslate(-x, -y)};
    t.Combine(O2DLtRotate(angle));
    t.Combine(O2DLtTranslate(point.x, point.y));
    return t;
}

void PathTextCurve::SetVerticalAdjustFromPoint(CPoint point)
{
    O2DDblPoint p;
    double angle = 0;
    if (!HasMetrics() || !m_metrics->GetDataAtDistance(&p, &angle, GetStartDistance(), true))
        return;
    const double asc = GetAscent();
    const double a = angle - std::numbers::pi / 2;
    const double dx = asc * std::cos(a);
    const double dy = asc * std::sin(a);
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0)
        return;
    // The parameter of the point's foot on the line from p towards one ascent up.
    m_verticalAdjust = ((point.x - p.x) * dx + (point.y - p.y) * dy) / len2;
}

bool PathTextCurve::AppendSpanOutline(double from, double to, double lineOffset, double ascent,
                                      O2DPolyPolygon& out) const
{
    if (!HasMetrics())
        return false;
    const double length = GetLength();
    auto wrapped = [length](double d) {
        while (length > 0 && d > length)
            d -= length;
        return d;
    };
    const double s = wrapped(GetStartDistance() + from);
    const double e = wrapped(GetStartDistance() + to);
    std::vector<CPoint> line;
    auto add = [&](double d) {
        O2DDblPoint p;
        if (!GetPointAtDistance(&p, nullptr, d, lineOffset, 0, ascent))
            return false;
        line.push_back(CPoint(int32_t(std::lround(p.x)), int32_t(std::lround(p.y))));
        return true;
    };
    auto flush = [&] {
        if (line.size() >= 2)
            out.AddPolygon(line.data(), line.size());
        line.clear();
    };
    const std::vector<double>& vertices = m_metrics->GetVertexDistances();
    if (!add(s))
        return false;
    size_t i = 0;
    while (i < vertices.size() && vertices[i] < s)
        ++i;
    if (e < s) {
        // Past the end of the curve, on from its beginning.
        for (; i < vertices.size(); ++i)
            add(vertices[i]);
        if (!add(length))
            return false;
        flush();
        if (!add(0))
            return false;
        i = 0;
    }
    for (; i < vertices.size() && vertices[i] <= e; ++i)
        add(vertices[i]);
    if (!add(e))
        return false;
    flush();
    return true;
}

CRect PathTextCurve::GetTextBox()
{
    if (!m_text.GetColumn() || !HasText())
        return CRect();
    if (m_textBoxValid)
        return m_textBox;
    Compose();
    bool first = true;
    CRect box;
    const auto add = [&](const Story::CLine& line, double x, double next) {
        const O2DLtGeneral t = GetGlyphTransform(x, line.baseline, std::fabs(next - x));
        CRect glyph(int32_t(std::floor(std::min(x, next))), int32_t(std::floor(line.top)),
                    int32_t(std::ceil(std::max(x, next))), int32_t(std::ceil(line.bottom)));
        t.ApplyTo(glyph);
        glyph.NormalizeRect();
        if (first)
            box = glyph;
        else
            box.UnionRect(box, glyph);
        first = false;
    };
    for (const Story::CLine& line : m_text.GetColumn()->GetLines())
        for (const Story::CLineRun& run : line.runs) {
            // An object standing in the text takes its room on the curve as a glyph does.
            if (run.object && !run.floating && run.width > 0)
                add(line, run.left, run.left + run.width);
            for (size_t i = 0; i < run.glyphs.size(); ++i)
                add(line, run.x[i], i + 1 < run.x.size() ? run.x[i + 1] : run.left + run.width);
        }
    m_textBox = box;
    m_textBoxValid = true;
    return box;
}

bool PathTextCurve::IsSameAs(const PathTextCurve& other) const
{
    if (m_start != other.m_start || m_end != other.m_end || m_verticalAdjust != other.m_verticalAdjust ||
        m_reverse != other.m_reverse || m_curveIndex != other.m_curveIndex)
        return false;
    return m_text.IsEqual(other.m_text);
}

void PathTextCurve::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    (void)schema;
    if (ar.IsStoring()) {
        ar << m_end << m_start << m_verticalAdjust;
        OCFF::SerializeAsBool(ar, m_reverse);
        ar << int32_t(m_curveIndex);
        m_text.Serialize(ar);
        return;
    }
    double end = 1, start = 0, adjust = 0;
    bool reverse = false;
    int32_t index = 0;
    ar >> end >> start >> adjust;
    OCFF::SerializeAsBool(ar, reverse);
    ar >> index;
    if (!Finite(end) || !Finite(start) || !Finite(adjust))
        ar.ThrowArchive(CArchiveException::genericException);
    m_text.Serialize(ar);
    m_end = Clamp01(end);
    m_start = Clamp01(start);
    m_verticalAdjust = adjust;
    m_reverse = reverse;
    m_curveIndex = std::max(0, int(index));
    m_metricsValid = false;
    m_textBoxValid = false;
}

bool PathTextCurve::GetProperties(IClassProperty* node) const
{
    if (m_start != 0 || node->GetSaveDefaults())
        node->AddAttribute(L"Start", CVariant(m_start));
    if (m_end != 1.0 || node->GetSaveDefaults())
        node->AddAttribute(L"End", CVariant(m_end));
    if (m_verticalAdjust != 0 || node->GetSaveDefaults())
        node->AddAttribute(L"VerticalAdjust", CVariant(m_verticalAdjust));
    PropWriteBool(node, L"Reverse", m_reverse, false);
    PropWriteInt(node, L"CurveIndex", m_curveIndex, 0);
    m_text.WriteProperties(node);
    return true;
}

bool PathTextCurve::SetProperties(IClassProperty* node)
{
    auto readDouble = [&](const wchar_t* key, double& value, double def) {
        CVariant v;
        if (node->GetAttribute(key, v) && Finite(v.ToDouble()))
            value = v.ToDouble();
        else if (node->GetLoadDefaults())
            value = def;
    };
    readDouble(L"Start", m_start, 0);
    readDouble(L"End", m_end, 1.0);
    readDouble(L"VerticalAdjust", m_verticalAdjust, 0);
    m_start = Clamp01(m_start);
    m_end = Clamp01(m_end);
    PropReadBool(node, L"Reverse", m_reverse, false);
    int32_t index = m_curveIndex;
    PropReadInt(node, L"CurveIndex", index, 0);
    m_curveIndex = std::max(0, int(index));
    m_text.ReadProperties(node);
    m_metricsValid = false;
    m_textBoxValid = false;
    return true;
}
