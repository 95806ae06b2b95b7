// The furniture a page draws on screen: its shadow, margins, centre guides
// and grid guides; a layer's ruler guides.
#include "document/Guides.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/core/AppSettingsSource.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

namespace {
constexpr uint32_t kDefaultMarginColour = 0x00FF8000;

// Document units per device pixel under the context's current transform.
double UnitsPerPixel(const CRenderContext& rc)
{
    const cairo_matrix_t m = rc.GetTotalTransform();
    const double scale = std::hypot(m.xx, m.yx);
    return scale > 0 ? 1 / scale : 1;
}

void Line(CRenderContext& rc, double x1, double y1, double x2, double y2)
{
    const O2DDblPoint points[] = {{x1, y1}, {x2, y2}};
    const size_t count = 2;
    rc.PolyPolyline(points, &count, 1);
}
} // namespace

void Page::DrawShadow(CRenderContext& rc, const CRect* rect, bool noOffset) const
{
    CRect shadow = rect ? *rect : GetRect();
    if (!noOffset && GetAppSettingBool(L"Pasteboard Show Shadow", true)) {
        const auto d = static_cast<int32_t>(std::lround(3 * UnitsPerPixel(rc)));
        shadow.OffsetRect(d, d);
    }
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
    rc.Rectangle(shadow.left, shadow.top, shadow.right, shadow.bottom);
    rc.PopBrush();
}

void Page::Draw(CRenderContext& rc, const CRect* rect, bool noOffset) const
{
    DrawShadow(rc, rect, noOffset);
    if (!GetAppSettingBool(L"Guides Visible", true))
        return;
    DrawMargins(rc);
    for (int i = 0; i < m_layout.GetGridGuideCount(); ++i)
        if (const CGridGuides* g = m_layout.GetGridGuide(i); g->visible)
            g->Draw(rc, *this);
}

void Page::DrawMargins(CRenderContext& rc) const
{
    const CRect r = GetRect();
    const auto colour = static_cast<COLORREF>(GetAppSettingInt(L"Margin Colour", static_cast<int>(kDefaultMarginColour)));
    rc.PushPen(CGDIPen(CRGBColour(colour), UnitsPerPixel(rc)));
    if (m_layout.GetCentreGuides()) {
        const CPoint c = r.CenterPoint();
        Line(rc, c.x, r.top, c.x, r.bottom);
        Line(rc, r.left, c.y, r.right, c.y);
    }
    if (!m_layout.GetMargins().IsRectNull()) {
        const CRect m = GetMarginRect();
        const O2DDblPoint box[] = {{double(m.left), double(m.top)},
                                   {double(m.right), double(m.top)},
                                   {double(m.right), double(m.bottom)},
                                   {double(m.left), double(m.bottom)},
                                   {double(m.left), double(m.top)}};
        const size_t count = 5;
        rc.PolyPolyline(box, &count, 1);
    }
    rc.PopPen();
}

void CGridGuides::Draw(CRenderContext& rc, const Page& page) const
{
    const CRect p = page.GetRect();
    const CRect c = GetContentRect(page);
    const int32_t span = column ? c.Width() : c.Height();
    const int32_t gapUsed = std::min(gap, span);
    const int32_t h = gapUsed / 2;
    const auto colour = static_cast<COLORREF>(GetAppSettingInt(L"Margin Colour", static_cast<int>(kDefaultMarginColour)));
    rc.PushWorldTransform(O2DLtBase(1, 0, p.left, 0, 1, p.top));
    rc.PushPen(CGDIPen(CRGBColour(colour), UnitsPerPixel(rc)));
    auto lineAt = [&](int32_t pos) {
        if (column)
            Line(rc, pos, c.top, pos, c.bottom);
        else
            Line(rc, c.left, pos, c.right, pos);
    };
    const int32_t at = column ? x : y;
    lineAt(at - h);
    if (gapUsed != 0)
        lineAt(at + h);
    rc.PopPen();
    rc.PopWorldTransform();
}

void Guides::Draw(CRenderContext& rc, const CRect& clip) const
{
    if (!m_owner)
        return;
    rc.PushPen(CGDIPen(CRGBColour(GetGuideColour()), UnitsPerPixel(rc)));
    for (const Entry& e : m_entries) {
        if (!e.visible)
            continue;
        if (m_vertical)
            Line(rc, e.position, clip.top, e.position, clip.bottom - 1);
        else
            Line(rc, clip.left, e.position, clip.right - 1, e.position);
    }
    rc.PopPen();
}
