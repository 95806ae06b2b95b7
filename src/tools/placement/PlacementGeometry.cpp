#include "tools/placement/PlacementGeometry.h"

#include "objects/decoration/DecorationObject.h"
#include "objects/PictureObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/ShapedFrame.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <cmath>

namespace {

// Halves up: the sum of the value rounded and the value plus one rounded, halved.
int32_t RoundHalfUp(double v) { return int32_t(std::floor(v + 0.5)); }

template <class T>
bool Initialise(DrawObject& object, const CRect& rect)
{
    if (auto* typed = dynamic_cast<T*>(&object)) {
        typed->InitialiseInRect(rect);
        return true;
    }
    return false;
}

} // namespace

namespace PlacementGeometry {

CSize FitSizeToPage(CSize size, const CRect& page)
{
    if (page.IsRectEmpty() || size.cx <= 0 || size.cy <= 0)
        return size;
    if (size.cx > page.Width()) {
        size.cy = RoundHalfUp(double(size.cy) * page.Width() / size.cx);
        size.cx = page.Width();
    }
    if (size.cy > page.Height()) {
        size.cx = RoundHalfUp(double(size.cx) * page.Height() / size.cy);
        size.cy = page.Height();
    }
    return size;
}

CRect WidenToMinimum(CRect rect, CSize minimum)
{
    if (std::abs(rect.Width()) < minimum.cx) {
        if (rect.left < rect.right)
            rect.right = rect.left + minimum.cx + 1;
        else
            rect.left = rect.right - minimum.cx - 1;
    }
    if (std::abs(rect.Height()) < minimum.cy) {
        if (rect.top < rect.bottom)
            rect.bottom = rect.top + minimum.cy + 1;
        else
            rect.top = rect.bottom - minimum.cy - 1;
    }
    return rect;
}

O2DLtGeneral RectToRect(const CRect& from, const CRect& to)
{
    const CRect f = from.Normalized(), t = to.Normalized();
    if (f.Width() <= 0 || f.Height() <= 0)
        return {};
    O2DLtGeneral m(O2DLtTranslate(-f.left, -f.top));
    m *= O2DLtScale(double(t.Width()) / f.Width(), double(t.Height()) / f.Height());
    m *= O2DLtTranslate(t.left, t.top);
    return m;
}

CPoint ConstrainToRatio(CPoint start, CPoint point, double ratio)
{
    if (ratio <= 0)
        return point;
    const double dx = point.x - start.x, dy = point.y - start.y;
    const double w = std::fabs(dx), h = std::fabs(dy);
    double cw = w, ch = h;
    if (w > h * ratio)
        cw = h * ratio;
    else
        ch = w / ratio;
    return {start.x + int32_t(std::lround(dx < 0 ? -cw : cw)), start.y + int32_t(std::lround(dy < 0 ? -ch : ch))};
}

bool KeepsAspectByDefault(const DrawObject& object, double& ratio)
{
    auto* picture = dynamic_cast<const PictureObject*>(&object);
    const CSize natural = object.GetNaturalSize();
    if (!picture || !picture->GetResource() || natural.cx <= 0 || natural.cy <= 0)
        return false;
    ratio = double(natural.cx) / natural.cy;
    return true;
}

CSize MinimumSize(DrawObject& object)
{
    const OrvelGDI::CLineStyle* line = object.GetLineStyle();
    if (!line || line->IsNone())
        return {0, 0};
    const int32_t twice = int32_t(std::lround(2 * line->GetWidth()));
    return {twice, twice};
}

bool SetObjectRect(DrawObject& object, const CRect& rect)
{
    const CRect r = rect.Normalized();
    if (Initialise<QuickShape>(object, r) || Initialise<ShapedFrame>(object, r) || Initialise<Frame>(object, r) || Initialise<HotSpot>(object, r) ||
        Initialise<BitmapObject>(object, r) || Initialise<DecorationObject>(object, r) ||
        Initialise<ArtTextObject>(object, r))
        return true;
    const CRect box = object.GetSpreadBounds();
    if (box.IsRectEmpty()) {
        // Still without a size (an empty picture frame): its box becomes the
        // rectangle's size, placed at its corner.
        if (r.IsRectEmpty())
            return false;
        object.SetSize(r.Size());
        object.SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
        object.InvalidateBounds();
        return true;
    }
    object.Transform(RectToRect(box, r));
    return true;
}

} // namespace PlacementGeometry
