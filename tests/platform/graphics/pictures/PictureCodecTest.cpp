#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureLimits.h"
#include "platform/kernel/bitmap/PixelColour.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

const char* Name(PictureFormat f) { return PictureCodecs::ExtensionOf(f); }

} // namespace

TEST(PictureCodecs, RoundTripKeepsPixelsAndAlpha)
{
    struct Case {
        PictureFormat format;
        PictureWriteOptions options;
        bool alpha;
        int tolerance;
    } cases[] = {
        {PictureFormat::kPNG, {}, true, 1},
        {PictureFormat::kBMP, {}, true, 1},
        {PictureFormat::kTIFF, {}, true, 1},
        {PictureFormat::kWebP, {90, true}, true, 1},
        {PictureFormat::kWebP, {95, false}, true, 40},
        {PictureFormat::kJPEG, {95, false}, false, 12},
    };
    const CLtBitmap original = Gradient(37, 23, true);
    const CLtBitmap opaque = Gradient(37, 23, false);
    for (const Case& c : cases) {
        const CLtBitmap& source = c.alpha ? original : opaque;
        const std::string bytes = PictureCodecs::Write(source, c.format, c.options);
        EXPECT_EQ(PictureCodecs::Detect(Bytes(bytes)), c.format) << Name(c.format);
        const CLtBitmap read = PictureCodecs::Read(Bytes(bytes));
        ASSERT_EQ(read.Size(), source.Size()) << Name(c.format);
        EXPECT_EQ(read.GetIteratorType(), Kernel::kIterBGR32);
        EXPECT_TRUE(read.IsPremultiplied());
        EXPECT_LE(MaxDifference(Straight(read), source), c.tolerance) << Name(c.format);
    }
}

TEST(PictureCodecs, GifKeepsFewColoursAndOnOffTransparency)
{
    CLtBitmap bmp;
    ASSERT_TRUE(bmp.Create(8, 4, 32));
    bmp.SetPremultipliedFlag(false);
    const uint32_t colours[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0x00000000};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            std::memcpy(bmp.GetRow(y) + 4 * x, &colours[(x + y) % 4], 4);
    const CLtBitmap read = PictureCodecs::Read(Bytes(PictureCodecs::Write(bmp, PictureFormat::kGIF)));
    EXPECT_EQ(MaxDifference(Straight(read), bmp), 0);
}

TEST(PictureCodecs, FilesAreWrittenWholeAndReadBack)
{
    vt::test::TempDir dir;
    const auto path = dir / "picture.png";
    const CLtBitmap bmp = Gradient(5, 5, true);
    PictureCodecs::WriteFile(bmp, path, PictureCodecs::FromExtension(path));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary file left";
    EXPECT_LE(MaxDifference(Straight(PictureCodecs::ReadFile(path)), bmp), 1);
    EXPECT_THROW(PictureCodecs::ReadFile(dir / "missing.png"), CPictureException);
}

TEST(PictureCodecs, BadDataGivesAClearError)
{
    const CLtBitmap bmp = Gradient(40, 30, true);
    for (PictureFormat format : {PictureFormat::kPNG, PictureFormat::kJPEG, PictureFormat::kGIF, PictureFormat::kBMP,
                                 PictureFormat::kTIFF, PictureFormat::kWebP}) {
        const std::string whole = PictureCodecs::Write(bmp, format);
        for (size_t keep : {whole.size() / 2, size_t(20), size_t(12)}) {
            const std::string cut = whole.substr(0, keep);
            EXPECT_THROW(PictureCodecs::Read(Bytes(cut)), CPictureException) << Name(format) << " cut at " << keep;
        }
        std::string scrambled = whole;
        for (size_t i = scrambled.size() / 3; i < scrambled.size(); i += 7)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        try {
            // A scrambled body may still decode to some picture; it must never crash or lie about its size.
            const CLtBitmap read = PictureCodecs::Read(Bytes(scrambled));
            EXPECT_EQ(read.Size(), bmp.Size()) << Name(format);
        } catch (const CPictureException&) {
        }
    }
    EXPECT_THROW(PictureCodecs::Read({}), CPictureException);
    const std::string text = "just some text, not a picture";
    try {
        PictureCodecs::Read(Bytes(text));
        ADD_FAILURE() << "text read as a picture";
    } catch (const CPictureException& e) {
        EXPECT_EQ(e.GetCause(), CPictureException::kUnknownFormat);
    }
}

