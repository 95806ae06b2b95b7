// Brushes of the metafile playback: solid colours, hatches and pattern tiles
// placed from the brush origin, and the line and fill mode shapes are drawn in.

#include "platform/graphics/MetafilePlayback.h"

#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/MetafileObjects.h"
#include "platform/graphics/MetafileRasterOps.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cmath>
#include <optional>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;

constexpr int kHatchSize = 8;
// A tile magnified by whole pixels stays sharp; beyond this side it is left to the device.
constexpr int kMaxTileSide = 512;

// Whether pixel (x, y) of an 8 x 8 hatch lies on its lines: horizontal,
// vertical, down and up diagonals, cross, diagonal cross.
bool OnHatch(int hatch, int x, int y)
{
    const bool h = y == kHatchSize / 2, v = x == kHatchSize / 2, down = x == y, up = x == kHatchSize - 1 - y;
    switch (hatch) {
    case 0: return h;
    case 1: return v;
    case 2: return down;
    case 3: return up;
    case 4: return h || v;
    case 5: return down || up;
    default: return false;
    }
}

// The mean colour of a dither: an opaque tile of two colours whose rarer
// colour's pixels never touch one another (wrapping round the tile), as the
// greys of a checkerboard or a scatter of dots. None for other tiles.
std::optional<COLORREF> DitherMean(const CLtBitmap& tile)
{
    const int32_t w = tile.GetWidth(), h = tile.GetHeight();
    if (w < 2 || h < 2 || w > 16 || h > 16)
        return std::nullopt;
    const auto at = [&](int32_t x, int32_t y) {
        return reinterpret_cast<const uint32_t*>(tile.GetRow((y + h) % h))[(x + w) % w];
    };
    uint32_t colours[2] = {at(0, 0), at(0, 0)};
    int counts[2] = {0, 0};
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t c = at(x, y);
            if (c >> 24 != 0xFF)
                return std::nullopt;
            if (c != colours[0]) {
                if (counts[1] && c != colours[1])
                    return std::nullopt;
                colours[1] = c;
            }
            ++counts[c == colours[0] ? 0 : 1];
        }
    if (!counts[1])
        return std::nullopt;
    const int rare = counts[0] <= counts[1] ? 0 : 1;
    if (counts[rare] * 8 < w * h)
        return std::nullopt; // a few dots are a pattern of their own
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            if (at(x, y) == colours[rare] && (at(x + 1, y) == colours[rare] || at(x, y + 1) == colours[rare]))
                return std::nullopt;
    COLORREF mean = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        // Pixels hold blue, green, red from the low byte; colour values red from the low byte.
        const int channel = 16 - shift;
        const uint64_t sum = uint64_t((colours[0] >> channel) & 0xFF) * uint64_t(counts[0]) +
                             uint64_t((colours[1] >> channel) & 0xFF) * uint64_t(counts[1]);
        mean |= COLORREF((sum + uint64_t(w * h) / 2) / uint64_t(w * h)) << shift;
    }
    return mean;
}

} // namespace

uint8_t MetafilePlayback::MixIndex() const
{
    return MetafileRasterOps::IndexOfMix(m_state.mixMode);
}

std::shared_ptr<const CLtBitmap> MetafilePlayback::BrushTile(const Brush& brush, bool invert) const
{
    auto tile = std::make_shared<CLtBitmap>();
    if (brush.hatch >= 0) {
        if (!tile->Create(kHatchSize, kHatchSize, 32)) // transparent between the lines
            return nullptr;
        for (int y = 0; y < kHatchSize; ++y) {
            uint8_t* px = tile->GetRow(y);
            for (int x = 0; x < kHatchSize; ++x, px += 4) {
                if (OnHatch(brush.hatch, x, y))
                    MetafileObjects::PutOpaque(px, brush.colour);
                else if (m_state.bkMode == 2)
                    MetafileObjects::PutOpaque(px, m_state.bkColour);
                else
                    px[0] = px[1] = px[2] = px[3] = 0;
            }
        }
    } else if (brush.pattern && !brush.pattern->IsEmpty()) {
        *tile = *brush.pattern;
        if (brush.mono)
            MetafileObjects::ColourMono(*tile, m_state.textColour, m_state.bkColour);
    } else {
        return nullptr;
    }
    tile->SetPremultipliedFlag(true);
    if (invert)
        MetafileObjects::Invert(*tile);
    return tile;
}

