#include "platform/graphics/CMetafile.h"

#include "platform/graphics/MetafilePlayback.h"
#include "platform/graphics/MetafileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace OrvelGDI {

namespace {

constexpr uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr double kDocPerInch = 72000;

using Reader = MetafileReader;

// Where the records of a classic picture draw, in its logical units: for a
// picture that names no frame at all. Text counts as its reference point
// and a box of its characters at the font's height.
O2DDblRect DrawnBounds(std::string_view bytes, size_t start, size_t maxRecords)
{
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const auto add = [&](double x, double y) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    };
    double fontHeight = 12;
    const Reader all{bytes};
    for (size_t o = start, n = 0; o + 6 <= bytes.size() && n < maxRecords; ++n) {
        const uint32_t words = all.U32(o);
        const uint16_t fn = all.U16(o + 4);
        if (words < 3 || words > (bytes.size() - o) / 2 || fn == 0)
            break;
        const Reader r{bytes.substr(o, size_t(words) * 2)};
        o += size_t(words) * 2;
        const auto yx = [&](size_t at) { add(r.I16(at + 2), r.I16(at)); }; // y first, then x
        const auto text = [&](double x, double y, size_t chars) {
            add(x, y);
            add(x + 0.6 * fontHeight * double(chars), y + fontHeight);
        };
        switch (fn) {
        case 0x0214: case 0x0213: yx(6); break;
        case 0x041B: case 0x0418: yx(6), yx(10); break;
        case 0x061C: yx(10), yx(14); break;
        case 0x0817: case 0x0830: case 0x081A: yx(14), yx(18); break;
        case 0x0324: case 0x0325:
            for (const O2DDblPoint& p : r.Points(8, r.U16(6), true))
                add(p.x, p.y);
            break;
        case 0x0538: {
            const uint16_t polys = r.U16(6);
            uint64_t points = 0;
            for (uint16_t i = 0; i < polys; ++i)
                points += r.U16(8 + size_t(i) * 2);
            for (const O2DDblPoint& p : r.Points(8 + size_t(polys) * 2, points, true))
                add(p.x, p.y);
            break;
        }
        case 0x02FB: fontHeight = std::max(1, std::abs(int(r.I16(6)))); break;
        case 0x0521: {
            const uint16_t length = r.U16(6);
            const size_t at = 8 + length + (length & 1);
            if (r.Fits(at, 2, 2))
                text(r.I16(at + 2), r.I16(at), length);
            break;
        }
        case 0x0A32: text(r.I16(8), r.I16(6), r.U16(10)); break;
        case 0x0F43: case 0x0B41: { // stretched transfers: size, then destination corner, y first
            const size_t sizeAt = fn == 0x0F43 ? 20 : 18;
            add(r.I16(sizeAt + 6), r.I16(sizeAt + 4));
            add(r.I16(sizeAt + 6) + r.I16(sizeAt + 2), r.I16(sizeAt + 4) + r.I16(sizeAt));
            break;
        }
        default: break;
        }
    }
    if (!(left <= right && top <= bottom))
        return {};
    return {left, top, right, bottom};
}

} // namespace

bool CMetafile::IsEnhMetafile(std::string_view bytes)
{
    const Reader r{bytes};
    return bytes.size() >= 88 && r.U32(0) == 1 && r.U32(40) == kEmfSignature;
}

bool CMetafile::IsMetafile(std::string_view bytes)
{
    const Reader r{bytes};
    size_t at = 0;
    if (bytes.size() >= 4 && r.U32(0) == kPlaceableKey)
        at = 22;
    const uint16_t type = r.U16(at), headerWords = r.U16(at + 2);
    return bytes.size() >= at + 18 && (type == 1 || type == 2) && headerWords == 9;
}

