#include "web/export/resources/EPSResource.h"

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/TiffCodec.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const std::string kSquare = "%!PS-Adobe-3.0 EPSF-3.0\n"
                            "%%BoundingBox: 0 0 40 20\n"
                            "%%EndComments\n"
                            "0 0 0 setrgbcolor 0 0 20 20 rectfill\n"
                            "%%EOF\n";

void PutLE32(std::string& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A binary EPS header (PostScript, WMF and TIFF sections as given), then the body.
std::string DosEPS(uint32_t psOffset, uint32_t psLength, uint32_t tiffOffset, uint32_t tiffLength,
                   const std::string& body)
{
    std::string bytes(30, '\0');
    const unsigned char magic[4] = {0xC5, 0xD0, 0xD3, 0xC6};
    std::memcpy(bytes.data(), magic, 4);
    PutLE32(bytes, 4, psOffset);
    PutLE32(bytes, 8, psLength);
    PutLE32(bytes, 20, tiffOffset);
    PutLE32(bytes, 24, tiffLength);
    bytes[28] = bytes[29] = '\xFF';
    return bytes + body;
}

Kernel::CPtr<EPSResource> Embedded(const vt::test::TempDir& dir, const std::string& bytes)
{
    const auto path = dir.Path() / "picture.eps";
    vt::test::WriteFileBytes(path, bytes);
    Kernel::CPtr<EPSResource> resource(new EPSResource);
    resource->Create(path, true);
    return resource;
}

} // namespace

TEST(EPSLayout, BoundingBoxComesFromTheFirstUsableComment)
{
    struct Case {
        const char* text;
        bool found;
        EPSBox box;
    };
    const Case cases[] = {
        {"%!PS\n%%BoundingBox: 10 20 110 70\n", true, {10, 20, 110, 70}},
        {"%!PS\r\n%%BoundingBox:-5 -5 5 5\r\n", true, {-5, -5, 5, 5}},
        {"%!PS\n%%BoundingBox: 0.5 0 10.2 9.9\n", true, {0, 0, 11, 10}},
        {"%!PS\n%%BoundingBox: (atend)\nshow\n%%Trailer\n%%BoundingBox: 0 0 30 40\n", true, {0, 0, 30, 40}},
        {"%!PS\n%%BoundingBox: (atend)\n", false, {}},
        {"%!PS\n%%BoundingBox: 0 0 10\n", false, {}},
        {"%!PS\n%%BoundingBox: 10 0 0 10\n", false, {}},
        {"%!PS\n%%BoundingBox: 0 0 1e300 10\n", false, {}},
        {"%!PS\n%%BoundingBox: -1000001 0 10 10\n", false, {}},
        {"%!PS\n%%BoundingBox: -1000000 0 1000000 10\n", true, {-1000000, 0, 1000000, 10}},
        {"%!PS\n% %%BoundingBox: 0 0 10 10\n", false, {}},
        {"%!PS\nshow\n", false, {}},
    };
    for (const Case& c : cases) {
        const auto box = FindEPSBoundingBox(c.text);
        ASSERT_EQ(box.has_value(), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(box->left, c.box.left) << c.text;
            EXPECT_EQ(box->bottom, c.box.bottom) << c.text;
            EXPECT_EQ(box->right, c.box.right) << c.text;
            EXPECT_EQ(box->top, c.box.top) << c.text;
        }
    }
}

TEST(EPSLayout, BinaryHeadersWhoseSectionsLeaveTheFileAreRefused)
{
    const std::string body = kSquare;
    const uint32_t n = static_cast<uint32_t>(body.size());
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"sound", DosEPS(30, n, 0, 0, body), true},
        {"PostScript past the end", DosEPS(30, n + 1, 0, 0, body), false},
        {"PostScript offset past the end", DosEPS(30 + n, 1, 0, 0, body), false},
        {"offset and length wrap around", DosEPS(0xFFFFFFF0u, 0x20, 0, 0, body), false},
        {"PostScript inside the header", DosEPS(4, n, 0, 0, body), false},
        {"empty PostScript", DosEPS(30, 0, 0, 0, body), false},
        {"preview past the end", DosEPS(30, n, 30, n + 100, body), false},
        {"huge preview length", DosEPS(30, n, 30, 0xFFFFFFFFu, body), false},
        {"truncated header", DosEPS(30, n, 0, 0, body).substr(0, 20), false},
        {"not PostScript", DosEPS(30, n, 0, 0, "GIF89a" + body), false},
    };
    for (const Case& c : cases) {
        const auto layout = ParseEPSLayout(c.bytes);
        EXPECT_EQ(layout.has_value(), c.accepted) << c.what;
        if (layout) {
            EXPECT_EQ(layout->postScript.offset, 30u);
            EXPECT_EQ(layout->postScript.length, n);
            ASSERT_TRUE(layout->box.has_value());
            EXPECT_EQ(layout->box->Width(), 40);
        }
    }
}

TEST(EPSResource, GivesItsBoxSectionAndNaturalSize)
{
    vt::test::TempDir dir;
    auto plain = Embedded(dir, kSquare);
    ASSERT_TRUE(plain->IsValidEPS());
    EXPECT_EQ(plain->GetDataOffset(), 0u);
    EXPECT_EQ(plain->GetDataLength(), kSquare.size());
    EXPECT_EQ(plain->GetNaturalSize(), CSize(40000, 20000));

    auto hostile = Embedded(dir, DosEPS(30, 0x7FFFFFFF, 0, 0, kSquare));
    EXPECT_FALSE(hostile->IsValidEPS());
    EXPECT_FALSE(hostile->GetEPSBbox().has_value());
    EXPECT_EQ(hostile->GetDataLength(), 0u);
    EXPECT_FALSE(hostile->CreatePreview());
}

TEST(EPSResource, PreviewIsTheRenderedPostScript)
{
    vt::test::TempDir dir;
    auto resource = Embedded(dir, kSquare);
    ASSERT_TRUE(resource->CreatePreview()) << "the PostScript interpreter is not installed";
    const auto preview = resource->GetPreviewBitmap();
    ASSERT_NE(preview, nullptr);
    // 96 per inch: 40 x 20 points is 53 x 27 pixels; black on the left half, white on the right.
    EXPECT_EQ(preview->GetWidth(), 53);
    EXPECT_EQ(preview->GetHeight(), 27);
    const uint8_t* row = preview->GetRow(13);
    EXPECT_LT(row[4 * 5 + 1], 40);
    EXPECT_GT(row[4 * 45 + 1], 215);
}

TEST(EPSResource, WithoutARenderableBoxTheHeadersTIFFPreviewIsUsed)
{
    OrvelGDI::CLtBitmap tiffBitmap;
    ASSERT_TRUE(tiffBitmap.Create(7, 5, 24));
    const std::string tiff = OrvelGDI::TiffCodec::Write(tiffBitmap);
    const std::string noBox = "%!PS-Adobe-3.0 EPSF-3.0\nshowpage\n";
    const auto psLength = static_cast<uint32_t>(noBox.size());
    vt::test::TempDir dir;
    auto resource = Embedded(dir, DosEPS(30, psLength, 30 + psLength, static_cast<uint32_t>(tiff.size()), noBox + tiff));
    ASSERT_TRUE(resource->IsValidEPS());
    ASSERT_TRUE(resource->CreatePreview());
    const auto preview = resource->GetPreviewBitmap();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetWidth(), 7);
    EXPECT_EQ(preview->GetHeight(), 5);
}
