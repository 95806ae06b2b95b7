#include "platform/graphics/pictures/GifCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <unordered_map>

#include <gif_lib.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureLimits.h"

namespace OrvelGDI {

namespace {

struct Source {
    std::span<const uint8_t> data;
    size_t offset = 0;
};

int ReadData(GifFileType* gif, GifByteType* out, int length)
{
    auto* s = static_cast<Source*>(gif->UserData);
    const size_t n = std::min(size_t(std::max(length, 0)), s->data.size() - s->offset);
    std::memcpy(out, s->data.data() + s->offset, n);
    s->offset += n;
    return int(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

CPictureException Failure(GifFileType* gif, const Source& source, const char* what)
{
    const bool ended = source.offset >= source.data.size() || (gif && gif->Error == D_GIF_ERR_READ_FAILED);
    const char* text = gif ? GifErrorString(gif->Error) : nullptr;
    return CPictureException(ended ? CPictureException::kTruncated : CPictureException::kCorrupt,
                             std::string("GIF: ") + what + (text ? std::string(": ") + text : std::string()));
}

// Decodes frames onto a straight-alpha canvas; `limit` frames at most.
std::vector<PictureFrame> Decode(std::span<const uint8_t> data, int limit)
{
    if (!GifCodec::Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not a GIF picture");
    Source source{data};
    int error = 0;
    GifHandle gif(DGifOpen(&source, ReadData, &error));
    if (!gif)
        throw Failure(nullptr, source, "cannot read the screen descriptor");
    const int32_t width = gif->SWidth, height = gif->SHeight;
    PictureLimits::CheckDeclaredSize(width, height, data.size());

    CLtBitmap canvas;
    if (!canvas.Create(width, height, 32))
        throw CPictureException(CPictureException::kNoMemory, "no memory for the GIF picture");
    canvas.SetPremultipliedFlag(false);
    CLtBitmap previous;
    std::vector<PictureFrame> frames;
    std::vector<GifByteType> line;
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    int64_t totalPixels = 0;

    // Images with no delay after them are not frames of their own: browsers
    // draw the next image over them at once, so they make one frame together.
    bool pending = false;
    int pendingDelayMs = 0;
    const auto emit = [&]() {
        PictureFrame frame;
        frame.bitmap = canvas;
        frame.bitmap.Premultiply();
        frame.delayMs = pendingDelayMs;
        frames.push_back(std::move(frame));
        pending = false;
    };
    // Everything read so far is kept when a later frame is bad.
    const auto fail = [&](const char* what) -> std::vector<PictureFrame> {
        if (pending)
            emit();
        if (frames.empty())
            throw Failure(gif.get(), source, what);
        return std::move(frames);
    };

    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            return fail("bad record");
        if (type == TERMINATE_RECORD_TYPE) {
            if (pending)
                emit();
            break;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR)
                return fail("bad extension");
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
                DGifExtensionToGCB(ext[0], ext + 1, &gcb);
            while (ext) {
                if (DGifGetExtensionNext(gif.get(), &ext) == GIF_ERROR)
                    return fail("bad extension");
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE)
            return fail("unknown record");
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
            return fail("bad image descriptor");
        const GifImageDesc& desc = gif->Image;
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map || desc.Width <= 0 || desc.Height <= 0)
            return fail("frame without colours or pixels");
        try {
            PictureLimits::CheckDeclaredSize(desc.Width, desc.Height, data.size());
        } catch (const CPictureException&) {
            if (pending)
                emit();
            if (frames.empty())
                throw;
            return frames;
        }
        totalPixels += int64_t(width) * height;
        if (int(frames.size()) >= GifCodec::kMaxFrames || totalPixels > GifCodec::kMaxTotalPixels)
            return fail("animation too large");

        if (gcb.DisposalMode == DISPOSE_PREVIOUS)
            previous = canvas;
        line.resize(size_t(desc.Width));
        static constexpr int kPassStart[] = {0, 4, 2, 1}, kPassStep[] = {8, 8, 4, 2};
        const int passes = desc.Interlace ? 4 : 1;
        bool bad = false;
        for (int pass = 0; pass < passes && !bad; ++pass) {
            const int start = desc.Interlace ? kPassStart[pass] : 0, step = desc.Interlace ? kPassStep[pass] : 1;
            for (int row = start; row < desc.Height; row += step) {
                if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR) {
                    bad = true;
                    break;
                }
                const int32_t y = desc.Top + row;
                if (y < 0 || y >= height)
                    continue;
                uint8_t* out = canvas.GetRow(y);
                for (int col = 0; col < desc.Width; ++col) {
                    const int32_t x = desc.Left + col;
                    const int index = line[size_t(col)];
                    if (x < 0 || x >= width || index == gcb.TransparentColor || index >= map->ColorCount)
                        continue;
                    const GifColorType& c = map->Colors[index];
                    uint8_t* p = out + size_t(x) * 4;
                    p[0] = c.Blue;
                    p[1] = c.Green;
                    p[2] = c.Red;
                    p[3] = 255;
                }
            }
        }
        if (bad)
            return fail("bad frame data");

        pending = true;
        pendingDelayMs = gcb.DelayTime * 10;
        if (gcb.DelayTime > 0) {
            emit();
            if (int(frames.size()) >= limit)
                break;
        }

        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int32_t y = std::max(0, desc.Top); y < std::min(height, desc.Top + desc.Height); ++y) {
                const int32_t x0 = std::clamp(desc.Left, 0, width), x1 = std::clamp(desc.Left + desc.Width, 0, width);
                std::memset(canvas.GetRow(y) + size_t(x0) * 4, 0, size_t(x1 - x0) * 4);
            }
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS && !previous.IsEmpty()) {
            canvas = previous;
        }
        gcb = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    if (frames.empty())
        throw CPictureException(CPictureException::kEmpty, "GIF without a frame");
    return frames;
}

// The picture's own colours when it has at most `room` of them (pixels under
// half opacity become index 255); false when it has more.
bool ExactPalette(const Kernel::CBaseBitmap& straight, int room, std::vector<GifByteType>& indices,
                  std::vector<GifColorType>& colours, int& used)
{
    std::unordered_map<uint32_t, int> index;
    const int32_t w = straight.GetWidth();
    for (int32_t y = 0; y < straight.GetHeight(); ++y) {
        const uint8_t* p = straight.GetRow(y);
        for (int32_t x = 0; x < w; ++x, p += 4) {
            GifByteType& out = indices[size_t(y) * size_t(w) + size_t(x)];
            if (p[3] < 128) {
                out = 255;
                continue;
            }
            const uint32_t key = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
            auto [it, added] = index.try_emplace(key, int(index.size()));
            if (added) {
                if (it->second >= room)
                    return false;
                colours[size_t(it->second)] = GifColorType{p[2], p[1], p[0]};
            }
            out = GifByteType(it->second);
        }
    }
    used = int(index.size());
    return true;
}

int WriteData(GifFileType* gif, const GifByteType* in, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(in), size_t(length));
    return length;
}

} // namespace