CGDIBrush MetafilePlayback::DeviceBrush(const Brush& brush, bool invert) const
{
    const COLORREF solid = (invert ? ~brush.colour : brush.colour) & 0xFFFFFF;
    const bool tiled = brush.hatch >= 0 || (brush.pattern && !brush.pattern->IsEmpty());
    if (!m_rc || !tiled)
        return CGDIBrush(CFillSolid(CRGBColour(solid), {}, brush.alpha));
    const int32_t w = brush.hatch >= 0 ? kHatchSize : brush.pattern->GetWidth();
    const int32_t h = brush.hatch >= 0 ? kHatchSize : brush.pattern->GetHeight();
    // One tile pixel in document units, across and down.
    const double px = m_reference.patternPixel * m_scaleX, py = m_reference.patternPixel * m_scaleY;
    const double tw = px * w, th = py * h;
    if (!std::isfinite(tw) || !std::isfinite(th) || tw == 0 || th == 0)
        return CGDIBrush(CFillSolid(CRGBColour(solid)));
    // Whole-pixel magnification towards the device's pixels keeps the tile's edges sharp.
    const double devicePixels = std::fabs(px) / m_rc->OneLogicalPixel();
    const int most = std::max(1, kMaxTileSide / std::max(w, h));
    const int k = int(std::clamp(std::floor(devicePixels), 1.0, double(std::min(16, most))));
    TileKey key{brush.pattern, brush.hatch, k, invert, brush.mono, brush.colour, m_state.textColour,
                m_state.bkColour, m_state.bkMode};
    TileCache& cache = m_tileCache;
    if ((!cache.tile && !cache.flat) || !(cache.key == key)) {
        std::shared_ptr<const CLtBitmap> tile = BrushTile(brush, invert);
        if (!tile)
            return CGDIBrush(CFillSolid(CRGBColour(solid)));
        // A device draws its tiles pixel for pixel, so a dither shows as the
        // grey it stands for; magnified it would become a coarse checkerboard.
        if (const std::optional<COLORREF> mean = devicePixels >= 1.5 ? DitherMean(*tile) : std::nullopt) {
            cache = {std::move(key), nullptr, *mean};
            return CGDIBrush(CFillSolid(CRGBColour(*mean)));
        }
        if (k > 1) {
            auto big = std::make_shared<CLtBitmap>();
            if (big->CreateNoFill(w * k, h * k, 32)) {
                for (int32_t y = 0; y < h * k; ++y) {
                    const uint32_t* from = reinterpret_cast<const uint32_t*>(tile->GetRow(y / k));
                    uint32_t* to = reinterpret_cast<uint32_t*>(big->GetRow(y));
                    for (int32_t x = 0; x < w * k; ++x)
                        to[x] = from[x / k];
                }
                big->SetPremultipliedFlag(true);
                tile = std::move(big);
            }
        }
        cache = {std::move(key), std::move(tile), std::nullopt};
    }
    if (cache.flat)
        return CGDIBrush(CFillSolid(CRGBColour(*cache.flat)));
    // The tile that starts at the brush origin, moved by whole tiles to near the picture.
    P o = MapDeviceUnbounded(m_state.brushOrigin);
    o.x = m_target.left + std::fmod(o.x - m_target.left, tw);
    o.y = m_target.top + std::fmod(o.y - m_target.top, th);
    if (!std::isfinite(o.x) || !std::isfinite(o.y))
        o = {m_target.left, m_target.top};
    const P centre{o.x + tw / 2, o.y + th / 2};
    CFillBitmap fill;
    fill.SetBitmap(cache.tile);
    fill.SetControlsForTiling(centre, {centre.x + tw / 2, centre.y}, {centre.x, centre.y - th / 2});
    return CGDIBrush(fill);
}

} // namespace OrvelGDI
