#include "platform/graphics/pictures/HdPhotoCodec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureLimits.h"

// jxrlib's headers define min and max as macros; they come last and the
// macros go at once.
extern "C" {
#include <JXRGlue.h>
}
#undef min
#undef max

namespace {

// jxrlib is built with its assertions on, and some of them test the file's
// own bytes: a damaged picture would end the program. While a guarded call
// into the library runs, a failed assertion returns to the guard instead.
thread_local std::jmp_buf* t_assertGuard = nullptr;

} // namespace

// Replaces the C library's handler for the whole program: outside a guard it
// reports and aborts as the C library does.
extern "C" [[noreturn]] void __assert_fail(const char* assertion, const char* file, unsigned int line,
                                           const char* function) noexcept
{
    if (std::jmp_buf* guard = t_assertGuard) {
        t_assertGuard = nullptr;
        std::longjmp(*guard, 1);
    }
    std::fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, function ? function : "?", assertion);
    std::abort();
}

namespace OrvelGDI {

namespace {

// Runs a call into jxrlib; false when the library stopped on a failed
// assertion. The call must hold nothing that needs destroying: the stack
// between here and the assertion is abandoned, and so is the library
// object it worked on (its state is then unknown, so it is never released).
template <class Call>
bool Guarded(Call&& call)
{
    std::jmp_buf here;
    std::jmp_buf* const outer = t_assertGuard;
    t_assertGuard = &here;
    if (setjmp(here)) {
        t_assertGuard = outer;
        return false;
    }
    call();
    t_assertGuard = outer;
    return true;
}

// A jxrlib stream over our own memory: reads stay inside the picture's
// bytes, writes grow a string. The library reads in fixed-size packets, so
// a read past the end is cut short and filled with zeros, as the library's
// own memory stream does.
struct MemoryStream {
    WMPStream ws; // first: the library sees only this part
    std::span<const uint8_t> in;
    std::string* out = nullptr;
    size_t pos = 0;

    static MemoryStream* Of(WMPStream* ws) { return reinterpret_cast<MemoryStream*>(ws); }

    static ERR Close(WMPStream** ws)
    {
        *ws = nullptr; // owned by the codec, not by the library
        return WMP_errSuccess;
    }
    static Bool EndOfStream(WMPStream* ws)
    {
        const MemoryStream* s = Of(ws);
        return s->pos >= (s->out ? s->out->size() : s->in.size());
    }
    static ERR Read(WMPStream* ws, void* to, size_t count)
    {
        MemoryStream* s = Of(ws);
        const size_t size = s->out ? s->out->size() : s->in.size();
        const uint8_t* base = s->out ? reinterpret_cast<const uint8_t*>(s->out->data()) : s->in.data();
        const size_t n = s->pos >= size ? 0 : std::min(count, size - s->pos);
        if (n)
            std::memcpy(to, base + s->pos, n);
        std::memset(static_cast<uint8_t*>(to) + n, 0, count - n);
        s->pos += n;
        return WMP_errSuccess;
    }
    static ERR Write(WMPStream* ws, const void* from, size_t count)
    {
        MemoryStream* s = Of(ws);
        if (!s->out)
            return WMP_errFileIO;
        if (s->out->size() < s->pos + count)
            s->out->resize(s->pos + count);
        std::memcpy(s->out->data() + s->pos, from, count);
        s->pos += count;
        return WMP_errSuccess;
    }
    static ERR SetPos(WMPStream* ws, size_t pos)
    {
        MemoryStream* s = Of(ws);
        if (!s->out && pos > s->in.size())
            return WMP_errFileIO;
        s->pos = pos;
        return WMP_errSuccess;
    }
    static ERR GetPos(WMPStream* ws, size_t* pos)
    {
        *pos = Of(ws)->pos;
        return WMP_errSuccess;
    }

