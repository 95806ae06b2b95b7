#include "platform/graphics/EmfPlusPlayer.h"

#include "platform/graphics/CMetaRegion.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureLimits.h"
#include "platform/graphics/MetafileObjects.h"
#include "platform/graphics/MetafileReader.h"
#include "platform/graphics/ShownCharacter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;
using Object = MetafilePlayback::Object;

constexpr uint16_t kHeader = 0x4001, kObject = 0x4008, kFillRects = 0x400A, kDrawRects = 0x400B,
                   kFillPolygon = 0x400C, kDrawLines = 0x400D, kFillEllipse = 0x400E, kDrawEllipse = 0x400F,
                   kFillPath = 0x4014, kDrawPath = 0x4015, kSave = 0x4025, kRestore = 0x4026,
                   kSetWorld = 0x402A, kResetWorld = 0x402B, kMultiplyWorld = 0x402C, kTranslateWorld = 0x402D,
                   kScaleWorld = 0x402E, kRotateWorld = 0x402F, kSetPage = 0x4030, kDrawString = 0x401C,
                   kResetClip = 0x4031, kSetClipRect = 0x4032, kSetClipPath = 0x4033, kSetClipRegion = 0x4034,
                   kOffsetClip = 0x4035, kDrawImage = 0x401A, kDrawImagePoints = 0x401B;
// Record flags: a colour in place of a brush number, 16-bit points, closed lines, appended transforms, relative points.
constexpr uint16_t kSolidColour = 0x8000, kCompressed = 0x4000, kClosed = 0x2000, kAppend = 0x2000,
                   kRelative = 0x0800;
constexpr size_t kMaxPoints = 1 << 20;

