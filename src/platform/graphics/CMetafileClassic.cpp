// The classic format's records played onto CMetafile's playback. Parameters
// are 16-bit words from offset 6, most of them in the reverse of their order
// in the drawing call (points y first).

#include "platform/graphics/CMetafile.h"

#include "platform/graphics/MetafileObjects.h"
#include "platform/graphics/MetafileRasterOps.h"
#include "platform/graphics/MetafilePlayback.h"
#include "platform/graphics/MetafileReader.h"
#include "platform/graphics/MetafileText.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
#include <vector>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;
using Object = MetafilePlayback::Object;

using MetafileRasterOps::kSourceCopy;
constexpr uint16_t kPaletteIndices = 1; // a bitmap's palette names entries of the selected palette

// 8-bit text in the character set of the selected font.
std::wstring Narrow(const MetafilePlayback& pb, std::string_view bytes, std::vector<double>& dx)
{
    return MetafileText::Decode(bytes, pb.SelectedFont().charset, dx);
}

// The font record: height, width, escapement, orientation, weight, italic, ..., then the face name at 24.
Object Font(const MetafileReader& r)
{
    Object font;
    font.kind = Object::kFont;
    font.font.height = r.I16(6);
    font.font.escapement = r.I16(10);
    font.font.bold = r.I16(14) >= 600;
    font.font.italic = r.U8(16) != 0;
    font.font.underline = r.U8(17) != 0;
    font.font.strikeOut = r.U8(18) != 0;
    font.font.charset = r.U8(19);
    // Face names of the far-eastern fonts are in their own character sets.
    const std::string_view face = r.From(24).substr(0, 32);
    std::vector<double> none;
    font.font.face = MetafileText::Decode(face.substr(0, face.find('\0')), font.font.charset, none);
    return font;
}

// Rectangles of the region in a slot; null when the slot holds no region.
const std::vector<O2DDblRect>* RegionIn(const MetafilePlayback& pb, size_t slot)
{
    const Object* o = pb.SlotObject(slot);
    return o && o->kind == Object::kRegion ? &o->region : nullptr;
}

MetafilePlayback::Brush BrushIn(const MetafilePlayback& pb, size_t slot)
{
    const Object* o = pb.SlotObject(slot);
    if (o && o->kind == Object::kBrush)
        return o->brush;
    MetafilePlayback::Brush none;
    none.none = true;
    return none;
}

// Text with its options: 2 fills and 4 clips to the rectangle that then follows the options.
void ExtText(MetafilePlayback& pb, const MetafileReader& r)
{
    const uint16_t length = r.U16(10), options = r.U16(12);
    const bool hasRect = (options & 6) != 0;
    const size_t textAt = hasRect ? 22 : 14;
    const std::string_view bytes = r.Bytes(textAt, length);
    if (bytes.size() != length)
        return;
    O2DDblRect rect;
    if (hasRect)
        rect = {double(r.I16(14)), double(r.I16(16)), double(r.I16(18)), double(r.I16(20))};
    // Spacings, one per character, follow the text padded to a whole word, when the record holds them.
    const size_t dxAt = textAt + length + (length & 1);
    std::vector<double> dx;
    if (length != 0 && r.Fits(dxAt, length, 2)) {
        dx.reserve(length);
        for (size_t i = 0; i < length; ++i)
            dx.push_back(r.I16(dxAt + 2 * i));
    }
    const std::wstring text = Narrow(pb, bytes, dx);
    pb.ExtTextOut(P(r.I16(8), r.I16(6)), text, dx, options, rect);
}

