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

// Whether [from, from + size) stays in [low, high]; the slack covers rounding.
bool Within(double from, double size, double low, double high)
{
    return from >= low - 0.5 && from + size <= high + 0.5;
}

} // namespace

const FloatingPlacement::Box& FloatingPlacement::AreaOf(AnchoredObjectSettings::Area area, const Areas& areas)
{
    switch (area) {
    case AnchoredObjectSettings::AREA_GLYPH: return areas.glyph;
    case AnchoredObjectSettings::AREA_TEXT_MARGIN: return areas.textMargin;
    default: return areas.column;
    }
}

FloatingPlacement::Result FloatingPlacement::Place(const AnchoredObjectSettings& settings, double width, double height,
                                                   const CRect& margins, const Areas& areas)
{
    using S = AnchoredObjectSettings;
    Result result;
    const Box& h = AreaOf(settings.h.area, areas);
    switch (settings.h.align) {
    case S::OUTSIDE_BEFORE: result.left = h.left - width - margins.right; break;
    case S::OUTSIDE_AFTER: result.left = h.right + margins.left; break;
    case S::INSIDE_RIGHT: result.left = h.right - width - margins.right; break;
    case S::INSIDE_CENTER: result.left = h.left + std::trunc((h.right - h.left - width) / 2); break;
    default: result.left = h.left + margins.left; break;
    }
    result.left += AxisOffset(settings.h, width);

    // Vertically the margins do not move the box: they only keep the text off.
    const Box& v = AreaOf(settings.v.area, areas);
    switch (settings.v.align) {
    case S::OUTSIDE_BEFORE: result.top = v.top - height; break;
    case S::OUTSIDE_AFTER: result.top = v.bottom; break;
    case S::INSIDE_RIGHT: result.top = v.bottom - height; break;
    case S::INSIDE_CENTER: result.top = v.top + std::trunc((v.bottom - v.top - height) / 2); break;
    default: result.top = v.top; break;
    }
    result.top += AxisOffset(settings.v, height);

    // An object kept within its area must stay inside it; one placed against
    // the anchor is kept within the text's stretch and the column instead,
    // as the anchor itself has no room.
    if (settings.h.isKeepWithin && IsInside(settings.h.align)) {
        const Box& bound = settings.h.area == S::AREA_GLYPH ? areas.textMargin : h;
        result.fits = Within(result.left, width, bound.left, bound.right);
    }
    if (result.fits && settings.v.isKeepWithin && IsInside(settings.v.align)) {
        const Box& bound = settings.v.area == S::AREA_GLYPH ? areas.column : v;
        result.fits = Within(result.top, height, bound.top, bound.bottom);
    }
    return result;
}
