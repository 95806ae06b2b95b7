#include "platform/graphics/CMetafile.h"

#include "platform/graphics/MetafilePlayback.h"
#include "platform/graphics/pictures/CDib.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;
using Object = MetafilePlayback::Object;

constexpr uint32_t kEmfSignature = 0x464D4520; // " EMF"
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr double kDocPerInch = 72000;
// Records beyond this many are not played: a damaged count cannot make playback endless.
constexpr size_t kMaxRecords = size_t(1) << 22;

// Little-endian reads within a span; reading past the end gives zeros and sets `bad`.
struct Reader {
    std::string_view data;
    mutable bool bad = false;

    template <class T>
    T At(size_t offset) const
    {
        T v{};
        if (offset > data.size() || data.size() - offset < sizeof(T)) {
            bad = true;
            return v;
        }
        std::memcpy(&v, data.data() + offset, sizeof(T));
        return v;
    }
    uint32_t U32(size_t o) const { return At<uint32_t>(o); }
    int32_t I32(size_t o) const { return At<int32_t>(o); }
    uint16_t U16(size_t o) const { return At<uint16_t>(o); }
    int16_t I16(size_t o) const { return At<int16_t>(o); }
    float F32(size_t o) const { return At<float>(o); }
};

// `count` points at `offset`, 32-bit or 16-bit pairs; empty when they do not fit.
std::vector<P> Points(const Reader& r, size_t offset, uint64_t count, bool small)
{
    const size_t each = small ? 4 : 8;
    if (offset > r.data.size() || count > (r.data.size() - offset) / each)
        return {};
    std::vector<P> out(static_cast<size_t>(count));
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t o = offset + i * each;
        out[i] = small ? P(r.I16(o), r.I16(o + 2)) : P(r.I32(o), r.I32(o + 4));
    }
    return out;
}

Object StockObject(uint32_t index)
{
    Object o;
    switch (index & 0x7FFFFFFF) {
    case 0: o.kind = Object::kBrush; o.brush.colour = 0xFFFFFF; break;
    case 1: o.kind = Object::kBrush; o.brush.colour = 0xC0C0C0; break;
    case 2: o.kind = Object::kBrush; o.brush.colour = 0x808080; break;
    case 3: o.kind = Object::kBrush; o.brush.colour = 0x404040; break;
    case 4: o.kind = Object::kBrush; o.brush.colour = 0; break;
    case 5: o.kind = Object::kBrush; o.brush.none = true; break;
    case 6: o.kind = Object::kPen; o.pen.colour = 0xFFFFFF; break;
    case 7: o.kind = Object::kPen; o.pen.colour = 0; break;
    case 8: o.kind = Object::kPen; o.pen.none = true; break;
    default: break;
    }
    return o;
}

Object MakePen(uint32_t style, double width, uint32_t colour)
{
    Object o;
    o.kind = Object::kPen;
    o.pen.none = (style & 0xF) == 5; // the null style
    o.pen.width = width;
    o.pen.colour = colour & 0xFFFFFF;
    return o;
}

Object MakeBrush(uint32_t style, uint32_t colour)
{
    Object o;
    o.kind = Object::kBrush;
    // Solid and hatched brushes paint in their colour; pattern brushes are not played.
    o.brush.none = style != 0 && style != 2;
    o.brush.colour = colour & 0xFFFFFF;
    return o;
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
            // Without a placeable header the window records give the frame.
            O2DDblPoint org, ext;
            for (size_t o = m_recordsStart, n = 0; o + 6 <= bytes.size() && n < kMaxRecords; ++n) {
                const uint32_t words = r.U32(o);
                const uint16_t fn = r.U16(o + 4);
                if (words < 3 || words > (bytes.size() - o) / 2 || fn == 0)
                    break;
                if (fn == 0x020B)
                    org = {double(r.I16(o + 8)), double(r.I16(o + 6))};
                if (fn == 0x020C)
                    ext = {double(r.I16(o + 8)), double(r.I16(o + 6))};
                o += size_t(words) * 2;
            }
            box = {org.x, org.y, org.x + ext.x, org.y + ext.y};
        }
        box.Normalize();
        if (box.Width() <= 0 || box.Height() <= 0)
            return false;
        m_framePixels = box;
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
    playback.SetFrame(m_framePixels, rect);
    Run(playback);
    return true;
}

void CMetafile::FillMap(CColourMapper& mapper) const
{
    if (IsEmpty())
        return;
    MetafilePlayback playback(nullptr, &mapper);
    playback.SetFrame(m_framePixels, m_framePixels);
    Run(playback);
}

void CMetafile::Run(MetafilePlayback& playback) const
{
    if (m_enhanced)
        RunEnhanced(playback);
    else
        RunClassic(playback);
}