// A pattern brush: a device bitmap's header (with a pointer and reserved
// bytes after it) and rows, or a style, colour use and device-independent
// bitmap. Black-and-white ones and those of palette indices take the text and
// background colours, other palette indices the palette's. One that cannot
// be read still takes its slot.
Object PatternBrush(const MetafileReader& r, uint16_t fn, const std::vector<COLORREF>& palette)
{
    CLtBitmap tile;
    Object brush;
    if (fn == 0x01F9) {
        if (MetafileObjects::DeviceBitmap(r.Bytes(6, 10), r.From(38), tile))
            brush = MetafileObjects::PatternBrush(tile, r.U8(15) == 1);
    } else {
        constexpr uint16_t kPatternStyle = 3;
        const uint16_t style = r.U16(6);
        // The pattern style always has colours in its palette.
        const bool indices = style != kPatternStyle && r.U16(8) == kPaletteIndices;
        const std::string_view dib = r.From(10);
        if (MetafileObjects::BitCount(dib) == 1 && (style == kPatternStyle || indices)) {
            // Two palette entries of 2 or 4 bytes between the header and the rows.
            const uint32_t headerSize = r.U32(10);
            const size_t rowsAt = size_t(headerSize) + (indices ? 4 : 8);
            if (headerSize >= 40 && headerSize <= dib.size()
                && MetafileObjects::MonoBitmap(dib, r.From(10 + rowsAt), tile))
                brush = MetafileObjects::PatternBrush(tile, true);
        } else if (MetafileObjects::Bitmap(dib, {}, tile, indices ? &palette : nullptr)) {
            brush = MetafileObjects::PatternBrush(tile, false);
        }
    }
    if (brush.kind == Object::kEmpty)
        brush.kind = Object::kOther;
    return brush;
}

} // namespace