namespace {

uint32_t Crc(const uint8_t* p, size_t n)
{
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

void PutBE(std::string& s, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + size_t(i)] = char(v >> (24 - 8 * i));
}

// Rewrites a picture's header so that it claims width × height pixels.
std::string Forge(PictureFormat format, const std::string& real, uint32_t w, uint32_t h)
{
    std::string s = real;
    switch (format) {
    case PictureFormat::kPNG: // IHDR data at 16, its CRC at 29
        PutBE(s, 16, w);
        PutBE(s, 20, h);
        PutBE(s, 29, Crc(reinterpret_cast<const uint8_t*>(s.data()) + 12, 17));
        break;
    case PictureFormat::kBMP:
        Kernel::StoreLE<4>(reinterpret_cast<uint8_t*>(s.data()) + 18, w);
        Kernel::StoreLE<4>(reinterpret_cast<uint8_t*>(s.data()) + 22, h);
        break;
    case PictureFormat::kGIF:
        Kernel::StoreLE<2>(reinterpret_cast<uint8_t*>(s.data()) + 6, std::min(w, 65535u));
        Kernel::StoreLE<2>(reinterpret_cast<uint8_t*>(s.data()) + 8, std::min(h, 65535u));
        break;
    case PictureFormat::kJPEG:
        for (size_t i = 2; i + 9 < s.size(); ++i)
            if (uint8_t(s[i]) == 0xFF && uint8_t(s[i + 1]) == 0xC0) {
                s[i + 5] = char(std::min(h, 65535u) >> 8), s[i + 6] = char(std::min(h, 65535u));
                s[i + 7] = char(std::min(w, 65535u) >> 8), s[i + 8] = char(std::min(w, 65535u));
                break;
            }
        break;
    case PictureFormat::kTIFF: { // the width and length entries of the first directory, made LONG
        auto* b = reinterpret_cast<uint8_t*>(s.data());
        const size_t ifd = size_t(Kernel::LoadLE<4>(b + 4));
        const size_t entries = size_t(Kernel::LoadLE<2>(b + ifd));
        for (size_t i = 0; i < entries; ++i) {
            uint8_t* e = b + ifd + 2 + 12 * i;
            const auto tag = Kernel::LoadLE<2>(e);
            if (tag == 256 || tag == 257) {
                Kernel::StoreLE<2>(e + 2, 4);
                Kernel::StoreLE<4>(e + 8, tag == 256 ? w : h);
            }
        }
        break;
    }
    case PictureFormat::kWebP: // lossy key frame: 14-bit sides after the start code
        Kernel::StoreLE<2>(reinterpret_cast<uint8_t*>(s.data()) + 26, std::min(w, 16383u));
        Kernel::StoreLE<2>(reinterpret_cast<uint8_t*>(s.data()) + 28, std::min(h, 16383u));
        break;
    default:
        break;
    }
    return s;
}

} // namespace

TEST(PictureCodecs, HugeDeclaredSizesAreRefusedBeforeAllocating)
{
    const CLtBitmap bmp = Gradient(16, 16, false);
    for (PictureFormat format : {PictureFormat::kPNG, PictureFormat::kBMP, PictureFormat::kGIF, PictureFormat::kJPEG,
                                 PictureFormat::kTIFF, PictureFormat::kWebP}) {
        const std::string real = PictureCodecs::Write(bmp, format);
        for (uint32_t side : {100000u, 20000u}) {
            try {
                PictureCodecs::Read(Bytes(Forge(format, real, side, side)));
                ADD_FAILURE() << Name(format) << " read a forged " << side << " square";
            } catch (const CPictureException& e) {
                EXPECT_EQ(e.GetCause(), CPictureException::kTooLarge) << Name(format) << " " << side << ": " << e.what();
            }
        }
        try {
            PictureCodecs::Read(Bytes(Forge(format, real, 0, 16)));
            ADD_FAILURE() << Name(format) << " read a picture of no width";
        } catch (const CPictureException&) {
        }
    }
}