void CMetafile::RunEnhanced(MetafilePlayback& pb) const
{
    const std::string_view all(m_data);
    size_t at = 0;
    for (size_t n = 0; n < kMaxRecords && at + 8 <= all.size(); ++n) {
        const Reader head{all.substr(at)};
        const uint32_t type = head.U32(0), size = head.U32(4);
        if (size < 8 || size % 4 != 0 || size > all.size() - at)
            break; // a damaged record ends the picture
        const Reader r{all.substr(at, size)};
        at += size;
        const auto point = [&](size_t o) { return P(r.I32(o), r.I32(o + 4)); };
        const auto xform = [&](size_t o, double m[6]) {
            for (int i = 0; i < 6; ++i)
                m[i] = r.F32(o + 4 * size_t(i));
        };
        switch (type) {
        case 14: return; // end of file
        case 2: case 3: case 4: case 5: case 6: case 85: case 86: case 87: case 88: case 89: {
            const bool small = type >= 85;
            const std::vector<P> pts = Points(r, 28, r.U32(24), small);
            switch (small ? type - 83 : type) {
            case 2: pb.PolyBezier(pts); break;
            case 3: pb.Polygon({pts}); break;
            case 4: pb.Polyline(pts); break;
            case 5: pb.PolyBezierTo(pts); break;
            case 6: pb.PolylineTo(pts); break;
            }
            break;
        }
        case 7: case 8: case 90: case 91: {
            const bool small = type >= 90;
            const uint32_t polys = r.U32(24), total = r.U32(28);
            if (size < 32 || polys > (size - 32) / 4) // the counts must fit in the record
                break;
            std::vector<P> pts = Points(r, 32 + size_t(polys) * 4, total, small);
            std::vector<std::vector<P>> parts;
            size_t used = 0;
            for (uint32_t i = 0; i < polys; ++i) {
                const uint32_t count = r.U32(32 + size_t(i) * 4);
                if (count > pts.size() - used)
                    break;
                parts.emplace_back(pts.begin() + std::ptrdiff_t(used), pts.begin() + std::ptrdiff_t(used + count));
                used += count;
            }
            if ((type == 8 || type == 91))
                pb.Polygon(parts);
            else
                pb.PolyPolyline(parts);
            break;
        }
        case 9: pb.SetWindowExt(r.I32(8), r.I32(12)); break;
        case 10: pb.SetWindowOrg(r.I32(8), r.I32(12)); break;
        case 11: pb.SetViewportExt(r.I32(8), r.I32(12)); break;
        case 12: pb.SetViewportOrg(r.I32(8), r.I32(12)); break;
        case 17: pb.SetMapMode(int(r.U32(8))); break;
        case 19: pb.SetFillWinding(r.U32(8) == 2); break;
        case 27: pb.MoveTo(point(8)); break;
        case 33: pb.SaveState(); break;
        case 34: pb.RestoreState(r.I32(8)); break;
        case 35: {
            double m[6];
            xform(8, m);
            pb.SetWorldTransform(m);
            break;
        }
        case 36: {
            double m[6];
            xform(8, m);
            pb.ModifyWorldTransform(m, int(r.U32(32)));
            break;
        }
        case 37: {
            const uint32_t index = r.U32(8);
            if (index & 0x80000000u)
                pb.SelectObject(StockObject(index));
            else
                pb.SelectSlot(index);
            break;
        }
        case 38: pb.StoreObject(r.U32(8), MakePen(r.U32(12), r.I32(16), r.U32(24))); break;
        case 95: pb.StoreObject(r.U32(8), MakePen(r.U32(28), r.U32(32), r.U32(40))); break;
        case 39: pb.StoreObject(r.U32(8), MakeBrush(r.U32(12), r.U32(16))); break;
        case 40: pb.DeleteSlot(r.U32(8)); break;
        case 82: { // a font: the height, weight, italic flag and face name of its logical font
            Object font;
            font.kind = Object::kFont;
            font.font.height = r.I32(12);
            font.font.bold = r.I32(28) >= 600;
            font.font.italic = r.At<uint8_t>(32) != 0;
            for (size_t i = 0; i < 32; ++i) {
                const uint16_t c = r.U16(40 + 2 * i);
                if (c == 0)
                    break;
                font.font.face += wchar_t(c);
            }
            pb.StoreObject(r.U32(8), font);
            break;
        }
        case 81: { // a device-independent bitmap stretched onto a rectangle
            const uint32_t offBmi = r.U32(48), cbBmi = r.U32(52), offBits = r.U32(56), cbBits = r.U32(60);
            if (offBmi > size || cbBmi > size - offBmi || offBits > size || cbBits > size - offBits || cbBmi < 40)
                break;
            std::string packed(r.data.substr(offBmi, cbBmi));
            packed.append(r.data.substr(offBits, cbBits));
            CDib dib;
            CLtBitmap bitmap;
            if (!dib.LoadPackedDib({reinterpret_cast<const uint8_t*>(packed.data()), packed.size()})
                || !bitmap.CreateFromDib(dib))
                break;
            // Only whole pictures are drawn; a part of one is skipped.
            if (r.I32(32) != 0 || r.I32(36) != 0 || r.I32(40) != bitmap.GetWidth() || r.I32(44) != bitmap.GetHeight())
                break;
            const P origin = point(24);
            pb.StretchBitmap(bitmap, origin, {origin.x + r.I32(72), origin.y + r.I32(76)});
            break;
        }
        case 22: pb.SetTextAlign(r.U32(8)); break;
        case 24: pb.SetTextColour(r.U32(8)); break;
        case 84: { // wide text at a reference point
            const uint32_t chars = r.U32(44), offset = r.U32(48);
            if (offset > size || chars > (size - offset) / 2)
                break;
            std::wstring text;
            for (uint32_t i = 0; i < chars; ++i) {
                char32_t c = r.U16(offset + 2 * size_t(i));
                const char32_t next = i + 1 < chars ? r.U16(offset + 2 * size_t(i + 1)) : 0;
                if (c >= 0xD800 && c < 0xDC00 && next >= 0xDC00 && next < 0xE000) { // a surrogate pair
                    c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                    ++i;
                }
                text += wchar_t(c);
            }
            pb.TextOut(point(36), text);
            break;
        }
        case 42: pb.Ellipse(point(8), point(16)); break;
        case 44: pb.RoundRect(point(8), point(16), point(24)); break;
        case 45: case 46: case 47:
            pb.Arc(point(8), point(16), point(24), point(32),
                   type == 45 ? MetafilePlayback::kArc : type == 46 ? MetafilePlayback::kChord : MetafilePlayback::kPie);
            break;
        case 43: pb.Rectangle(point(8), point(16)); break;
        case 54: pb.LineTo(point(8)); break;
        case 59: pb.BeginPath(); break;
        case 60: pb.EndPath(); break;
        case 61: pb.CloseFigure(); break;
        case 62: pb.FillPath(); break;
        case 63: pb.StrokeAndFillPath(); break;
        case 64: pb.StrokePath(); break;
        default: break; // not played
        }
    }
}

