// The enhanced format's records played onto CMetafile's playback.

#include "platform/graphics/CMetafile.h"

#include "platform/graphics/EmfPlusPlayer.h"
#include "platform/graphics/MetafileObjects.h"
#include "platform/graphics/MetafileRasterOps.h"
#include "platform/graphics/MetafilePlayback.h"
#include "platform/graphics/MetafileReader.h"
#include "platform/graphics/MetafileText.h"
#include "platform/graphics/ShownCharacter.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <vector>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;
using Object = MetafilePlayback::Object;

using MetafileRasterOps::kSourceCopy;

// The brush a record names: a stock one (high bit) or a slot; none when the slot holds no brush.
MetafilePlayback::Brush BrushAt(const MetafilePlayback& pb, uint32_t index)
{
    const Object stock = MetafileObjects::Stock(index);
    const Object* o = (index & 0x80000000u) ? &stock : pb.SlotObject(index);
    if (o && o->kind == Object::kBrush)
        return o->brush;
    MetafilePlayback::Brush none;
    none.none = true;
    return none;
}

// Region data of `length` bytes at `offset`; false when it does not fit the record or is damaged.
bool RegionAt(const MetafileReader& r, uint32_t offset, uint32_t length, std::vector<O2DDblRect>& rects)
{
    const std::string_view data = r.Bytes(offset, length);
    return !data.empty() && CMetaRegion::ParseRegionData(data, rects);
}

// The text of an extended text record (at 36: reference, count, string offset, options, rectangle,
// spacing offset), wide or 8-bit, with one spacing per character when the record has them.
void PlayText(MetafilePlayback& pb, const MetafileReader& r, bool wide)
{
    const uint32_t chars = r.U32(44), offset = r.U32(48), options = r.U32(52), offDx = r.U32(72);
    if (!r.Fits(offset, chars, wide ? 2 : 1))
        return;
    // With the vertical-spacing option each character has a pair of spacings.
    const size_t dxStep = (options & 0x2000) ? 8 : 4;
    const bool glyphs = (options & MetafilePlayback::kTextGlyphs) != 0;
    const bool hasDx = offDx != 0 && r.Fits(offDx, chars, dxStep);
    std::wstring text;
    std::vector<double> dx;
    if (!wide && !glyphs) { // 8-bit text in the character set of the selected font
        if (hasDx)
            for (uint32_t i = 0; i < chars; ++i)
                dx.push_back(r.I32(offDx + dxStep * i));
        text = MetafileText::Decode(r.Bytes(offset, chars), pb.SelectedFont().charset, dx);
        pb.ExtTextOut(P(r.I32(36), r.I32(40)), text, dx, options, O2DDblRect(r.I32(56), r.I32(60), r.I32(64), r.I32(68)));
        return;
    }
    text.reserve(chars);
    for (uint32_t i = 0; i < chars; ++i) {
        char32_t c = wide ? r.U16(offset + 2 * size_t(i)) : r.U8(offset + i);
        double spacing = hasDx ? r.I32(offDx + dxStep * i) : 0;
        const char32_t next = wide && i + 1 < chars ? r.U16(offset + 2 * size_t(i + 1)) : 0;
        if (!glyphs && c >= 0xD800 && c < 0xDC00 && next >= 0xDC00 && next < 0xE000) { // a surrogate pair
            c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
            ++i;
            spacing += hasDx ? r.I32(offDx + dxStep * i) : 0;
        }
        text += glyphs ? wchar_t(c) : ShownCharacter(c); // glyph numbers stay as they are
        if (hasDx)
            dx.push_back(spacing);
    }
    const O2DDblRect rect(r.I32(56), r.I32(60), r.I32(64), r.I32(68));
    pb.ExtTextOut(P(r.I32(36), r.I32(40)), text, dx, options, rect);
}

// Short text: its point, count, options and graphics mode, then (unless
// option 0x100) a clipping rectangle, then the characters, 8-bit with option 0x200.
void PlaySmallText(MetafilePlayback& pb, const MetafileReader& r)
{
    const uint32_t chars = r.U32(16), options = r.U32(20);
    const bool hasRect = (options & 0x100) == 0, narrow = (options & 0x200) != 0;
    const size_t textAt = hasRect ? 52 : 36;
    if (!r.Fits(textAt, chars, narrow ? 1 : 2))
        return;
    std::wstring text;
    std::vector<double> none;
    if (narrow) {
        text = MetafileText::Decode(r.Bytes(textAt, chars), pb.SelectedFont().charset, none);
    } else {
        text.reserve(chars);
        for (uint32_t i = 0; i < chars; ++i) // played as characters, whatever the options say
            text += ShownCharacter(r.U16(textAt + 2 * size_t(i)));
    }
    const O2DDblRect rect = hasRect ? O2DDblRect(r.I32(36), r.I32(40), r.I32(44), r.I32(48)) : O2DDblRect();
    pb.ExtTextOut(P(r.I32(8), r.I32(12)), text, {}, hasRect ? options & 6 : 0, rect);
}

