// Hit tests on the object's box and on its shape as drawn. The drawn shape is
// rendered once into a bitmap kept for the last object asked, so that the
// tests repeated during a mouse move cost a pixel lookup.
#include "objects/DrawObject.h"

#include "objects/AlphaThresholdOp.h"
#include "platform/geometry/O2DBOPolyIntersection.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/tracer/TracerEngine.h"

#include <cmath>
#include <stdexcept>

using namespace OrvelGDI;

namespace {

// Used on the GUI thread only.
struct HitCache {
    const DrawObject* owner = nullptr;
    Kernel::CPtr<CLtBitmap> pixels;        // the rendering
    std::unique_ptr<CAlphaBitmapRC> bitmap; // draws into pixels; answers pixel reads
    O2DPolyPolygon outline;                // traced from pixels, in pixel units
};

HitCache& Cache()
{
    static HitCache cache;
    return cache;
}

constexpr int32_t kUnitsPerPixel = 1000; // 72 pixels per inch
constexpr double kMaxSide = 10000;
// Keeps one cached bitmap to 64 MB whatever the object's proportions.
constexpr double kMaxPixels = 16e6;

// The point of the bitmap under a point of the object.
bool MapToBitmap(const CRect& box, CAlphaBitmapRC& bmp, int32_t x, int32_t y, int& px, int& py)
{
    const double w = box.Width(), h = box.Height();
    // A box without extent on an axis is a line there: points off it fall
    // before the bitmap.
    const double fx = w != 0 ? (x - box.left) / w : (x == box.left ? 0 : -1);
    const double fy = h != 0 ? (y - box.top) / h : (y == box.top ? 0 : -1);
    px = static_cast<int>(std::floor(fx * bmp.GetWidth()));
    py = static_cast<int>(std::floor(fy * bmp.GetHeight()));
    return px >= 0 && py >= 0 && px < bmp.GetWidth() && py < bmp.GetHeight();
}

} // namespace

const DrawObject* DrawObject::GetHitCacheOwner()
{
    return Cache().owner;
}

void DrawObject::ReleaseHitCache()
{
    HitCache& cache = Cache();
    cache.owner = nullptr;
    cache.bitmap.reset();
    cache.pixels.reset();
    cache.outline.RemoveAll();
}

CAlphaBitmapRC* DrawObject::GetHitBitmap()
{
    HitCache& cache = Cache();
    if (cache.owner == this && cache.bitmap)
        return cache.bitmap.get();
    ReleaseHitCache();
    const CRect box = GetBBox(true);
    // 64-bit extents: a box across the whole coordinate range overflows 32 bits.
    const double w = static_cast<double>((int64_t(box.right) - box.left) / kUnitsPerPixel);
    const double h = static_cast<double>((int64_t(box.bottom) - box.top) / kUnitsPerPixel);
    double f = 1;
    if (w > kMaxSide)
        f = kMaxSide / w;
    if (h > kMaxSide && kMaxSide / h <= f)
        f = kMaxSide / h;
    if (w * f * h * f > kMaxPixels)
        f = std::sqrt(kMaxPixels / (w * h));
    const int pw = std::max(1, static_cast<int>(std::lround(w * f)));
    const int ph = std::max(1, static_cast<int>(std::lround(h * f)));
    Kernel::CPtr<CLtBitmap> pixels(new CLtBitmap);
    std::unique_ptr<CAlphaBitmapRC> rc;
    try {
        if (!pixels->Create(pw, ph, 32, CLtBitmap::kOrderBGR))
            return nullptr;
        rc = std::make_unique<CAlphaBitmapRC>(*pixels);
    } catch (const std::exception&) {
        return nullptr;
    }
    rc->SetViewTransform(O2DLtGeneral(box, CRect(0, 0, pw, ph)));
    rc->SetDrawMode(2);
    // The document's fonts, as the effects' own rendering of the shape gets them.
    PrepareEffectContext(*rc);
    DrawShape(*rc);
    rc->Flush();
    cache.pixels = std::move(pixels);
    cache.bitmap = std::move(rc);
    cache.owner = this;
    return cache.bitmap.get();
}

bool DrawObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool useAlpha)
{
    CRect box = GetBBox(true);
    if (!useAlpha) {
        box.InflateRect(tolerance, tolerance);
        return box.PtInRect(CPoint(x, y));
    }
    CAlphaBitmapRC* bmp = GetHitBitmap();
    int px = 0, py = 0;
    return bmp && MapToBitmap(box, *bmp, x, y, px, py) && (bmp->GetPixel(px, py) >> 24) > 0;
}