void CMetafile::RunClassic(MetafilePlayback& pb) const
{
    const std::string_view all(m_data);
    size_t at = m_recordsStart;
    for (size_t n = 0; n < kMaxRecords && at + 6 <= all.size(); ++n) {
        const MetafileReader head{all.substr(at)};
        const uint32_t words = head.U32(0);
        const uint16_t fn = head.U16(4);
        if (words < 3 || words > (all.size() - at) / 2 || fn == 0)
            break;
        const MetafileReader r{all.substr(at, size_t(words) * 2)};
        at += size_t(words) * 2;
        const auto yx = [&](size_t i) { return P(r.I16(6 + 2 * (i + 1)), r.I16(6 + 2 * i)); };
        const auto colour = [&](size_t o) { return r.U32(o); };
        // The bitmap (header, palette, rows) that starts at `o` and runs to the end of the record.
        // With `indices`, its palette holds indices into the selected palette.
        const auto bitmapAt = [&](size_t o, CLtBitmap& bitmap, bool indices = false) {
            return MetafileObjects::Bitmap(r.From(o), {}, bitmap, indices ? &pb.Palette() : nullptr);
        };
        // A device bitmap (its header, then its rows) from `o` to the end of
        // the record; a black-and-white one takes the text and background colours.
        const auto deviceBitmapAt = [&](size_t o, CLtBitmap& bitmap) {
            if (!MetafileObjects::DeviceBitmap(r.Bytes(o, 10), r.From(o + 10), bitmap))
                return false;
            if (uint8_t(r.U8(o + 9)) == 1)
                MetafileObjects::ColourMono(bitmap, pb.TextColour(), pb.BackgroundColour());
            return true;
        };
        // A transfer record without a bitmap is exactly its fixed words long.
        const bool noBitmap = words == size_t(fn >> 8) + 3;
        constexpr uint16_t kExcludeClipRect = 0x0415;
        if (fn != kExcludeClipRect)
            pb.ApplyPendingClip();
        switch (fn) {
        case 0x0106: pb.SetFillWinding(r.U16(6) == 2); break;
        case 0x0102: pb.SetBackgroundMode(r.U16(6)); break;
        case 0x0104: pb.SetMixMode(r.U16(6)); break;
        case 0x0103: pb.SetMapMode(r.U16(6)); break;
        case 0x020B: { const P p = yx(0); pb.SetWindowOrg(p.x, p.y); break; }
        case 0x020C: { const P p = yx(0); pb.SetWindowExt(p.x, p.y); break; }
        case 0x020D: { const P p = yx(0); pb.SetViewportOrg(p.x, p.y); break; }
        case 0x020E: { const P p = yx(0); pb.SetViewportExt(p.x, p.y); break; }
        case 0x020F: { const P p = yx(0); pb.OffsetWindowOrg(p.x, p.y); break; }
        case 0x0211: { const P p = yx(0); pb.OffsetViewportOrg(p.x, p.y); break; }
        case 0x0410: pb.ScaleWindowExt(r.I16(12), r.I16(10), r.I16(8), r.I16(6)); break; // y denominator first
        case 0x0412: pb.ScaleViewportExt(r.I16(12), r.I16(10), r.I16(8), r.I16(6)); break;
        case 0x001E: pb.SaveState(); break;
        case 0x0127: pb.RestoreState(r.I16(6)); break;
        case 0x012D: pb.SelectSlot(r.U16(6)); break;
        case 0x01F0: pb.DeleteSlot(r.U16(6)); break;
        case 0x02FA: pb.StoreObject(pb.FirstFreeSlot(), MetafileObjects::Pen(r.U16(6), r.I16(8), colour(12))); break;
        case 0x02FC:
            pb.StoreObject(pb.FirstFreeSlot(), MetafileObjects::Brush(r.U16(6), colour(8), r.U16(12)));
            break;
        case 0x01F9: case 0x0142: pb.StoreObject(pb.FirstFreeSlot(), PatternBrush(r, fn, pb.Palette())); break;
        case 0x00F7: pb.StoreObject(pb.FirstFreeSlot(), MetafileObjects::Palette(r.From(10), r.U16(8))); break;
        case 0x0234: pb.SelectPalette(r.U16(6)); break;
        case 0x0037: // start, count, entries of the selected palette
            pb.SetPaletteEntries(MetafilePlayback::kSelectedPalette, r.U16(6),
                                 MetafileObjects::PaletteColours(r.From(10), r.U16(8)));
            break;
        case 0x02FB: pb.StoreObject(pb.FirstFreeSlot(), Font(r)); break;
        case 0x06FF: { // a region; a damaged one still takes its slot
            Object region;
            region.kind = Object::kOther;
            if (CMetaRegion::ParseClassicRegion(r.data.substr(6), region.region))
                region.kind = Object::kRegion;
            pb.StoreObject(pb.FirstFreeSlot(), region);
            break;
        }
        case 0x0201: pb.SetBackgroundColour(colour(6)); break;
        case 0x0209: pb.SetTextColour(colour(6)); break;
        case 0x012E: pb.SetTextAlign(r.U16(6)); break;
        case 0x0521: { // text: its length, the bytes padded to a word, then the point
            const uint16_t length = r.U16(6);
            const std::string_view bytes = r.Bytes(8, length);
            const size_t pointAt = 8 + length + (length & 1);
            std::vector<double> none;
            if (bytes.size() == length && r.Fits(pointAt, 2, 2))
                pb.TextOut(yx((pointAt - 6) / 2), Narrow(pb, bytes, none));
            break;
        }
        case 0x0A32: ExtText(pb, r); break;
        case 0x0228: // fill, frame, paint and invert a region held in a slot
            if (const auto* rects = RegionIn(pb, r.U16(6)))
                pb.FillRegion(*rects, BrushIn(pb, r.U16(8)));
            break;
        case 0x0429:
            if (const auto* rects = RegionIn(pb, r.U16(6)))
                pb.FrameRegion(*rects, BrushIn(pb, r.U16(8)), r.I16(12), r.I16(10));
            break;
        case 0x012B:
            if (const auto* rects = RegionIn(pb, r.U16(6)))
                pb.PaintRegion(*rects);
            break;
        case 0x012A:
            if (const auto* rects = RegionIn(pb, r.U16(6)))
                pb.InvertRegion(*rects);
            break;
        case 0x012C: // the clip becomes the region in the slot; anything else clears it
            if (const auto* rects = RegionIn(pb, r.U16(6)))
                pb.SelectClipLogical(*rects, CMetaRegion::kCopy);
            else
                pb.ResetClip();
            break;
        case 0x0416: pb.IntersectClipRect(yx(2), yx(0)); break;
        case kExcludeClipRect: pb.ExcludeClipRect(yx(2), yx(0)); break;
        case 0x0220: pb.OffsetClipLogical(r.I16(8), r.I16(6)); break;
        case 0x061D: // a pattern transfer: operation, height, width, then the corner
            pb.BlockTransfer(nullptr, yx(4), yx(2), {}, r.U32(6));
            break;
        // Transfers from a device-independent or (older) device bitmap, or from none.
        case 0x0940: case 0x0922: { // operation, source corner, [reserved], size, destination corner, [bitmap]
            CLtBitmap bitmap;
            const size_t o = noBitmap ? 2 : 0;
            const bool has = !noBitmap && (fn == 0x0940 ? bitmapAt(22, bitmap) : deviceBitmapAt(22, bitmap));
            const P source = yx(2), size = yx(4 + o / 2), dest = yx(6 + o / 2);
            pb.BlockTransfer(has ? &bitmap : nullptr, dest, size,
                             {source.x, source.y, source.x + size.x, source.y + size.y}, r.U32(6));
            break;
        }
        // Operation, source size, source corner, [reserved], size, destination corner, [bitmap].
        case 0x0B41: case 0x0B23: {
            CLtBitmap bitmap;
            const size_t o = noBitmap ? 2 : 0;
            const bool has = !noBitmap && (fn == 0x0B41 ? bitmapAt(26, bitmap) : deviceBitmapAt(26, bitmap));
            const P sourceSize = yx(2), source = yx(4), size = yx(6 + o / 2), dest = yx(8 + o / 2);
            pb.BlockTransfer(has ? &bitmap : nullptr, dest, size,
                             {source.x, source.y, source.x + sourceSize.x, source.y + sourceSize.y}, r.U32(6));
            break;
        }
        case 0x0F43: { // operation, colour use, source size, source corner, size, destination corner, bitmap
            CLtBitmap bitmap;
            if (!bitmapAt(28, bitmap, r.U16(10) == kPaletteIndices))
                break;
            const P sourceSize = yx(3), source = yx(5), size = yx(7), dest = yx(9);
            const double top = bitmap.GetHeight() - source.y - sourceSize.y; // rows count from the bottom
            pb.BlockTransfer(&bitmap, dest, size, {source.x, top, source.x + sourceSize.x, top + sourceSize.y},
                             r.U32(6));
            break;
        }
        case 0x0D33: { // colour use, scans, first scan, source corner, size, destination corner, bitmap
            CLtBitmap bitmap;
            if (!bitmapAt(24, bitmap, r.U16(6) == kPaletteIndices))
                break;
            const P source = yx(3), size = yx(5), dest = yx(7);
            const double top = bitmap.GetHeight() - source.y - size.y;
            pb.BlockTransfer(&bitmap, dest, size, {source.x, top, source.x + size.x, top + size.y}, kSourceCopy);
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
        case 0x0324: pb.Polygon({r.Points(8, r.U16(6), true)}); break;
        case 0x0325: pb.Polyline(r.Points(8, r.U16(6), true)); break;
        case 0x0538: {
            const uint16_t polys = r.U16(6);
            std::vector<std::vector<P>> parts;
            size_t offset = 8 + size_t(polys) * 2;
            for (uint16_t i = 0; i < polys; ++i) {
                const uint16_t count = r.U16(8 + size_t(i) * 2);
                parts.push_back(r.Points(offset, count, true));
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