void CMetafile::RunClassic(MetafilePlayback& pb) const
{
    const std::string_view all(m_data);
    size_t at = m_recordsStart;
    for (size_t n = 0; n < kMaxRecords && at + 6 <= all.size(); ++n) {
        const Reader head{all.substr(at)};
        const uint32_t words = head.U32(0);
        const uint16_t fn = head.U16(4);
        if (words < 3 || words > (all.size() - at) / 2 || fn == 0)
            break;
        const Reader r{all.substr(at, size_t(words) * 2)};
        at += size_t(words) * 2;
        // Parameters are 16-bit words from offset 6, points as (x, y) unless told (y, x).
        const auto yx = [&](size_t i) { return P(r.I16(6 + 2 * (i + 1)), r.I16(6 + 2 * i)); };
        const auto colour = [&](size_t o) { return r.U32(o); };
        switch (fn) {
        // Window origin and extent name the logical frame, which the playback maps already.
        case 0x0106: pb.SetFillWinding(r.U16(6) == 2); break;
        case 0x001E: pb.SaveState(); break;
        case 0x0127: pb.RestoreState(r.I16(6)); break;
        case 0x012D: pb.SelectSlot(r.U16(6)); break;
        case 0x01F0: pb.DeleteSlot(r.U16(6)); break;
        case 0x02FA: pb.StoreObject(pb.FirstFreeSlot(), MakePen(r.U16(6), r.I16(8), colour(12))); break;
        case 0x02FC: pb.StoreObject(pb.FirstFreeSlot(), MakeBrush(r.U16(6), colour(8))); break;
        // Other objects (fonts, palettes, regions, pattern brushes) take their slot too.
        case 0x02FB: case 0x00F7: case 0x06FF: case 0x01F9: case 0x0142: {
            Object other;
            other.kind = Object::kOther;
            pb.StoreObject(pb.FirstFreeSlot(), other);
            break;
        }
        case 0x0214: pb.MoveTo(yx(0)); break;
        case 0x0213: pb.LineTo(yx(0)); break;
        case 0x041B: pb.Rectangle(yx(2), yx(0)); break;
        case 0x0418: pb.Ellipse(yx(2), yx(0)); break;
        case 0x061C: pb.RoundRect(yx(4), yx(2), yx(0)); break; // height, width, then the box
        case 0x0817: case 0x0830: case 0x081A: // end, start, then the box, each y first
            pb.Arc(yx(6), yx(4), yx(2), yx(0),
                   fn == 0x0817 ? MetafilePlayback::kArc : fn == 0x0830 ? MetafilePlayback::kChord : MetafilePlayback::kPie);
            break;
        case 0x0324: pb.Polygon({Points(r, 8, r.U16(6), true)}); break;
        case 0x0325: pb.Polyline(Points(r, 8, r.U16(6), true)); break;
        case 0x0538: {
            const uint16_t polys = r.U16(6);
            std::vector<std::vector<P>> parts;
            size_t offset = 8 + size_t(polys) * 2;
            for (uint16_t i = 0; i < polys; ++i) {
                const uint16_t count = r.U16(8 + size_t(i) * 2);
                parts.push_back(Points(r, offset, count, true));
                offset += size_t(count) * 4;
            }
            pb.Polygon(parts);
            break;
        }
        default: break; // not played
        }
    }
}

} // namespace OrvelGDI