bool DrawObject::HitTestAlpha(int32_t x, int32_t y, int32_t tolerance, bool strict)
{
    CAlphaBitmapRC* bmp = GetHitBitmap();
    if (!bmp)
        return false;
    int px = 0, py = 0;
    // The bitmap was drawn from the normalised box: read it the same way.
    const bool onBitmap = MapToBitmap(GetBBox(true), *bmp, x, y, px, py);
    if (onBitmap && (bmp->GetPixel(px, py) >> 24) != 0)
        return true;
    if (strict)
        return false;
    O2DPolyPolygon outline;
    GetAlphaOutline(outline);
    for (size_t i = 0; i < outline.GetPolygonCount(); ++i)
        if (O2DGeometry::IsPointInPolygon(outline.GetPoints(i), outline.GetPointCount(i), CPoint(px, py), O2DGeometry::kAlternate))
            return true;
    if (outline.GetPolygonCount() <= 1)
        return false;
    // Between the pieces of a many-piece outline the children's boxes count.
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        DrawObject* d = AsDrawObject(c);
        if (!d)
            continue;
        CPoint p(x, y);
        d->GetLocalTransform().GetInverse().ApplyTo(p);
        if (d->HitTest(p.x, p.y, tolerance, false))
            return true;
    }
    return false;
}

bool DrawObject::HitTestRect(const CRect& r, int* relation)
{
    const CRect box = GetBBox(true);
    if (!relation) {
        return r.PtInRect(box.TopLeft()) && r.PtInRect(box.BottomRight());
    }
    CRect cut;
    if (!cut.IntersectRect(r, box)) {
        *relation = REL_NONE;
        return false;
    }
    if (cut == r) {
        *relation = REL_RECT_INSIDE;
        return true;
    }
    *relation = cut == box ? REL_OBJECT_INSIDE : REL_OVERLAP;
    return false;
}

bool DrawObject::FindSnapPoint(CPoint p, double maxDistance, int& kind, CPoint& found)
{
    const CRect box = GetBBox();
    if (box.IsRectNull())
        return false;
    double best = maxDistance;
    auto consider = [&](CPoint q, int k) {
        const double d = O2DGeometry::CalcDist(p, q);
        if (d < best) {
            best = d;
            kind = k;
            found = q;
        }
    };
    consider(box.CenterPoint(), SNAP_CENTRE);
    const CPoint corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (CPoint c : corners)
        consider(c, SNAP_CORNER);
    // A side middle wins only when it is the closest point so far.
    for (int i = 0; i < 4; ++i) {
        const CPoint a = corners[i], b = corners[(i + 1) % 4];
        consider(CPoint(static_cast<int32_t>((int64_t(a.x) + b.x) / 2), static_cast<int32_t>((int64_t(a.y) + b.y) / 2)),
                 SNAP_SIDE_MIDDLE);
    }
    return best < maxDistance;
}

void DrawObject::GetAlphaOutline(O2DPolyPolygon& out)
{
    HitCache& cache = Cache();
    if (cache.owner != this) {
        ReleaseHitCache();
        GetHitBitmap();
    }
    if (cache.outline.IsEmpty()) {
        if (cache.owner == this && cache.pixels) {
            cache.bitmap->Flush();
            // Opaque pixels black, the rest white: the tracer follows the dark ones.
            CLtBitmap mask;
            TracerEngine tracer;
            if (mask.Create(cache.pixels->GetWidth(), cache.pixels->GetHeight(), 24) &&
                ApplyAlphaThresholdOp(mask, *cache.pixels, AlphaThresholdOp{}, true) && tracer.Initialise(mask))
                tracer.QuickTrace(cache.outline, nullptr, 0.5);
        } else {
            const CRect box = GetBBox();
            const CPoint corners[4] = {box.TopLeft(), {box.right, box.top}, box.BottomRight(), {box.left, box.bottom}};
            cache.outline.AddPolygon(corners, 4);
        }
    }
    out = cache.outline;
}

bool DrawObject::IsEnclosedBy(const O2DPolyPolygon& region)
{
    const CRect box = GetBBox(true);
    O2DPolyPolygon outline;
    GetAlphaOutline(outline);
    CAlphaBitmapRC* bmp = Cache().owner == this ? Cache().bitmap.get() : nullptr;
    if (!bmp || outline.IsEmpty())
        return false;
    outline.Transform(O2DLtGeneral(CRect(0, 0, bmp->GetWidth(), bmp->GetHeight()), box));
    outline.Transform(GetTotalTransform());
    int crossings = 0, regionInside = 0, objectInside = 0;
    const bool meet = O2DBOPolyIntersection::DoesIntersect(outline, region, &crossings, &regionInside, &objectInside);
    return !meet && crossings == 0 && objectInside == 1;
}