constexpr uint32_t kEmfPaletteIndices = 1; // a bitmap's palette names entries of the selected palette

// A bitmap of a transfer record from its header and bits slices, its colour
// use at `usage`; false when there is none or it is damaged.
bool BitmapAt(const MetafilePlayback& pb, const MetafileReader& r, size_t at, size_t usage, CLtBitmap& bitmap)
{
    const uint32_t offBmi = r.U32(at), cbBmi = r.U32(at + 4), offBits = r.U32(at + 8), cbBits = r.U32(at + 12);
    return cbBmi != 0
           && MetafileObjects::Bitmap(r.Bytes(offBmi, cbBmi), r.Bytes(offBits, cbBits), bitmap,
                                      r.U32(usage) == kEmfPaletteIndices ? &pb.Palette() : nullptr);
}

// A transfer's mask from its header's place and size, then its bits'; none when the header's size is zero.
enum class Mask { kNone, kRead, kDamaged };
Mask MaskAt(const MetafileReader& r, size_t at, CLtBitmap& mask)
{
    const uint32_t cbBmi = r.U32(at + 4);
    if (cbBmi == 0)
        return Mask::kNone;
    return MetafileObjects::MonoBitmap(r.Bytes(r.U32(at), cbBmi), r.Bytes(r.U32(at + 8), r.U32(at + 12)), mask)
               ? Mask::kRead
               : Mask::kDamaged;
}

// Source rows of device-independent transfers count from the bottom of the picture.
O2DDblRect FromBottom(const CLtBitmap& bitmap, double x, double y, double w, double h)
{
    const double top = bitmap.GetHeight() - y - h;
    return {x, top, x + w, top + h};
}

} // namespace