bool GifCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 6 && (std::memcmp(data.data(), "GIF87a", 6) == 0 || std::memcmp(data.data(), "GIF89a", 6) == 0);
}

CLtBitmap GifCodec::Read(std::span<const uint8_t> data) { return std::move(Decode(data, 1).front().bitmap); }

std::vector<PictureFrame> GifCodec::ReadFrames(std::span<const uint8_t> data) { return Decode(data, kMaxFrames); }

std::string GifCodec::Write(const Kernel::CBaseBitmap& source)
{
    if (source.IsEmpty())
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    const int32_t w = source.GetWidth(), h = source.GetHeight();
    if (w > 65535 || h > 65535)
        throw CPictureException(CPictureException::kTooLarge, "GIF pictures are at most 65535 pixels wide and high");

    std::vector<GifByteType> indices(size_t(w) * size_t(h));
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    int transparent = NO_TRANSPARENT_COLOR;
    int mapSize = 256;
    if (source.GetIteratorType() == Kernel::kIterRGB8) {
        for (int i = 0; i < 256; ++i) {
            const uint32_t c = source.GetPaletteEntry(i);
            colours[size_t(i)] = GifColorType{uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)};
        }
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(&indices[size_t(y) * size_t(w)], source.GetRow(y), size_t(w));
        transparent = source.GetTransparencyIndex() >= 0 ? source.GetTransparencyIndex() : NO_TRANSPARENT_COLOR;
    } else {
        Kernel::CBaseBitmap straight;
        if (!ConvertBitmap(source, Kernel::kIterBGR32, straight, false))
            throw CPictureException(CPictureException::kNoMemory, "no memory to write the GIF picture");
        const bool hasAlpha = HasTransparentPixels(straight);
        const int room = hasAlpha ? 255 : 256;
        int used = 0;
        if (ExactPalette(straight, room, indices, colours, used)) {
            // A small picture gets a small colour table; the transparent entry follows the colours.
            if (hasAlpha) {
                transparent = used;
                for (GifByteType& i : indices)
                    if (i == 255)
                        i = GifByteType(used);
            }
            mapSize = int(std::bit_ceil(unsigned(std::max(2, used + (hasAlpha ? 1 : 0)))));
        } else {
            std::vector<GifByteType> r(indices.size()), g(indices.size()), b(indices.size());
            for (int32_t y = 0; y < h; ++y) {
                const uint8_t* p = straight.GetRow(y);
                for (int32_t x = 0; x < w; ++x, p += 4) {
                    const size_t i = size_t(y) * size_t(w) + size_t(x);
                    b[i] = p[0], g[i] = p[1], r[i] = p[2];
                }
            }
            int count = room;
            if (GifQuantizeBuffer(unsigned(w), unsigned(h), &count, r.data(), g.data(), b.data(), indices.data(),
                                  colours.data()) == GIF_ERROR)
                throw CPictureException(CPictureException::kWriteFailed, "GIF: colours could not be reduced");
            if (hasAlpha) {
                transparent = 255;
                for (int32_t y = 0; y < h; ++y) {
                    const uint8_t* p = straight.GetRow(y);
                    for (int32_t x = 0; x < w; ++x, p += 4)
                        if (p[3] < 128)
                            indices[size_t(y) * size_t(w) + size_t(x)] = 255;
                }
            }
        }
    }

    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteData, &error);
    if (!gif)
        throw CPictureException(CPictureException::kWriteFailed, "GIF: cannot start the writer");
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    bool ok = map != nullptr;
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, w, h, std::countr_zero(unsigned(mapSize)), 0, map) != GIF_ERROR;
    if (ok && transparent != NO_TRANSPARENT_COLOR) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, transparent};
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) != GIF_ERROR;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
    for (int32_t y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, &indices[size_t(y) * size_t(w)], w) != GIF_ERROR;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR || !ok)
        throw CPictureException(CPictureException::kWriteFailed, "GIF: the picture could not be written");
    return out;
}

} // namespace OrvelGDI