TEST(PictureLimits, DeclaredSizeMustFitTheData)
{
    struct Case {
        int64_t w, h;
        size_t bytes;
        bool ok;
    } cases[] = {
        {2000, 2000, 100, true},          // within what any picture may claim
        {6000, 4000, 3000, true},         // a flat picture compresses this far
        {6000, 4000, 2000, false},        // no real picture compresses further
        {65536, 65536, 1u << 30, false},  // beyond the bitmap limits whatever the data
        {0, 10, 100, false},
    };
    for (const Case& c : cases) {
        bool ok = true;
        try {
            PictureLimits::CheckDeclaredSize(c.w, c.h, c.bytes);
        } catch (const CPictureException&) {
            ok = false;
        }
        EXPECT_EQ(ok, c.ok) << c.w << " x " << c.h << " in " << c.bytes;
    }
}

TEST(PictureCodecs, ResolutionTravelsWithThePicture)
{
    CLtBitmap bmp = Gradient(4, 4, false);
    bmp.SetResolution(300, 150);
    for (PictureFormat format : {PictureFormat::kPNG, PictureFormat::kJPEG, PictureFormat::kBMP, PictureFormat::kTIFF}) {
        const CLtBitmap read = PictureCodecs::Read(Bytes(PictureCodecs::Write(bmp, format)));
        EXPECT_NEAR(read.GetXResolution(), 300, 0.01) << Name(format);
        EXPECT_NEAR(read.GetYResolution(), 150, 0.01) << Name(format);
    }
    CLtBitmap turned = bmp;
    ASSERT_TRUE(turned.Rotate(1));
    EXPECT_EQ(turned.GetXResolution(), 150);
    // Without a recorded resolution a PNG says nothing; nonsense values are dropped.
    EXPECT_EQ(PictureCodecs::Read(Bytes(PictureCodecs::Write(Gradient(4, 4, false), PictureFormat::kPNG))).GetXResolution(), 0);
    bmp.SetResolution(-5, 1e9);
    EXPECT_EQ(bmp.GetXResolution(), 0);
    EXPECT_EQ(bmp.GetYResolution(), 0);
}

TEST(PictureCodecs, HdPhotoFilesAreRecognisedAndRefused)
{
    std::string bytes("II\xBC\x01\x20\0\0\0", 8);
    bytes.resize(64, '\0');
    EXPECT_EQ(PictureCodecs::Detect(Bytes(bytes)), PictureFormat::kUnknown);
    try {
        PictureCodecs::Read(Bytes(bytes));
        ADD_FAILURE() << "HD Photo read";
    } catch (const CPictureException& e) {
        EXPECT_EQ(e.GetCause(), CPictureException::kUnsupported);
    }
}

TEST(PictureCodecs, HeadersTellTheSizeThatReadingGives)
{
    const CLtBitmap bmp = Gradient(37, 23, true);
    for (PictureFormat format : {PictureFormat::kPNG, PictureFormat::kJPEG, PictureFormat::kGIF, PictureFormat::kBMP,
                                 PictureFormat::kWebP}) {
        const std::string bytes = PictureCodecs::Write(bmp, format);
        Kernel::PixelSize size;
        ASSERT_TRUE(PictureCodecs::ReadSize(Bytes(bytes), size)) << Name(format);
        EXPECT_EQ(size, PictureCodecs::Read(Bytes(bytes)).Size()) << Name(format);
        EXPECT_FALSE(PictureCodecs::ReadSize(Bytes(bytes.substr(0, 9)), size)) << Name(format) << " cut short";
    }
    Kernel::PixelSize size{1, 1};
    // TIFF keeps its size where only reading finds it.
    EXPECT_FALSE(PictureCodecs::ReadSize(Bytes(PictureCodecs::Write(bmp, PictureFormat::kTIFF)), size));
    EXPECT_FALSE(PictureCodecs::ReadSize(Bytes(std::string("not a picture")), size));
    EXPECT_EQ(size, (Kernel::PixelSize{1, 1})) << "unchanged when the header cannot tell";
}