    MemoryStream()
    {
        std::memset(&ws, 0, sizeof ws);
        ws.fMem = TRUE;
        ws.Close = Close;
        ws.EOS = EndOfStream;
        ws.Read = Read;
        ws.Write = Write;
        ws.SetPos = SetPos;
        ws.GetPos = GetPos;
    }
};

struct AlignedFree {
    void operator()(uint8_t* p) const
    {
        void* v = p;
        PKFreeAligned(&v);
    }
};
using AlignedBuffer = std::unique_ptr<uint8_t, AlignedFree>;

AlignedBuffer AllocAligned(size_t size)
{
    void* p = nullptr;
    if (PKAllocAligned(&p, size, 128) != WMP_errSuccess || !p)
        throw CPictureException(CPictureException::kNoMemory, "no memory for the HD Photo picture");
    return AlignedBuffer(static_cast<uint8_t*>(p));
}

struct DecoderRelease {
    void operator()(PKImageDecode* d) const { d->Release(&d); }
};
struct ConverterRelease {
    void operator()(PKFormatConverter* c) const { c->Release(&c); }
};
struct EncoderRelease {
    void operator()(PKImageEncode* e) const { e->Release(&e); }
};

bool SameFormat(const PKPixelFormatGUID& a, const PKPixelFormatGUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

U32 BitsPerPixelOf(const PKPixelFormatGUID& format)
{
    PKPixelInfo info{};
    info.pGUIDPixFmt = &format;
    if (PixelFormatLookup(&info, LOOKUP_FORWARD) != WMP_errSuccess)
        return 0;
    return info.cbitUnit;
}

// Where the channels of a pixel lie in the formats read without the converter.
struct Layout {
    const PKPixelFormatGUID* format;
    U32 bits;
    int blue, green, red;
    bool alpha;
};
constexpr Layout kLayouts[] = {
    {&GUID_PKPixelFormat32bppBGRA, 32, 0, 1, 2, true}, {&GUID_PKPixelFormat32bppRGBA, 32, 2, 1, 0, true},
    {&GUID_PKPixelFormat32bppBGR, 32, 0, 1, 2, false}, {&GUID_PKPixelFormat32bppRGB, 32, 2, 1, 0, false},
    {&GUID_PKPixelFormat24bppBGR, 24, 0, 1, 2, false}, {&GUID_PKPixelFormat24bppRGB, 24, 2, 1, 0, false},
    {&GUID_PKPixelFormat8bppGray, 8, 0, 0, 0, false},
};
constexpr Layout kConvertedLayout{&GUID_PKPixelFormat32bppBGRA, 32, 0, 1, 2, true};

const Layout* LayoutOf(const PKPixelFormatGUID& format)
{
    for (const Layout& layout : kLayouts)
        if (SameFormat(*layout.format, format))
            return &layout;
    return nullptr;
}

size_t Stride(size_t width, U32 bitsPerPixel) { return ((width * bitsPerPixel + 7) / 8 + 15) & ~size_t(15); }

} // namespace

bool HdPhotoCodec::Sniff(std::span<const uint8_t> data)
{
    // "II", the format's byte 0xBC and its version (0, or 1 in every final file).
    return data.size() >= 8 && data[0] == 'I' && data[1] == 'I' && data[2] == 0xBC && data[3] <= 1;
}

CLtBitmap HdPhotoCodec::Read(std::span<const uint8_t> data)
{
    if (!Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not an HD Photo picture");
    MemoryStream stream;
    stream.in = data;
    PKImageDecode* raw = nullptr;
    if (PKImageDecode_Create_WMP(&raw) != WMP_errSuccess || !raw)
        throw CPictureException(CPictureException::kNoMemory, "cannot start the HD Photo reader");
    std::unique_ptr<PKImageDecode, DecoderRelease> decoder(raw);
    ERR result = WMP_errFail;
    if (!Guarded([&] { result = raw->Initialize(raw, &stream.ws); })) {
        decoder.release();
        throw CPictureException(CPictureException::kCorrupt, "HD Photo header is damaged");
    }
    if (result != WMP_errSuccess)
        throw CPictureException(CPictureException::kCorrupt, "HD Photo header is damaged");
    I32 width = 0, height = 0;
    decoder->GetSize(decoder.get(), &width, &height);
    PictureLimits::CheckDeclaredSize(width, height, data.size());
    PKPixelFormatGUID format;
    decoder->GetPixelFormat(decoder.get(), &format);
    const U32 sourceBits = BitsPerPixelOf(format);
    if (sourceBits == 0)
        throw CPictureException(CPictureException::kUnsupported, "HD Photo pixel format is not one we read");
    decoder->WMP.wmiSCP.uAlphaMode = decoder->WMP.bHasAlpha ? 2 : 0;

    const PKRect rect{0, 0, width, height};
    const Layout* layout = LayoutOf(format);
    std::unique_ptr<PKFormatConverter, ConverterRelease> converter;
    if (!layout) {
        // Anything else goes through the library's converter to B, G, R, A, when it has one.
        PKFormatConverter* rawConverter = nullptr;
        if (PKCodecFactory_CreateFormatConverter(&rawConverter) != WMP_errSuccess || !rawConverter)
            throw CPictureException(CPictureException::kNoMemory, "cannot start the HD Photo converter");
        converter.reset(rawConverter);
        if (!Guarded([&] { result = rawConverter->Initialize(rawConverter, raw, nullptr, GUID_PKPixelFormat32bppBGRA); })) {
            converter.release();
            decoder.release();
            throw CPictureException(CPictureException::kCorrupt, "HD Photo picture data is damaged");
        }
        if (result != WMP_errSuccess)
            throw CPictureException(CPictureException::kUnsupported, "HD Photo pixel format is not one we read");
        layout = &kConvertedLayout;
    }
    // Conversions work in place: the buffer holds the wider of the two layouts.
    const size_t stride = std::max(Stride(size_t(width), sourceBits), Stride(size_t(width), layout->bits));
    // A whole row of macroblocks more than the picture, for the decoder's last row.
    AlignedBuffer pixels = AllocAligned(stride * ((size_t(height) + 15) & ~size_t(15)));
    uint8_t* const buffer = pixels.get();
    PKFormatConverter* const through = converter.get();
    const bool finished = Guarded([&] {
        result = through ? through->Copy(through, &rect, buffer, U32(stride)) : raw->Copy(raw, &rect, buffer, U32(stride));
    });
    if (!finished) {
        converter.release();
        decoder.release();
    }
    if (!finished || result != WMP_errSuccess)
        throw CPictureException(CPictureException::kCorrupt, "HD Photo picture data is damaged");

    CLtBitmap bitmap;
    if (!bitmap.CreateNoFill(width, height, 32))
        throw CPictureException(CPictureException::kNoMemory, "no memory for the HD Photo picture");
    const bool alpha = layout->alpha && decoder->WMP.bHasAlpha;
    const int step = int(layout->bits / 8);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = pixels.get() + size_t(y) * stride;
        uint8_t* to = bitmap.GetRow(y);
        for (int32_t x = 0; x < width; ++x, from += step, to += 4) {
            to[0] = from[layout->blue];
            to[1] = from[layout->green];
            to[2] = from[layout->red];
            to[3] = alpha ? from[3] : 0xFF;
        }
    }
    Float xRes = 0, yRes = 0;
    decoder->GetResolution(decoder.get(), &xRes, &yRes);
    if (std::isfinite(xRes) && std::isfinite(yRes) && xRes > 0 && yRes > 0)
        bitmap.SetResolution(xRes, yRes);
    bitmap.SetPremultipliedFlag(false);
    bitmap.Premultiply();
    return bitmap;
}

std::string HdPhotoCodec::Write(const Kernel::CBaseBitmap& source, const PictureWriteOptions& options)
{
    Kernel::CBaseBitmap straight;
    if (!ConvertBitmap(source, Kernel::kIterBGR32, straight, false))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    const bool alpha = HasTransparentPixels(straight);
    const int32_t width = straight.GetWidth(), height = straight.GetHeight();

    // Opaque pictures go as three bytes a pixel: no alpha plane to store.
    const size_t stride = alpha ? size_t(straight.GetStride()) : Stride(size_t(width), 24);
    AlignedBuffer packed;
    uint8_t* rows = straight.GetRow(0);
    if (!alpha) {
        packed = AllocAligned(stride * size_t(height));
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* from = straight.GetRow(y);
            uint8_t* to = packed.get() + size_t(y) * stride;
            for (int32_t x = 0; x < width; ++x, from += 4, to += 3)
                std::memcpy(to, from, 3);
        }
        rows = packed.get();
    }

