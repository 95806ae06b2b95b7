#include "tools/shapes/QuickShapeHandles.h"

#include "platform/geometry/O2DQuickShape.h"

#include <algorithm>
#include <cstdlib>

int32_t QuickShapeHandles::MulDiv(int64_t a, int64_t b, int64_t c)
{
    if (c == 0)
        return -1;
    const int64_t n = a * b;
    const bool negative = (n < 0) != (c < 0);
    const int64_t q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
    return int32_t(negative ? -q : q);
}

CPoint QuickShapeHandles::HandleCentre(const O2DQuickShapeParam& param, const CRect& box, int32_t offset)
{
    const int32_t range = param.maximum - param.minimum;
    const int32_t along = param.value - param.minimum;
    const int32_t y = range ? box.top + MulDiv(along, box.Height(), range) : box.top;
    const int32_t x = range ? box.left + MulDiv(along, box.Width(), range) : box.left;
    switch (param.edge) {
    case 0:
        return {box.left - offset, y};
    case 2:
        return {box.right + offset, y};
    case 3:
        return {x, box.bottom + offset};
    default:
        return {x, box.top - offset};
    }
}

CRect QuickShapeHandles::HandleRect(const O2DQuickShapeParam& param, const CRect& box, int32_t offset, int32_t size)
{
    const CPoint c = HandleCentre(param, box, offset);
    const int32_t half = size / 2;
    return {c.x - half, c.y - half, c.x - half + size, c.y - half + size};
}

void QuickShapeHandles::Track(const O2DQuickShapeParam& param, const CRect& box, int32_t offset, CPoint& from, CPoint& to)
{
    switch (param.edge) {
    case 0:
        from = {box.left - offset, box.top}, to = {box.left - offset, box.bottom};
        break;
    case 2:
        from = {box.right + offset, box.top}, to = {box.right + offset, box.bottom};
        break;
    case 3:
        from = {box.left, box.bottom + offset}, to = {box.right, box.bottom + offset};
        break;
    default:
        from = {box.left, box.top - offset}, to = {box.right, box.top - offset};
        break;
    }
}

int32_t QuickShapeHandles::ValueAt(const O2DQuickShapeParam& param, const CRect& box, CPoint point)
{
    const bool vertical = param.edge == 0 || param.edge == 2;
    const int32_t extent = vertical ? box.Height() : box.Width();
    if (extent <= 0)
        return param.value;
    const int32_t position = std::clamp(vertical ? point.y - box.top : point.x - box.left, 0, extent);
    return param.minimum + MulDiv(position, param.maximum - param.minimum, extent);
}

bool QuickShapeHandles::IsVisible(const O2DQuickShape& shape, int index)
{
    return !(shape.GetLockRadii() && shape.IsParamLinked(index));
}

int QuickShapeHandles::HitHandle(const O2DQuickShape& shape, const CRect& box, CPoint point, int32_t offset,
                                 int32_t hitSize)
{
    for (int i = 0; i < shape.GetParamCount(); ++i) {
        if (!IsVisible(shape, i))
            continue;
        const CRect r = HandleRect(shape.GetParam(i), box, offset, hitSize);
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return i;
    }
    return -1;
}

int QuickShapeHandles::ObjectBarMargin(const O2DQuickShape* shape)
{
    int margin = 6;
    if (shape)
        for (int i = 0; i < shape->GetParamCount(); ++i)
            if (shape->GetParam(i).edge == 3)
                margin += kTrackOffset;
    return margin;
}