void CMetafile::RunEnhanced(MetafilePlayback& pb) const
{
    const std::string_view all(m_data);
    size_t at = 0;
    EmfPlusPlayer plus(pb, m_pixelsPerMmX * 25.4, m_pixelsPerMmY * 25.4);
    for (size_t n = 0; n < kMaxRecords && at + 8 <= all.size(); ++n) {
        const MetafileReader head{all.substr(at)};
        const uint32_t type = head.U32(0), size = head.U32(4);
        if (size < 8 || size % 4 != 0 || size > all.size() - at)
            break; // a damaged record ends the picture
        const MetafileReader r{all.substr(at, size)};
        at += size;
        const auto point = [&](size_t o) { return P(r.I32(o), r.I32(o + 4)); };
        const auto xform = [&](size_t o, double m[6]) {
            for (int i = 0; i < 6; ++i)
                m[i] = r.F32(o + 4 * size_t(i));
        };
        std::vector<O2DDblRect> rects;
        constexpr uint32_t kExcludeClipRect = 29;
        if (type != kExcludeClipRect)
            pb.ApplyPendingClip();
        switch (type) {
        case 14: return; // end of file
        case 70: { // a comment: the later drawing records follow their mark
            constexpr uint32_t kPlusMark = 0x2B464D45; // "EMF+"
            const std::string_view data = r.Bytes(12, r.U32(8));
            if (data.size() >= 4 && MetafileReader{data}.U32(0) == kPlusMark)
                plus.PlayComment(data.substr(4));
            break;
        }
        case 2: case 3: case 4: case 5: case 6: case 85: case 86: case 87: case 88: case 89: {
            const bool small = type >= 85;
            const std::vector<P> pts = r.Points(28, r.U32(24), small);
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
            std::vector<P> pts = r.Points(32 + size_t(polys) * 4, total, small);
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
        case 31: pb.ScaleViewportExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
        case 32: pb.ScaleWindowExt(r.I32(8), r.I32(12), r.I32(16), r.I32(20)); break;
        case 13: pb.SetBrushOrigin(point(8)); break;
        case 18: pb.SetBackgroundMode(int(r.U32(8))); break;
        case 20: pb.SetMixMode(int(r.U32(8))); break;
        case 19: pb.SetFillWinding(r.U32(8) == 2); break;
        case 25: pb.SetBackgroundColour(r.U32(8)); break;
        case 26: pb.OffsetClipLogical(r.I32(8), r.I32(12)); break;
        case 27: pb.MoveTo(point(8)); break;
        case kExcludeClipRect: pb.ExcludeClipRect(point(8), point(16)); break;
        case 30: pb.IntersectClipRect(point(8), point(16)); break;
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
                pb.SelectObject(MetafileObjects::Stock(index));
            else
                pb.SelectSlot(index);
            break;
        }
        case 38: pb.StoreObject(r.U32(8), MetafileObjects::Pen(r.U32(12), r.I32(16), r.U32(24))); break;
        case 95: // an extended pen: its style entries follow the fixed part
            pb.StoreObject(r.U32(8), MetafileObjects::ExtPen(r.U32(28), r.U32(32), r.U32(40), r.From(52), r.U32(48)));
            break;
        case 39: pb.StoreObject(r.U32(8), MetafileObjects::Brush(r.U32(12), r.U32(16), r.U32(20))); break;
        case 93: case 94: { // pattern brushes: slot, colour use, then the bitmap's header and bits
            const std::string_view header = r.Bytes(r.U32(16), r.U32(20)), bits = r.Bytes(r.U32(24), r.U32(28));
            CLtBitmap tile;
            // A mono brush, or two palette indices: the text and background colours where it is used.
            const bool indices = r.U32(12) == kEmfPaletteIndices;
            const bool mono = type == 93 || (indices && MetafileObjects::BitCount(header) == 1);
            Object brush;
            if (mono ? MetafileObjects::MonoBitmap(header, bits, tile)
                     : MetafileObjects::Bitmap(header, bits, tile, indices ? &pb.Palette() : nullptr))
                brush = MetafileObjects::PatternBrush(tile, mono);
            pb.StoreObject(r.U32(8), brush);
            break;
        }
        case 40: pb.DeleteSlot(r.U32(8)); break;
        case 49: pb.StoreObject(r.U32(8), MetafileObjects::Palette(r.From(16), r.U16(14))); break;
        case 50: // slot, start, count, entries
            pb.SetPaletteEntries(r.U32(8), r.U32(12), MetafileObjects::PaletteColours(r.From(20), r.U32(16)));
            break;
        case 48: pb.SelectPalette(r.U32(8) & 0x80000000u ? SIZE_MAX : r.U32(8)); break; // a stock one: the standard
        case 82: { // a font: the height, escapement, weight, italic flag and face name of its logical font
            Object font;
            font.kind = Object::kFont;
            font.font.height = r.I32(12);
            font.font.escapement = r.I32(20);
            font.font.bold = r.I32(28) >= 600;
            font.font.italic = r.U8(32) != 0;
            font.font.underline = r.U8(33) != 0;
            font.font.strikeOut = r.U8(34) != 0;
            font.font.charset = r.U8(35);
            for (size_t i = 0; i < 32; ++i) {
                const uint16_t c = r.U16(40 + 2 * i);
                if (c == 0)
                    break;
                font.font.face += ShownCharacter(c);
            }
            pb.StoreObject(r.U32(8), font);
            break;
        }
        case 67: pb.SelectClipPath(int(r.U32(8))); break;
        case 71: // fill, frame, invert and paint a region: bounds, data size, then brush and frame size
            if (RegionAt(r, 32, r.U32(24), rects))
                pb.FillRegion(rects, BrushAt(pb, r.U32(28)));
            break;
        case 72:
            if (RegionAt(r, 40, r.U32(24), rects))
                pb.FrameRegion(rects, BrushAt(pb, r.U32(28)), r.I32(32), r.I32(36));
            break;
        case 73:
            if (RegionAt(r, 28, r.U32(24), rects))
                pb.InvertRegion(rects);
            break;
        case 74:
            if (RegionAt(r, 28, r.U32(24), rects))
                pb.PaintRegion(rects);
            break;
        case 75: { // the clip from device-unit region data; no data with the copy mode clears it
            const uint32_t bytes = r.U32(8), mode = r.U32(12);
            if (bytes == 0 && mode == CMetaRegion::kCopy)
                pb.ResetClip();
            else if (RegionAt(r, 16, bytes, rects))
                pb.SelectClipDevice(rects, int(mode));
            break;
        }
        case 76: case 77: { // block transfers: destination, operation, source corner, then the bitmap
            CLtBitmap bitmap;
            const uint32_t rop = r.U32(40);
            const P origin = point(24), extent = point(32);
            const bool stretched = type == 77;
            const bool hasBitmap = BitmapAt(pb, r, 84, 80, bitmap);
            const P source = stretched ? point(100) : extent;
            pb.BlockTransfer(hasBitmap ? &bitmap : nullptr, origin, extent,
                             {double(r.I32(44)), double(r.I32(48)), r.I32(44) + source.x, r.I32(48) + source.y}, rop);
            break;
        }
        case 78: { // a masked transfer: as a block transfer, then the mask's bitmap and where it starts
            CLtBitmap bitmap, mask;
            const uint32_t rop4 = r.U32(40);
            const P origin = point(24), extent = point(32);
            const bool hasBitmap = BitmapAt(pb, r, 84, 80, bitmap);
            const O2DDblRect source{double(r.I32(44)), double(r.I32(48)), r.I32(44) + extent.x, r.I32(48) + extent.y};
            // The foreground operation's index sits in the third byte, the background's in the fourth.
            const uint32_t foreground = rop4 & 0x00FF0000, background = (rop4 >> 8) & 0x00FF0000;
            const Mask masked = MaskAt(r, 112, mask);
            if (masked == Mask::kRead)
                pb.MaskedTransfer(hasBitmap ? &bitmap : nullptr, origin, extent, source, mask, point(100), foreground,
                                  background);
            else if (masked == Mask::kNone)
                pb.BlockTransfer(hasBitmap ? &bitmap : nullptr, origin, extent, source, foreground);
            break;
        }
        case 79: { // a transfer onto a parallelogram: three corners, the source part, its bitmap, then a mask
            CLtBitmap bitmap, mask;
            if (!BitmapAt(pb, r, 96, 92, bitmap))
                break;
            const P corners[3] = {point(24), point(32), point(40)};
            const P from = point(48), part = point(56);
            const Mask masked = MaskAt(r, 124, mask);
            if (masked != Mask::kDamaged)
                pb.SkewedTransfer(bitmap, corners, {from.x, from.y, from.x + part.x, from.y + part.y},
                                  masked == Mask::kRead ? &mask : nullptr, point(112));
            break;
        }
        case 114: { // a translucent transfer: laid out as a stretched one, with the blend where the operation was
            CLtBitmap bitmap;
            if (!BitmapAt(pb, r, 84, 80, bitmap))
                break;
            const P extent = point(32), source = point(100);
            pb.AlphaBlend(bitmap, point(24), extent,
                          {double(r.I32(44)), double(r.I32(48)), r.I32(44) + source.x, r.I32(48) + source.y}, r.U8(42),
                          r.U8(43) == 1);
            break;
        }
        case 116: { // a transfer leaving out one colour: laid out as a stretched one, the colour where the operation was
            CLtBitmap bitmap;
            if (!BitmapAt(pb, r, 84, 80, bitmap))
                break;
            MetafileObjects::ClearColour(bitmap, r.U32(40));
            const P extent = point(32), source = point(100);
            pb.AlphaBlend(bitmap, point(24), extent,
                          {double(r.I32(44)), double(r.I32(48)), r.I32(44) + source.x, r.I32(48) + source.y}, 255, true);
            break;
        }
        case 80: { // device-independent pixels placed 1:1 (only whole bands of rows)
            CLtBitmap bitmap;
            const P part = point(40);
            if (BitmapAt(pb, r, 48, 64, bitmap))
                pb.BlockTransfer(&bitmap, point(24), part, FromBottom(bitmap, r.I32(32), r.I32(36), part.x, part.y),
                                 kSourceCopy);
            break;
        }
        case 81: { // device-independent pixels stretched onto a rectangle
            CLtBitmap bitmap;
            if (BitmapAt(pb, r, 48, 64, bitmap))
                pb.BlockTransfer(&bitmap, point(24), point(72),
                                 FromBottom(bitmap, r.I32(32), r.I32(36), r.I32(40), r.I32(44)), r.U32(68));
            break;
        }
        case 22: pb.SetTextAlign(r.U32(8)); break;
        case 24: pb.SetTextColour(r.U32(8)); break;
        case 83: case 84: PlayText(pb, r, type == 84); break;
        case 108: PlaySmallText(pb, r); break;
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

} // namespace OrvelGDI
