#include "platform/raster/CRedEyeParams.h"

#include <algorithm>
#include <cstring>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/raster/ChannelTables.h"

VT_IMPLEMENT_SERIAL(CRedEyeParams, CFilterParams, VERSIONABLE_SCHEMA | 1)

namespace {

// Straight colour of a working-format pixel (blue, green, red, alpha premultiplied).
void Straight(const uint8_t* p, uint8_t& r, uint8_t& g, uint8_t& b)
{
    const uint32_t a = p[3];
    auto un = [a](uint8_t c) { return a == 255 ? c : uint8_t(std::min<uint32_t>(255, (c * 255u + a / 2) / a)); };
    r = un(p[2]);
    g = un(p[1]);
    b = un(p[0]);
}

bool RedAt(const Kernel::CBaseBitmap& bitmap, int32_t x, int32_t y)
{
    const uint8_t* p = bitmap.GetRow(y) + int64_t(x) * 4;
    if (p[3] == 0)
        return false;
    uint8_t r, g, b;
    Straight(p, r, g, b);
    return CRedEyeParams::IsRedEye(r, g, b);
}

void Correct(Kernel::CBaseBitmap& bitmap, int32_t x, int32_t y)
{
    uint8_t* p = bitmap.GetRow(y) + int64_t(x) * 4;
    uint8_t r, g, b;
    Straight(p, r, g, b);
    const uint32_t a = p[3];
    const uint8_t nr = CRedEyeParams::CorrectedRed(g, b);
    p[2] = a == 255 ? nr : uint8_t((nr * a + 127) / 255);
}

// The red patch around a point: the nearest red pixel within a few pixels,
// then every red pixel joined to it, kept within a window around the point
// so that a red face or background never turns grey as a whole.
void CorrectPatch(Kernel::CBaseBitmap& bitmap, CPoint point)
{
    const int32_t w = bitmap.GetWidth(), h = bitmap.GetHeight();
    constexpr int32_t kSearch = 3;
    int32_t sx = -1, sy = -1;
    int64_t best = INT64_MAX;
    for (int32_t y = point.y - kSearch; y <= point.y + kSearch; ++y)
        for (int32_t x = point.x - kSearch; x <= point.x + kSearch; ++x) {
            if (x < 0 || y < 0 || x >= w || y >= h || !RedAt(bitmap, x, y))
                continue;
            const int64_t d = int64_t(x - point.x) * (x - point.x) + int64_t(y - point.y) * (y - point.y);
            if (d < best) {
                best = d;
                sx = x;
                sy = y;
            }
        }
    if (sx < 0)
        return;
    const int32_t reach = std::max<int32_t>(8, std::min(w, h) / 8);
    const CRect window(std::max(0, point.x - reach), std::max(0, point.y - reach), std::min(w, point.x + reach + 1),
                       std::min(h, point.y + reach + 1));
    std::vector<uint8_t> seen(size_t(window.Width()) * size_t(window.Height()), 0);
    auto mark = [&](int32_t x, int32_t y) -> uint8_t& {
        return seen[size_t(y - window.top) * size_t(window.Width()) + size_t(x - window.left)];
    };
    std::vector<CPoint> stack{{sx, sy}};
    mark(sx, sy) = 1;
    std::vector<CPoint> patch;
    while (!stack.empty()) {
        const CPoint p = stack.back();
        stack.pop_back();
        patch.push_back(p);
        const CPoint next[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
        for (const CPoint& n : next) {
            if (n.x < window.left || n.y < window.top || n.x >= window.right || n.y >= window.bottom)
                continue;
            if (mark(n.x, n.y) || !RedAt(bitmap, n.x, n.y))
                continue;
            mark(n.x, n.y) = 1;
            stack.push_back(n);
        }
    }
    // Corrected after the search, so the search sees the original colours.
    for (const CPoint& p : patch)
        Correct(bitmap, p.x, p.y);
}

} // namespace

void CRedEyeParams::AddPoint(CPoint point) { m_areas.push_back({true, CRect(point.x, point.y, point.x, point.y)}); }

void CRedEyeParams::AddRect(const CRect& rect)
{
    const CRect r(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                  std::max(rect.top, rect.bottom));
    m_areas.push_back({false, r});
}

bool CRedEyeParams::IsRedEye(uint8_t r, uint8_t g, uint8_t b)
{
    // Clearly red: well above both other channels, so skin and orange stay.
    const int other = std::max(g, b);
    return r >= 64 && r * 10 > other * 18 && r > other + 40;
}

bool CRedEyeParams::Apply(Kernel::CBaseBitmap& bitmap) const
{
    if (!RasterTables::ToWorkingFormat(bitmap))
        return false;
    const int32_t w = bitmap.GetWidth(), h = bitmap.GetHeight();
    for (const Area& area : m_areas) {
        if (area.isPoint) {
            if (area.rect.left >= -3 && area.rect.top >= -3 && area.rect.left < w + 3 && area.rect.top < h + 3)
                CorrectPatch(bitmap, area.rect.TopLeft());
            continue;
        }
        const int32_t left = std::max(0, area.rect.left), top = std::max(0, area.rect.top);
        const int32_t right = std::min(w, area.rect.right), bottom = std::min(h, area.rect.bottom);
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x)
                if (RedAt(bitmap, x, y))
                    Correct(bitmap, x, y);
    }
    return true;
}

void CRedEyeParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(m_areas.size());
        for (const Area& a : m_areas)
            ar << int32_t(a.isPoint) << a.rect.left << a.rect.top << a.rect.right << a.rect.bottom;
        return;
    }
    const uint64_t count = ar.ReadCount(20); // a point flag and four coordinates each
    if (count > kMaxAreas)
        ar.ThrowArchive(CArchiveException::genericException);
    std::vector<Area> areas(count);
    for (Area& a : areas) {
        int32_t point = 0;
        ar >> point >> a.rect.left >> a.rect.top >> a.rect.right >> a.rect.bottom;
        a.isPoint = point != 0;
    }
    m_areas = std::move(areas);
}
