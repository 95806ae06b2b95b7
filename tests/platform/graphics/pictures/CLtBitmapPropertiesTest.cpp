#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "platform/common/props/IMarshall.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCPropertyXml.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PngCodec.h"

using OrvelGDI::CLtBitmap;

namespace {

class MemoryMarshall : public IMarshall {
public:
    long StoreBinary(std::string_view bytes) override
    {
        parts[next] = std::string(bytes);
        return next++;
    }
    bool LoadBinary(long id, std::string& bytes) override
    {
        auto it = parts.find(id);
        if (it == parts.end())
            return false;
        bytes = it->second;
        return true;
    }
    bool StoreRootBinary(std::string_view, std::string_view) override { return false; }
    bool LoadRootBinary(std::string_view, std::string&) override { return false; }
    std::map<long, std::string> parts;
    long next = 1;
};

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    MemoryMarshall marshall;
    IClassProperty* node = session->CreateProperty(L"Picture");
    explicit Bag(bool withMarshall)
    {
        if (withMarshall)
            session->SetMarshall(&marshall);
    }
};

// 24-bit opaque picture with distinct pixels.
CLtBitmap Rgb24(int32_t w, int32_t h)
{
    CLtBitmap bmp;
    bmp.Create(w, h, 24);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = bmp.GetRow(y) + 3 * x;
            p[0] = uint8_t(x * 40);
            p[1] = uint8_t(y * 50);
            p[2] = uint8_t(x * y + 7);
        }
    return bmp;
}

bool SamePixels(const CLtBitmap& a, const CLtBitmap& b)
{
    if (a.GetIteratorType() != b.GetIteratorType() || a.Size() != b.Size())
        return false;
    const int64_t rowBytes = Kernel::CBaseBitmap::RowBytesOf(a.GetIteratorType(), a.GetWidth());
    for (int32_t y = 0; y < a.GetHeight(); ++y)
        if (std::memcmp(a.GetRow(y), b.GetRow(y), size_t(rowBytes)) != 0)
            return false;
    return true;
}

} // namespace

TEST(CLtBitmapProperties, RoundTripsInlineAndThroughTheMarshall)
{
    CLtBitmap rgb = Rgb24(7, 5);
    rgb.SetResolution(300, 150);
    CLtBitmap alpha = picturetest::Gradient(9, 6, true);
    alpha.Premultiply();
    const CLtBitmap empty;

    for (bool withMarshall : {false, true}) {
        for (const CLtBitmap* source : std::initializer_list<const CLtBitmap*>{&rgb, &alpha, &empty}) {
            SCOPED_TRACE(testing::Message() << "marshall " << withMarshall << ", bpp " << source->GetBitsPerPixel());
            Bag bag(withMarshall);
            ASSERT_TRUE(source->GetProperties(bag.node));
            // The picture goes to the marshall when there is one, never both ways.
            EXPECT_EQ(bag.node->HasAttribute(L"DataId"), withMarshall && !source->IsEmpty());
            EXPECT_EQ(bag.node->HasAttribute(L"Data"), !withMarshall && !source->IsEmpty());

            CLtBitmap read = Rgb24(2, 2); // held content is replaced
            ASSERT_TRUE(read.SetProperties(bag.node));
            EXPECT_EQ(read.IsEmpty(), source->IsEmpty());
            EXPECT_EQ(read.Size(), source->Size());
            EXPECT_EQ(read.GetXResolution(), source->GetXResolution());
            EXPECT_EQ(read.GetYResolution(), source->GetYResolution());
            if (source == &rgb) {
                EXPECT_TRUE(SamePixels(read, rgb));
            }
            if (source == &alpha) {
                EXPECT_EQ(read.GetBitsPerPixel(), 32);
                EXPECT_LE(picturetest::MaxDifference(picturetest::Straight(read), picturetest::Straight(alpha)), 2);
            }
        }
    }
}

TEST(CLtBitmapProperties, InlinePictureSurvivesTheXmlText)
{
    Bag bag(false);
    CLtBitmap source = Rgb24(5, 3);
    source.SetResolution(72, 72);
    ASSERT_TRUE(source.GetProperties(bag.node));
    std::string xml;
    std::wstring error;
    ASSERT_TRUE(OCPropertyXml::Write(static_cast<OCClassProperty&>(*bag.node), xml, {}, error));
    auto node = OCPropertyXml::Read(xml, bag.session.get(), error);
    ASSERT_TRUE(node) << std::string(error.begin(), error.end());
    CLtBitmap read;
    ASSERT_TRUE(read.SetProperties(node.get()));
    EXPECT_TRUE(SamePixels(read, source));
    EXPECT_EQ(read.GetXResolution(), 72);
}

TEST(CLtBitmapProperties, RefusesDamagedDataAndKeepsTheBitmap)
{
    const std::string png = OrvelGDI::PngCodec::Write(Rgb24(7, 5));
    std::string corrupt = png;
    corrupt[corrupt.size() / 2] ^= 0x5A;
    struct Case {
        const char* name;
        std::function<void(IClassProperty*)> damage;
    } cases[] = {
        {"not a picture", [](IClassProperty* n) { n->AddAttribute(L"Data", CVariant::FromBytes("GIF89a....")); }},
        {"truncated", [&](IClassProperty* n) { n->AddAttribute(L"Data", CVariant::FromBytes(png.substr(0, 40))); }},
        {"corrupt", [&](IClassProperty* n) { n->AddAttribute(L"Data", CVariant::FromBytes(corrupt)); }},
        {"data not bytes", [](IClassProperty* n) { n->AddAttribute(L"Data", CVariant(L"text")); }},
        {"other size", [](IClassProperty* n) { n->AddAttribute(L"Width", CVariant(int32_t(8))); }},
        {"no picture", [](IClassProperty* n) { n->RemoveAttribute(L"Data"); }},
        {"no size", [](IClassProperty* n) { n->RemoveAttribute(L"Height"); }},
        {"unknown part", [](IClassProperty* n) {
             n->RemoveAttribute(L"Data");
             n->AddAttribute(L"DataId", CVariant(int64_t(99)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bag bag(false);
        ASSERT_TRUE(Rgb24(7, 5).GetProperties(bag.node));
        c.damage(bag.node);
        CLtBitmap held = Rgb24(3, 2);
        EXPECT_FALSE(held.SetProperties(bag.node));
        EXPECT_TRUE(SamePixels(held, Rgb24(3, 2)));
    }
}

TEST(CLtBitmapProperties, IsReadByClassNameOnceRegistered)
{
    CLtBitmap::RegisterClass();
    Bag bag(true);
    // The session keeps counted objects it writes alive, so they live on the heap.
    const Kernel::CPtr<CLtBitmap> source(new CLtBitmap(Rgb24(4, 3)));
    ASSERT_TRUE(bag.node->WriteObject(source->GetOutputRuntimeClassName(), source.get()));
    IPropHandler* handler = nullptr;
    int error = -1;
    ASSERT_TRUE(bag.node->ReadObject(handler, nullptr, error)) << error;
    Kernel::CPtr<CLtBitmap> read(dynamic_cast<CLtBitmap*>(handler));
    ASSERT_TRUE(read);
    EXPECT_TRUE(SamePixels(*read, *source));
}