bool CMetafile::Load(std::string bytes)
{
    m_data.clear();
    const Reader r{bytes};
    if (IsEnhMetafile(bytes)) {
        const double frame[4] = {double(r.I32(24)), double(r.I32(28)), double(r.I32(32)), double(r.I32(36))};
        const double devW = r.I32(72), devH = r.I32(76), mmW = r.I32(80), mmH = r.I32(84);
        if (devW <= 0 || devH <= 0 || mmW <= 0 || mmH <= 0 || frame[2] <= frame[0] || frame[3] <= frame[1])
            return false;
        // The frame is in hundredths of a millimetre; the records in the reference device's pixels.
        const double pxX = devW / (mmW * 100), pxY = devH / (mmH * 100);
        m_pixelsPerMmX = devW / mmW;
        m_pixelsPerMmY = devH / mmH;
        m_patternPixel = 1;
        m_framePixels = {frame[0] * pxX, frame[1] * pxY, frame[2] * pxX, frame[3] * pxY};
        const double doc = kDocPerInch / 2540;
        m_frame = CRect(int32_t(std::lround(frame[0] * doc)), int32_t(std::lround(frame[1] * doc)),
                        int32_t(std::lround(frame[2] * doc)), int32_t(std::lround(frame[3] * doc)));
        m_enhanced = true;
        m_recordsStart = 0;
    } else if (IsMetafile(bytes)) {
        double unitsPerInch = 1440;
        O2DDblRect box;
        size_t at = 0;
        if (r.U32(0) == kPlaceableKey) {
            box = {double(r.I16(6)), double(r.I16(8)), double(r.I16(10)), double(r.I16(12))};
            if (r.U16(14) > 0)
                unitsPerInch = r.U16(14);
            at = 22;
        }
        m_recordsStart = at + 18;
        if (box.Width() == 0 || box.Height() == 0) {
            // Without a placeable header the first window records give the frame (later ones remap it).
            O2DDblPoint org, ext;
            bool hasOrg = false, hasExt = false;
            for (size_t o = m_recordsStart, n = 0; o + 6 <= bytes.size() && n < kMaxRecords; ++n) {
                const uint32_t words = r.U32(o);
                const uint16_t fn = r.U16(o + 4);
                if (words < 3 || words > (bytes.size() - o) / 2 || fn == 0)
                    break;
                if (fn == 0x020B && !hasOrg)
                    org = {double(r.I16(o + 8)), double(r.I16(o + 6))}, hasOrg = true;
                if (fn == 0x020C && !hasExt)
                    ext = {double(r.I16(o + 8)), double(r.I16(o + 6))}, hasExt = true;
                if (hasOrg && hasExt)
                    break;
                o += size_t(words) * 2;
            }
            box = hasExt ? O2DDblRect(org.x, org.y, org.x + ext.x, org.y + ext.y)
                         : DrawnBounds(bytes, m_recordsStart, kMaxRecords);
        }
        box.Normalize();
        if (box.Width() <= 0 || box.Height() <= 0)
            return false;
        m_framePixels = box;
        // Brush tiles in pixels of the screens such pictures were made on.
        m_patternPixel = unitsPerInch / 96;
        m_pixelsPerMmX = m_pixelsPerMmY = 0;
        const double doc = kDocPerInch / unitsPerInch;
        m_frame = CRect(int32_t(std::lround(box.left * doc)), int32_t(std::lround(box.top * doc)),
                        int32_t(std::lround(box.right * doc)), int32_t(std::lround(box.bottom * doc)));
        m_enhanced = false;
    } else {
        return false;
    }
    m_data = std::move(bytes);
    return true;
}

bool CMetafile::Play(CRenderContext& rc, const O2DDblRect& rect) const
{
    if (IsEmpty())
        return false;
    MetafilePlayback playback(&rc, nullptr);
    Frame(playback, rect);
    Run(playback);
    return true;
}

void CMetafile::FillMap(CColourMapper& mapper) const
{
    if (IsEmpty())
        return;
    MetafilePlayback playback(nullptr, &mapper);
    Frame(playback, m_framePixels);
    Run(playback);
}

void CMetafile::Frame(MetafilePlayback& playback, const O2DDblRect& target) const
{
    MetafilePlayback::Reference reference;
    reference.classic = !m_enhanced;
    reference.patternPixel = m_patternPixel;
    reference.pixelsPerMmX = m_pixelsPerMmX;
    reference.pixelsPerMmY = m_pixelsPerMmY;
    playback.SetFrame(m_framePixels, target, reference);
}

void CMetafile::Run(MetafilePlayback& playback) const
{
    if (m_enhanced)
        RunEnhanced(playback);
    else
        RunClassic(playback);
}

} // namespace OrvelGDI