// The colour of an ARGB value as the playback takes it (red low); null when fully transparent.
Object SolidBrush(uint32_t argb)
{
    Object o;
    o.kind = Object::kBrush;
    o.brush.none = (argb >> 24) == 0;
    o.brush.alpha = uint8_t(argb >> 24);
    o.brush.colour = (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
    return o;
}

// a then b, each as (m11, m12, m21, m22, dx, dy).
std::array<double, 6> Multiply(const std::array<double, 6>& a, const std::array<double, 6>& b)
{
    return {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
            a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
}

bool Finite(const std::array<double, 6>& m)
{
    return std::all_of(m.begin(), m.end(), [](double v) { return std::isfinite(v) && std::fabs(v) < 1e12; });
}

} // namespace

void EmfPlusPlayer::PlayComment(std::string_view records)
{
    for (size_t at = 0; at + 12 <= records.size();) {
        const MetafileReader head{records.substr(at)};
        const uint16_t type = head.U16(0), flags = head.U16(2);
        const uint32_t size = head.U32(4), dataSize = head.U32(8);
        if (size < 12 || size > records.size() - at || dataSize > size - 12)
            return; // a damaged record ends the comment
        Play(type, flags, MetafileReader{records.substr(at + 12, dataSize)});
        at += size;
    }
}

void EmfPlusPlayer::Play(uint16_t type, uint16_t flags, const MetafileReader& r)
{
    if (type == kHeader) {
        // The dual flag: plain records draw the same picture, and they are played instead.
        if (!m_seenHeader)
            m_only = (flags & 1) == 0;
        m_seenHeader = true;
        if (r.U32(8) > 0 && r.U32(12) > 0)
            m_dpiX = r.U32(8), m_dpiY = r.U32(12);
        return;
    }
    if (!m_only)
        return;
    const bool compressed = (flags & kCompressed) != 0;
    const size_t pointSize = compressed ? 4 : 8, rectSize = compressed ? 8 : 16;
    // Rectangles as their four corners each, in world units.
    const auto rects = [&](size_t at, uint32_t count) {
        std::vector<P> corners;
        if (count > kMaxPoints || !r.Fits(at, count, rectSize))
            return corners;
        for (uint32_t i = 0; i < count; ++i) {
            const size_t o = at + i * rectSize;
            const double x = compressed ? r.I16(o) : r.F32(o), y = compressed ? r.I16(o + 2) : r.F32(o + 4);
            const double w = compressed ? r.I16(o + 4) : r.F32(o + 8), h = compressed ? r.I16(o + 6) : r.F32(o + 12);
            corners.insert(corners.end(), {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        }
        return corners;
    };
    // An ellipse in the rectangle at `at` as four cubic pieces.
    const auto ellipse = [&](size_t at) {
        const std::vector<P> box = rects(at, 1);
        Path path;
        if (box.empty())
            return path;
        const P c{(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2};
        const P rad{(box[2].x - box[0].x) / 2, (box[2].y - box[0].y) / 2};
        const double k = 4.0 / 3 * (std::numbers::sqrt2 - 1);
        path.points = {{c.x + rad.x, c.y},
                       {c.x + rad.x, c.y + k * rad.y}, {c.x + k * rad.x, c.y + rad.y}, {c.x, c.y + rad.y},
                       {c.x - k * rad.x, c.y + rad.y}, {c.x - rad.x, c.y + k * rad.y}, {c.x - rad.x, c.y},
                       {c.x - rad.x, c.y - k * rad.y}, {c.x - k * rad.x, c.y - rad.y}, {c.x, c.y - rad.y},
                       {c.x + k * rad.x, c.y - rad.y}, {c.x + rad.x, c.y - k * rad.y}, {c.x + rad.x, c.y}};
        path.types.assign(path.points.size(), 3);
        path.types[0] = 0;
        path.types.back() |= 0x80;
        return path;
    };
    switch (type) {
    case kObject: GatherObject(flags, r); break;
    case kDrawImage:
    case kDrawImagePoints: DrawImage(type, flags, r); break;
    case kFillRects:
        if (SelectBrush(flags, r.U32(0)))
            Rectangles(rects(8, r.U32(4)), true);
        break;
    case kDrawRects:
        if (SelectPen(flags & 0xFF))
            Rectangles(rects(4, r.U32(0)), false);
        break;
    case kFillPolygon:
    case kDrawLines: {
        const bool fill = type == kFillPolygon;
        if (flags & kRelative)
            break;
        const size_t at = fill ? 8 : 4;
        const uint32_t count = r.U32(at - 4);
        if (count > kMaxPoints || !r.Fits(at, count, pointSize))
            break;
        if (fill ? !SelectBrush(flags, r.U32(0)) : !SelectPen(flags & 0xFF))
            break;
        Path path;
        path.points = Points(r, at, count, compressed);
        path.types.assign(path.points.size(), 1);
        if (!path.types.empty()) {
            path.types[0] = 0;
            if (fill || (flags & kClosed))
                path.types.back() |= 0x80;
        }
        Shape(path, fill);
        break;
    }
    case kFillEllipse:
        if (SelectBrush(flags, r.U32(0)))
            Shape(ellipse(4), true);
        break;
    case kDrawEllipse:
        if (SelectPen(flags & 0xFF))
            Shape(ellipse(0), false);
        break;
    case kFillPath:
    case kDrawPath: {
        const Slot& slot = m_slots[flags & 0x3F];
        if (slot.kind != Slot::kPath)
            break;
        const bool fill = type == kFillPath;
        if (fill ? SelectBrush(flags, r.U32(0)) : SelectPen(r.U32(0)))
            Shape(slot.path, fill);
        break;
    }
    case kDrawString: DrawString(flags, r); break;
    case kSave:
        // The playback keeps the clip of each saved state.
        if (m_saved.size() < 4096) {
            m_saved.push_back({r.U32(0), m_world, m_pb.SavedStateCount()});
            m_pb.SaveState();
        }
        break;
    case kRestore: {
        const uint32_t index = r.U32(0);
        const auto it = std::find_if(m_saved.rbegin(), m_saved.rend(), [&](const Saved& s) { return s.id == index; });
        if (it != m_saved.rend()) {
            m_world = it->world;
            const size_t depth = it->depth;
            m_saved.erase(std::prev(it.base()), m_saved.end());
            if (depth < m_pb.SavedStateCount())
                m_pb.RestoreState(int(depth) + 1);
        }
        break;
    }
    case kResetClip: m_pb.ResetClip(); break;
    case kSetClipRect: {
        const std::vector<P> box = [&] {
            // Always four floats, whatever the compressed flag says.
            const double x = r.F32(0), y = r.F32(4), w = r.F32(8), h = r.F32(12);
            return std::vector<P>{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        }();
        if (!r.bad)
            Clip({box, {0, 1, 1, 0x81}}, flags);
        break;
    }
    case kSetClipPath: {
        const Slot& slot = m_slots[flags & 0x3F];
        if (slot.kind == Slot::kPath)
            Clip(slot.path, flags);
        break;
    }
    case kSetClipRegion: {
        const Slot& slot = m_slots[flags & 0x3F];
        if (slot.kind == Slot::kRegion && slot.infinite) {
            if (((flags >> 8) & 0xF) == 0)
                m_pb.ResetClip();
        } else if (slot.kind == Slot::kRegion) {
            Clip(slot.path, flags);
        }
        break;
    }
    case kOffsetClip: {
        const P a = Device({0, 0}), b = Device({r.F32(0), r.F32(4)});
        if (!r.bad && std::isfinite(b.x - a.x) && std::isfinite(b.y - a.y))
            m_pb.OffsetClipLogical(b.x - a.x, b.y - a.y);
        break;
    }
    case kResetWorld: m_world = {1, 0, 0, 1, 0, 0}; break;
    case kSetWorld:
    case kMultiplyWorld:
    case kTranslateWorld:
    case kScaleWorld:
    case kRotateWorld: {
        Matrix m{1, 0, 0, 1, 0, 0};
        if (type == kSetWorld || type == kMultiplyWorld) {
            for (size_t i = 0; i < 6; ++i)
                m[i] = r.F32(4 * i);
        } else if (type == kTranslateWorld) {
            m[4] = r.F32(0), m[5] = r.F32(4);
        } else if (type == kScaleWorld) {
            m[0] = r.F32(0), m[3] = r.F32(4);
        } else {
            const double a = r.F32(0) * std::numbers::pi / 180;
            m = {std::cos(a), std::sin(a), -std::sin(a), std::cos(a), 0, 0};
        }
        // Without the append flag the new transform applies before the old one.
        const Matrix world = type == kSetWorld ? m : (flags & kAppend) ? Multiply(m_world, m) : Multiply(m, m_world);
        if (!r.bad && Finite(world))
            m_world = world;
        break;
    }
    case kSetPage: {
        // Device pixels of one page unit: world and display units are pixels here.
        const double scale = r.F32(0);
        const int unit = flags & 0xFF;
        const double perInch[] = {0, 0, 0, 72, 1, 300, 25.4};
        if (!std::isfinite(scale) || scale <= 0 || scale > 1e6)
            break;
        m_pageScale = scale;
        m_unitX = unit >= 3 && unit <= 6 ? m_dpiX / perInch[unit] : 1;
        m_unitY = unit >= 3 && unit <= 6 ? m_dpiY / perInch[unit] : 1;
        break;
    }
    default: break; // not played
    }
}

bool EmfPlusPlayer::ReadBrush(const MetafileReader& r, size_t at, MetafilePlayback::Object& brush)
{
    // Version, type, then the type's data: a solid colour, a hatch's fore and
    // back colours, or a linear gradient's two colours (shown as their mean).
    switch (r.U32(at + 4)) {
    case 0: brush = SolidBrush(r.U32(at + 8)); break;
    case 1: {
        brush = SolidBrush(r.U32(at + 12));
        const uint32_t hatch = r.U32(at + 8);
        if (hatch <= 5) // the first six hatches are the classic ones
            brush.brush.hatch = int(hatch);
        break;
    }
    case 4: {
        const uint32_t a = r.U32(at + 32), b = r.U32(at + 36);
        uint32_t mean = 0;
        for (int shift = 0; shift < 32; shift += 8)
            mean |= (((a >> shift & 0xFF) + (b >> shift & 0xFF) + 1) / 2) << shift;
        brush = SolidBrush(mean);
        break;
    }
    default: return false;
    }
    return !r.bad;
}

void EmfPlusPlayer::GatherObject(uint16_t flags, const MetafileReader& r)
{
    // Every part but the last is marked and starts with the whole object's size.
    constexpr uint16_t kContinued = 0x8000;
    constexpr uint32_t kMaxObject = 256u << 20;
    const int slot = flags & 0x3F;
    Gathering& g = m_gathering;
    if (g.slot != slot)
        g = Gathering{};
    if (flags & kContinued) {
        const uint32_t total = r.U32(0);
        if (r.bad || total > kMaxObject || (g.slot == slot && total != g.total)) {
            g = Gathering{};
            return;
        }
        if (g.slot != slot) {
            g.slot = slot;
            g.total = total;
            g.bytes.reserve(std::min<size_t>(total, 16u << 20));
        }
        g.bytes.append(r.data.substr(std::min<size_t>(4, r.data.size())));
        if (g.bytes.size() > total)
            g = Gathering{};
        return;
    }
    if (g.slot == slot) {
        std::string whole = std::move(g.bytes);
        g = Gathering{};
        whole.append(r.data);
        StoreObject(flags, MetafileReader{whole});
        return;
    }
    StoreObject(flags, r);
}

std::shared_ptr<const CLtBitmap> EmfPlusPlayer::ReadImage(const MetafileReader& r)
{
    // Version, kind (1 a bitmap), then width, height, stride, pixel format and
    // how the pixels are kept: 0 as they are, 1 as a picture file.
    if (r.U32(4) != 1)
        return nullptr; // metafiles inside metafiles are not played
    const int32_t width = int32_t(r.U32(8)), height = int32_t(r.U32(12)), stride = int32_t(r.U32(16));
    const uint32_t format = r.U32(20), kind = r.U32(24);
    if (r.bad)
        return nullptr;
    const std::string_view data = r.data.substr(std::min<size_t>(28, r.data.size()));
    try {
        if (kind == 1) {
            auto bitmap = std::make_shared<CLtBitmap>(
                PictureCodecs::Read({reinterpret_cast<const uint8_t*>(data.data()), data.size()}));
            return bitmap->GetWidth() > 0 ? bitmap : nullptr;
        }
        if (kind != 0)
            return nullptr;
        // 32 bits with straight or premultiplied opacity or without, and 24 bits; blue first.
        constexpr uint32_t kArgb = 0x0026200A, kPargb = 0x000E200B, kRgb32 = 0x00022009, kRgb24 = 0x00021808;
        const int bytes = format == kRgb24 ? 3 : 4;
        if (format != kArgb && format != kPargb && format != kRgb32 && format != kRgb24)
            return nullptr;
        if (width <= 0 || height <= 0 || stride < width * int64_t(bytes) || int64_t(stride) * height > int64_t(data.size()))
            return nullptr;
        PictureLimits::CheckDeclaredSize(width, height, data.size());
        auto bitmap = std::make_shared<CLtBitmap>();
        if (!bitmap->CreateNoFill(width, height, 32))
            return nullptr;
        for (int32_t y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const uint8_t*>(data.data()) + size_t(y) * size_t(stride);
            uint8_t* out = bitmap->GetRow(y);
            for (int32_t x = 0; x < width; ++x, in += bytes, out += 4) {
                const uint8_t a = format == kArgb || format == kPargb ? in[3] : 255;
                for (int c = 0; c < 3; ++c)
                    out[c] = format == kArgb ? uint8_t((in[c] * a + 127) / 255) : std::min(in[c], a);
                out[3] = a;
            }
        }
        bitmap->SetPremultipliedFlag(true);
        return bitmap;
    } catch (const CPictureException&) {
        return nullptr; // a damaged or oversized picture is left out
    }
}

void EmfPlusPlayer::DrawImage(uint16_t type, uint16_t flags, const MetafileReader& r)
{
    const Slot& slot = m_slots[flags & 0x3F];
    if (slot.kind != Slot::kImage || !slot.image)
        return;
    // Image attributes, the source's unit (pixels are all that is read), the source rectangle.
    if (r.U32(4) != 2 || (flags & kRelative))
        return;
    const double sx = r.F32(8), sy = r.F32(12), sw = r.F32(16), sh = r.F32(20);
    const bool compressed = (flags & kCompressed) != 0;
    P corners[3];
    if (type == kDrawImage) {
        const double x = compressed ? r.I16(24) : r.F32(24), y = compressed ? r.I16(26) : r.F32(28);
        const double w = compressed ? r.I16(28) : r.F32(32), h = compressed ? r.I16(30) : r.F32(36);
        corners[0] = {x, y}, corners[1] = {x + w, y}, corners[2] = {x, y + h};
    } else {
        if (r.U32(24) != 3)
            return;
        const std::vector<P> points = Points(r, 28, 3, compressed);
        std::copy(points.begin(), points.end(), corners);
    }
    if (r.bad || !(sw > 0) || !(sh > 0))
        return;
    for (P& c : corners) {
        c = Device(c);
        if (!std::isfinite(c.x) || !std::isfinite(c.y))
            return;
    }
    const O2DDblRect source(sx, sy, sx + sw, sy + sh);
    if (corners[1].y == corners[0].y && corners[2].x == corners[0].x) {
        // Upright: the picture's own opacity is kept.
        m_pb.AlphaBlend(*slot.image, corners[0], {corners[1].x - corners[0].x, corners[2].y - corners[0].y}, source,
                        255, true);
        return;
    }
    m_pb.SkewedTransfer(*slot.image, corners, source, nullptr, {0, 0});
}

void EmfPlusPlayer::StoreObject(uint16_t flags, const MetafileReader& r)
{
    Slot& slot = m_slots[flags & 0x3F];
    slot = Slot{};
    switch ((flags >> 8) & 0x7F) {
    case 1:
        if (ReadBrush(r, 0, slot.object))
            slot.kind = Slot::kBrush;
        break;
    case 2: { // a pen: flags say which optional fields follow its width; its brush comes last
        const uint32_t penFlags = r.U32(8), unit = r.U32(12);
        const double width = r.F32(16);
        size_t at = 20;
        uint32_t lineStyle = 0;
        std::vector<double> dashes; // in widths of the pen
        static constexpr struct {
            uint32_t flag;
            int fixed; // bytes, or -1 for a count of 4-byte values, -2 for a byte count
        } fields[] = {{0x01, 24}, {0x02, 4}, {0x04, 4}, {0x08, 4}, {0x10, 4}, {0x20, 4}, {0x40, 4},
                      {0x80, 4}, {0x100, -1}, {0x200, 4}, {0x400, -1}, {0x800, -2}, {0x1000, -2}};
        for (const auto& f : fields) {
            if (!(penFlags & f.flag))
                continue;
            if (f.flag == 0x20)
                lineStyle = r.U32(at);
            if (f.flag == 0x100) {
                const uint32_t count = r.U32(at);
                if (count <= 1024 && r.Fits(at + 4, count, 4))
                    for (uint32_t i = 0; i < count; ++i)
                        dashes.push_back(r.F32(at + 4 + 4 * size_t(i)));
            }
            const uint64_t length =
                f.fixed >= 0 ? uint64_t(f.fixed) : 4 + uint64_t(r.U32(at)) * (f.fixed == -1 ? 4 : 1);
            if (length > r.data.size())
                return;
            at += size_t(length);
        }
        Object brush;
        if (!std::isfinite(width) || width < 0 || !ReadBrush(r, at, brush))
            return;
        constexpr uint32_t kGeometric = 0x10000, kFlat = 0x200, kMiter = 0x2000;
        // Dash styles 1 to 4 are the classic ones, 5 the pen's own list.
        const uint32_t style = lineStyle >= 1 && lineStyle <= 4 ? lineStyle : 0;
        slot.object = MetafileObjects::Pen(kGeometric | kFlat | kMiter | style, 0, brush.brush.colour);
        slot.object.pen.none = brush.brush.none;
        slot.object.pen.alpha = brush.brush.alpha;
        const bool usable = std::all_of(dashes.begin(), dashes.end(),
                                        [](double d) { return std::isfinite(d) && d >= 0 && d < 1e6; });
        if (lineStyle == 5 && usable)
            slot.dashes = std::move(dashes);
        // A pen in pixels keeps its width whatever the transforms; others are in world units.
        slot.penWidth = unit == 2 ? -width : width;
        slot.kind = Slot::kPen;
        break;
    }
    case 3: {
        const uint32_t count = r.U32(4), pathFlags = r.U32(8);
        if (count > kMaxPoints || (pathFlags & (0x1000 | kRelative)))
            return; // run-length types and relative points are not read
        const bool small = (pathFlags & kCompressed) != 0;
        if (!r.Fits(12, count, small ? 4 : 8) || !r.Fits(12 + count * (small ? 4 : 8), count, 1))
            return;
        slot.path.points = Points(r, 12, count, small);
        const std::string_view types = r.Bytes(12 + count * (small ? 4 : 8), count);
        slot.path.types.assign(types.begin(), types.end());
        slot.kind = Slot::kPath;
        break;
    }
    case 4: { // a region: one rectangle, path or infinite node (combinations are not read)
        const uint32_t count = r.U32(4), node = r.U32(8);
        if (count != 0 || r.bad)
            return;
        if (node == 0x10000003) { // infinite
            slot.infinite = true;
        } else if (node == 0x10000000) {
            const double x = r.F32(12), y = r.F32(16), w = r.F32(20), h = r.F32(24);
            if (r.bad)
                return;
            slot.path = {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, {0, 1, 1, 0x81}};
        } else if (node == 0x10000001) {
            const uint32_t pathCount = r.U32(20), pathFlags = r.U32(24);
            const size_t at = 28;
            const bool small = (pathFlags & kCompressed) != 0;
            if (pathCount > kMaxPoints || (pathFlags & (0x1000 | kRelative)) || !r.Fits(at, pathCount, small ? 4 : 8) ||
                !r.Fits(at + pathCount * (small ? 4 : 8), pathCount, 1))
                return;
            slot.path.points = Points(r, at, pathCount, small);
            const std::string_view types = r.Bytes(at + pathCount * (small ? 4 : 8), pathCount);
            slot.path.types.assign(types.begin(), types.end());
        } else if (node != 0x10000002) { // empty: a region without a path
            return;
        }
        slot.kind = Slot::kRegion;
        break;
    }
    case 5:
        if ((slot.image = ReadImage(r)))
            slot.kind = Slot::kImage;
        break;
    case 6: { // a font: its em in a unit, style flags, then the family name
        const double em = r.F32(4);
        const uint32_t unit = r.U32(8), style = r.U32(12), length = r.U32(20);
        if (!std::isfinite(em) || em <= 0 || em > 1e6 || length > 64 || !r.Fits(24, length, 2))
            return;
        Object& font = slot.object;
        font.kind = Object::kFont;
        font.font.bold = (style & 1) != 0;
        font.font.italic = (style & 2) != 0;
        font.font.underline = (style & 4) != 0;
        font.font.strikeOut = (style & 8) != 0;
        for (uint32_t i = 0; i < length; ++i)
            if (const uint16_t c = r.U16(24 + 2 * size_t(i)))
                font.font.face += wchar_t(c);
        // Points, inches, documents and millimetres become pixels of the reference device; others are world units.
        const double perInch[] = {0, 0, 0, 72, 1, 300, 25.4};
        slot.emSize = unit == 2 ? -em : unit >= 3 && unit <= 6 ? -em * m_dpiY / perInch[unit] : em;
        slot.kind = Slot::kFont;
        break;
    }
    case 7: // a string format: flags, language, then the alignment along and across the lines
        slot.align = std::min(r.U32(12), 2u);
        slot.lineAlign = std::min(r.U32(16), 2u);
        slot.kind = Slot::kFormat;
        break;
    default: break;
    }
}

void EmfPlusPlayer::DrawString(uint16_t flags, const MetafileReader& r)
{
    // Font in the flags; brush (or colour), string format, length, layout rectangle, then the characters.
    const Slot& fontSlot = m_slots[flags & 0x3F];
    const uint32_t brushId = r.U32(0), formatId = r.U32(4), length = r.U32(8);
    if (fontSlot.kind != Slot::kFont || length == 0 || length > 32768 || !r.Fits(28, length, 2))
        return;
    Object brush;
    if (flags & kSolidColour)
        brush = SolidBrush(brushId);
    else if (brushId < m_slots.size() && m_slots[brushId].kind == Slot::kBrush)
        brush = m_slots[brushId].object;
    else
        return;
    if (brush.brush.none)
        return;
    std::wstring text;
    for (uint32_t i = 0; i < length; ++i)
        text += ShownCharacter(r.U16(28 + 2 * size_t(i)));
    Object font = fontSlot.object;
    const double em = fontSlot.emSize < 0 ? -fontSlot.emSize : fontSlot.emSize * Scale();
    font.font.height = -em; // an em, in the playback's units (the reference device's pixels here)
    const Slot* format = formatId < m_slots.size() && m_slots[formatId].kind == Slot::kFormat ? &m_slots[formatId] : nullptr;
    const uint32_t align = format ? format->align : 0, lineAlign = format ? format->lineAlign : 0;
    // The layout rectangle places the text: its corner, centre or far edge by the format.
    const double x = r.F32(12), y = r.F32(16), w = r.F32(20), h = r.F32(24);
    const P at = Device({x + (align == 1 ? w / 2 : align == 2 ? w : 0), y + (lineAlign == 1 ? h / 2 : lineAlign == 2 ? h : 0)});
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return;
    // Horizontal: 0 left, 6 centre, 2 right; vertical: 0 top, 8 bottom (a centred line is moved up by half an em).
    constexpr uint32_t kCentre = 6, kRight = 2, kBottom = 8;
    const uint32_t textAlign = (align == 1 ? kCentre : align == 2 ? kRight : 0) | (lineAlign == 2 ? kBottom : 0);
    m_pb.SelectObject(font);
    m_pb.SetTextColour(brush.brush.colour);
    m_pb.SetTextAlign(textAlign);
    m_pb.SetBackgroundMode(1);
    m_pb.TextOut(lineAlign == 1 ? P(at.x, at.y - em / 2) : at, text);
}

O2DDblPoint EmfPlusPlayer::Device(O2DDblPoint p) const
{
    const Matrix& m = m_world;
    return {(m[0] * p.x + m[2] * p.y + m[4]) * m_unitX * m_pageScale,
            (m[1] * p.x + m[3] * p.y + m[5]) * m_unitY * m_pageScale};
}

double EmfPlusPlayer::Scale() const
{
    const Matrix& m = m_world;
    return std::sqrt(std::fabs(m[0] * m[3] - m[1] * m[2]) * m_unitX * m_unitY) * m_pageScale;
}

std::vector<O2DDblPoint> EmfPlusPlayer::Points(const MetafileReader& r, size_t at, uint32_t count, bool compressed)
{
    std::vector<P> out;
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t o = at + size_t(i) * (compressed ? 4 : 8);
        out.push_back(compressed ? P(r.I16(o), r.I16(o + 2)) : P(r.F32(o), r.F32(o + 4)));
    }
    return out;
}

bool EmfPlusPlayer::SelectBrush(uint16_t flags, uint32_t brushId)
{
    Object brush;
    if (flags & kSolidColour)
        brush = SolidBrush(brushId);
    else if (brushId < m_slots.size() && m_slots[brushId].kind == Slot::kBrush)
        brush = m_slots[brushId].object;
    else
        return false;
    if (brush.brush.none)
        return false;
    m_pb.SelectObject(brush);
    NoPen();
    return true;
}

bool EmfPlusPlayer::SelectPen(uint32_t penId)
{
    if (penId >= m_slots.size() || m_slots[penId].kind != Slot::kPen || m_slots[penId].object.pen.none)
        return false;
    Object pen = m_slots[penId].object;
    const double width = m_slots[penId].penWidth;
    // Zero wide draws the thinnest line the device has.
    pen.pen.width = width < 0 ? -width : width * Scale();
    if (!m_slots[penId].dashes.empty()) {
        // Dash lengths are in widths of the pen; the thinnest pen's are a pixel.
        const double unit = pen.pen.width > 0 ? pen.pen.width : 1;
        pen.pen.style = MetafilePlayback::Pen::kUser;
        pen.pen.entries.clear();
        for (double d : m_slots[penId].dashes)
            pen.pen.entries.push_back(d * unit);
    }
    m_pb.SelectObject(pen);
    NoBrush();
    return true;
}

void EmfPlusPlayer::NoPen()
{
    Object none;
    none.kind = Object::kPen;
    none.pen.none = true;
    m_pb.SelectObject(none);
}

void EmfPlusPlayer::NoBrush()
{
    Object none;
    none.kind = Object::kBrush;
    none.brush.none = true;
    m_pb.SelectObject(none);
}

void EmfPlusPlayer::Rectangles(const std::vector<O2DDblPoint>& corners, bool fill)
{
    for (size_t i = 0; i + 3 < corners.size(); i += 4) {
        Path path;
        path.points.assign(corners.begin() + std::ptrdiff_t(i), corners.begin() + std::ptrdiff_t(i + 4));
        path.types = {0, 1, 1, 0x81};
        Shape(path, fill);
    }
}

void EmfPlusPlayer::Clip(const Path& path, uint16_t flags)
{
    // Replace, intersect, union, exclusive or, exclude; the complement is not played.
    static constexpr int kModes[] = {CMetaRegion::kCopy, CMetaRegion::kAnd, CMetaRegion::kOr, CMetaRegion::kXor,
                                     CMetaRegion::kDiff};
    const unsigned mode = (flags >> 8) & 0xF;
    if (mode >= std::size(kModes))
        return;
    if (!Trace(path)) {
        // An empty area: replacing or intersecting with it hides everything.
        if (mode <= 1)
            Trace({{{0, 0}, {0, 0}, {0, 0}}, {0, 1, 0x81}});
        else
            return;
    }
    m_pb.SelectClipPath(kModes[mode]);
}

bool EmfPlusPlayer::Trace(const Path& path)
{
    if (path.points.empty() || path.points.size() != path.types.size())
        return false;
    m_pb.BeginPath();
    for (size_t i = 0; i < path.points.size(); ++i) {
        const uint8_t kind = path.types[i] & 0x07;
        if (kind == 0 || i == 0) {
            m_pb.MoveTo(Device(path.points[i]));
        } else if (kind == 3 && i + 2 < path.points.size()) {
            m_pb.PolyBezierTo({Device(path.points[i]), Device(path.points[i + 1]), Device(path.points[i + 2])});
            i += 2;
        } else {
            m_pb.LineTo(Device(path.points[i]));
        }
        if (path.types[i] & 0x80)
            m_pb.CloseFigure();
    }
    m_pb.EndPath();
    return true;
}

void EmfPlusPlayer::Shape(const Path& path, bool fill)
{
    if (!Trace(path))
        return;
    if (fill)
        m_pb.FillPath();
    else
        m_pb.StrokePath();
}

} // namespace OrvelGDI
