#include "text/FloatingPlacement.h"

#include <cmath>

namespace {

double RoundOffset(double v)
{
    return std::floor(v + 0.5);
}

double AxisOffset(const AnchoredObjectSettings::Axis& axis, double size)
{
    return axis.isOffsetRel ? RoundOffset(size * axis.relOffset / 100) : double(axis.absOffset);
}

bool IsInside(AnchoredObjectSettings::Align align)
{
    return align != AnchoredObjectSettings::OUTSIDE_BEFORE && align != AnchoredObjectSettings::OUTSIDE_AFTER;
}

// Before and after, left and right change places on a mirrored page.
AnchoredObjectSettings::Align Mirrored(AnchoredObjectSettings::Align align)
{
    using S = AnchoredObjectSettings;
    switch (align) {
    case S::OUTSIDE_BEFORE: return S::OUTSIDE_AFTER;
    case S::OUTSIDE_AFTER: return S::OUTSIDE_BEFORE;
    case S::INSIDE_LEFT: return S::INSIDE_RIGHT;
    case S::INSIDE_RIGHT: return S::INSIDE_LEFT;
    default: return align;
    }
}

// Whether [from, from + size) stays in [low, high]; the slack covers rounding.
bool Within(double from, double size, double low, double high)
{
    return from >= low - 0.5 && from + size <= high + 0.5;
}

} // namespace

FloatingPlacement::Areas FloatingPlacement::ColumnAreas(const Box& column)
{
    Areas areas;
    areas.glyph = areas.textMargin = areas.column = areas.frame = areas.pageMargin = areas.page = column;
    return areas;
}

const FloatingPlacement::Box& FloatingPlacement::AreaOf(AnchoredObjectSettings::Area area, const Areas& areas)
{
    switch (area) {
    case AnchoredObjectSettings::AREA_GLYPH: return areas.glyph;
    case AnchoredObjectSettings::AREA_TEXT_MARGIN: return areas.textMargin;
    case AnchoredObjectSettings::AREA_FRAME: return areas.frame;
    case AnchoredObjectSettings::AREA_PAGE_MARGIN: return areas.pageMargin;
    case AnchoredObjectSettings::AREA_PAGE: return areas.page;
    default: return areas.column;
    }
}

FloatingPlacement::Result FloatingPlacement::Place(const AnchoredObjectSettings& settings, double width, double height,
                                                   const CRect& margins, const Areas& areas)
{
    using S = AnchoredObjectSettings;
    Result result;
    const bool mirror = settings.isMirror && areas.leftPage;
    S::Align hAlign = mirror ? Mirrored(settings.h.align) : settings.h.align;
    if (!areas.plain)
        hAlign = S::INSIDE_LEFT;
    result.hAlign = hAlign;
    const Box& h = AreaOf(settings.h.area, areas);
    switch (hAlign) {
    case S::OUTSIDE_BEFORE: result.left = h.left - width - margins.right; break;
    case S::OUTSIDE_AFTER: result.left = h.right + margins.left; break;
    case S::INSIDE_RIGHT: result.left = h.right - width - margins.right; break;
    case S::INSIDE_CENTER: result.left = h.left + std::trunc((h.right - h.left - width) / 2); break;
    default: result.left = h.left + margins.left; break;
    }
    const double hOffset = AxisOffset(settings.h, width);
    result.left += mirror ? -hOffset : hOffset;

    // Vertically the margins do not move the box: they only keep the text off.
    S::Align vAlign = settings.v.align;
    if (!areas.plain && (vAlign == S::OUTSIDE_AFTER || vAlign == S::INSIDE_RIGHT))
        vAlign = S::INSIDE_LEFT;
    const Box& v = AreaOf(settings.v.area, areas);
    switch (vAlign) {
    case S::OUTSIDE_BEFORE: result.top = v.top - height; break;
    case S::OUTSIDE_AFTER: result.top = v.bottom; break;
    case S::INSIDE_RIGHT: result.top = v.bottom - height; break;
    case S::INSIDE_CENTER: result.top = v.top + std::trunc((v.bottom - v.top - height) / 2); break;
    default: result.top = v.top; break;
    }
    result.top += AxisOffset(settings.v, height);
    // Snapped to the layout's whole units, as composition places lines.
    result.left = std::rint(result.left);
    result.top = std::rint(result.top);

    // An object kept within its area must stay inside it; one placed against
    // the anchor is kept within the text's stretch and the column instead,
    // as the anchor itself has no room; one placed outside its area must
    // stay within the page's margins.
    if (settings.h.isKeepWithin) {
        const Box& bound = !IsInside(hAlign)                  ? areas.pageMargin
                           : settings.h.area == S::AREA_GLYPH ? areas.textMargin
                                                              : h;
        result.fits = Within(result.left, width, bound.left, bound.right);
        result.boundLeft = bound.left;
        result.boundRight = bound.right;
    }
    // Objects set against the right move left to clear others, the rest right.
    result.direction = hAlign == S::OUTSIDE_AFTER || hAlign == S::INSIDE_RIGHT ? -1 : 1;
    if (mirror)
        result.direction = -result.direction;
    if (result.fits && settings.v.isKeepWithin) {
        const Box& bound = !IsInside(vAlign)                  ? areas.pageMargin
                           : settings.v.area == S::AREA_GLYPH ? areas.column
                                                              : v;
        result.fits = Within(result.top, height, bound.top, areas.plain ? bound.bottom : HUGE_VAL);
    }
    return result;
}