    const bool lossless = options.lossless || options.quality >= 100;
    CWMIStrCodecParam params;
    std::memset(&params, 0, sizeof params);
    params.bVerbose = FALSE;
    params.cfColorFormat = YUV_444;
    params.bdBitDepth = BD_LONG;
    params.bfBitstreamFormat = SPATIAL;
    params.sbSubband = SB_ALL;
    params.olOverlap = lossless ? OL_NONE : OL_ONE;
    params.uiDefaultQPIndex =
        U8(lossless ? 1 : std::clamp(int(std::lround((100 - std::clamp(options.quality, 1, 99)) * 1.5)) + 1, 2, 255));
    params.uAlphaMode = alpha ? 2 : 0;
    params.uiDefaultQPIndexAlpha = 1; // transparency edges stay exact

    std::string out;
    MemoryStream stream;
    stream.out = &out;
    PKImageEncode* raw = nullptr;
    if (PKImageEncode_Create_WMP(&raw) != WMP_errSuccess || !raw)
        throw CPictureException(CPictureException::kNoMemory, "cannot start the HD Photo writer");
    std::unique_ptr<PKImageEncode, EncoderRelease> encoder(raw);
    const double xRes = straight.GetXResolution() > 0 ? straight.GetXResolution() : 96.0;
    const double yRes = straight.GetYResolution() > 0 ? straight.GetYResolution() : xRes;
    if (encoder->Initialize(encoder.get(), &stream.ws, &params, sizeof params) != WMP_errSuccess ||
        encoder->SetPixelFormat(encoder.get(), alpha ? GUID_PKPixelFormat32bppBGRA : GUID_PKPixelFormat24bppBGR) !=
            WMP_errSuccess ||
        encoder->SetSize(encoder.get(), width, height) != WMP_errSuccess ||
        encoder->SetResolution(encoder.get(), Float(xRes), Float(yRes)) != WMP_errSuccess ||
        encoder->WritePixels(encoder.get(), U32(height), rows, U32(stride)) != WMP_errSuccess)
        throw CPictureException(CPictureException::kWriteFailed, "HD Photo: the picture could not be written");
    encoder.reset(); // finishes the file
    return out;
}

} // namespace OrvelGDI
