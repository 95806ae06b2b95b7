// Masked and skewed transfers of the metafile playback.

#include "platform/graphics/MetafilePlayback.h"

#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/MetafileRasterOps.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cmath>
#include <vector>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;

// Masks are followed pixel by pixel as clip rectangles: beyond these the record is left out.
constexpr double kMaxMaskPixels = 16.0 * 1024 * 1024;
constexpr size_t kMaxMaskRuns = 256 * 1024;

using MetafileRasterOps::kLeaveDestination;
using MetafileRasterOps::kSourceCopy;

} // namespace

bool MetafilePlayback::MaskedTransfer(const CLtBitmap* bitmap, O2DDblPoint origin, O2DDblPoint size,
                                      const O2DDblRect& source, const CLtBitmap& mask, O2DDblPoint maskCorner,
                                      uint32_t foreground, uint32_t background)
{
    const double cx = std::fabs(size.x), cy = std::fabs(size.y);
    if (!std::isfinite(cx) || !std::isfinite(cy) || cx * cy > kMaxMaskPixels)
        return false;
    if (!m_rc)
        return BlockTransfer(bitmap, origin, size, source, foreground);
    const int32_t w = int32_t(cx), h = int32_t(cy);
    const double sx = size.x < 0 ? -1 : 1, sy = size.y < 0 ? -1 : 1;
    const int64_t mx = int64_t(maskCorner.x), my = int64_t(maskCorner.y);
    const auto white = [&](int32_t i, int32_t j) {
        const int64_t x = mx + i, y = my + j;
        return x >= 0 && y >= 0 && x < mask.GetWidth() && y < mask.GetHeight() && mask.GetRow(int32_t(y))[x * 4] != 0;
    };
    // Runs along each row of the destination, white ones and black ones apart, as mapped rectangles.
    std::vector<P> points[2];
    std::vector<size_t> counts[2];
    size_t runs = 0;
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w;) {
            const bool on = white(i, j);
            int32_t end = i + 1;
            while (end < w && white(end, j) == on)
                ++end;
            if (++runs > kMaxMaskRuns)
                return false;
            const double l = origin.x + sx * i, r = origin.x + sx * end, t = origin.y + sy * j, b = t + sy;
            for (const P& corner : {P(l, t), P(r, t), P(r, b), P(l, b)})
                points[on].push_back(Map(corner));
            counts[on].push_back(4);
            i = end;
        }
    bool drawn = true;
    for (const bool on : {false, true}) {
        const uint32_t op = on ? foreground : background;
        if (counts[on].empty() || (op & 0x00FF0000) == (kLeaveDestination & 0x00FF0000))
            continue;
        m_rc->PushClipArea(points[on].data(), counts[on].data(), counts[on].size());
        drawn = BlockTransfer(bitmap, origin, size, source, op) && drawn;
        m_rc->PopClipArea();
    }
    return drawn;
}

bool MetafilePlayback::SkewedTransfer(const CLtBitmap& bitmap, const O2DDblPoint corners[3],
                                      const O2DDblRect& source, const CLtBitmap* mask, O2DDblPoint maskCorner)
{
    const double w = source.Width(), h = source.Height();
    if (!(w > 0 && h > 0))
        return false;
    // Logical units of the source's size carried onto the parallelogram, before the picture's own mapping.
    const P& p0 = corners[0];
    const double m[6] = {(corners[1].x - p0.x) / w, (corners[1].y - p0.y) / w, (corners[2].x - p0.x) / h,
                         (corners[2].y - p0.y) / h, p0.x, p0.y};
    for (double v : m)
        if (!std::isfinite(v))
            return false;
    if (m[0] * m[3] - m[1] * m[2] == 0)
        return true; // a flat parallelogram covers nothing
    SaveState();
    ModifyWorldTransform(m, 2);
    const bool drawn = mask ? MaskedTransfer(&bitmap, {0, 0}, {w, h}, source, *mask,
                                             {maskCorner.x, maskCorner.y}, kSourceCopy, kLeaveDestination)
                            : BlockTransfer(&bitmap, {0, 0}, {w, h}, source, kSourceCopy);
    RestoreState(-1);
    return drawn;
}

} // namespace OrvelGDI
