#include "attributes/tables/DocFillTableSolid.h"
#include "attributes/tables/FillBitmap.h"
#include "attributes/tables/TransparencyBitmap.h"
#include "attributes/tables/FillTable.h"
#include "attributes/tables/RegisterFillTableClasses.h"
#include "document/DocumentFileSupport.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"

#include <cstring>

#include <gtest/gtest.h>

#include <vector>

using namespace OrvelGDI;

namespace {

void Register()
{
    static const bool done = (RegisterGraphicsClasses(), RegisterFillTableClasses(), true);
    (void)done;
}

CFillSolid Solid(COLORREF rgb, short tint = 0)
{
    CRGBColour colour(rgb);
    colour.SetTint(tint);
    return CFillSolid(colour);
}

// Records the hints a table broadcasts, with the RGB of the fill each names.
struct HintLog {
    HintLog()
    {
        FillTable::SetBroadcastSink([this](int hint, CObject* object) {
            auto* h = dynamic_cast<FillTableHint*>(object);
            const auto* solid = h ? dynamic_cast<const CFillSolid*>(h->GetFill()) : nullptr;
            hints.push_back({hint, solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu});
        });
    }
    ~HintLog() { FillTable::SetBroadcastSink({}); }
    std::vector<std::pair<int, COLORREF>> hints;
};

std::vector<COLORREF> Colours(FillTable& t)
{
    std::vector<COLORREF> out;
    for (int i = 0; i < t.GetCount(); ++i)
        out.push_back(static_cast<const CFillSolid*>(t.GetFill(i))->GetColour().GetRGB());
    return out;
}

void FiveColours(FillTable& t)
{
    for (COLORREF c : {0xA, 0xB, 0xC, 0xD, 0xE})
        t.AddUnique(Solid(c), false);
}

} // namespace

TEST(FillTable, AddUniqueMovesAnEqualFillToTheEndWithItsHints)
{
    Register();
    FillTableSolid t;
    FiveColours(t);
    HintLog log;
    t.AddUnique(Solid(0xC), true);
    EXPECT_EQ(Colours(t), (std::vector<COLORREF>{0xA, 0xB, 0xD, 0xE, 0xC}));
    EXPECT_EQ(log.hints, (std::vector<std::pair<int, COLORREF>>{{22, 0xC}, {19, 0xC}}));

    log.hints.clear();
    t.ReplaceFill(0, Solid(0x1));
    t.ReplaceFill(9, Solid(0x2)); // outside: nothing
    EXPECT_EQ(log.hints, (std::vector<std::pair<int, COLORREF>>{{25, 0xA}, {26, 0x1}}));
    EXPECT_EQ(t.GetFill(5), nullptr);
    EXPECT_EQ(t.GetFill(-1), nullptr);
}

TEST(FillTable, MovedFillsGoBeforeTheTargetOfTheShortenedList)
{
    Register();
    FillTableSolid front;
    FiveColours(front);
    front.MoveFills({1, 3}, 0);
    EXPECT_EQ(Colours(front), (std::vector<COLORREF>{0xB, 0xD, 0xA, 0xC, 0xE}));
    FillTableSolid back;
    FiveColours(back);
    back.MoveFills({1, 3}, 3);
    EXPECT_EQ(Colours(back), (std::vector<COLORREF>{0xA, 0xC, 0xE, 0xB, 0xD}));
}

TEST(FillTable, ColourLookups)
{
    Register();
    FillTableSolid t;
    CRGBColour named(0x112233);
    named.SetColourName(L"Ocean");
    t.AddUnique(CFillSolid(named), false);
    t.AddUnique(Solid(0x445566, 20), false);
    CFillLinear gradient;
    gradient.Add(CColourIntPair(CRGBColour(0), 0));
    gradient.Add(CColourIntPair(CRGBColour(0xFFFFFF), 10000));
    t.AddUnique(gradient, false);

    EXPECT_EQ(t.FindColourName(L"ocean"), 0) << "case ignored";
    EXPECT_EQ(t.FindColourName(L"Sea"), -1);
    ASSERT_NE(t.FindColourByRGB(0x112233), nullptr);
    EXPECT_EQ(t.FindColourByRGB(0x000000), nullptr) << "the gradient has no colour of its own";
    const CRGBColour tinted(0x445566);
    EXPECT_EQ(t.FindSolidColour(CFillSolid(Solid(0x445566, 20)).GetColour(), true), 1);
    EXPECT_EQ(t.FindSolidColour(tinted, true), -1) << "untinted against a tint";
    CRGBColour unnamed(0x112233);
    EXPECT_EQ(t.FindIndexByColour(unnamed, false), 0);
    EXPECT_EQ(t.FindIndexByColour(unnamed, true), -1) << "the name differs";
    const CFillSolid probe(named);
    EXPECT_TRUE(t.ContainsSolidFill(&probe));
    EXPECT_FALSE(t.ContainsSolidFill(&gradient));
    EXPECT_EQ(t.Find(gradient), 2);
}

TEST(FillTable, OnlyALoadedTableIsClearedAndBothStoredFormsLoad)
{
    Register();
    FillTable plain; // no load hook: not loaded until read
    plain.AddUnique(Solid(0x1), false);
    plain.Clear();
    EXPECT_EQ(plain.GetCount(), 1) << "never loaded: left as it was";
    auto session = OCClassPropertySession::Create();
    EXPECT_FALSE(plain.GetProperties(session->CreateProperty(L"Unloaded")));

    FillTableSolid source;
    FiveColours(source);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    FillTable read;
    read.Serialize(ar);
    EXPECT_TRUE(read.IsLoaded());
    EXPECT_TRUE(read.IsEqual(source));
    read.Clear();
    EXPECT_EQ(read.GetCount(), 0);

    IClassProperty* node = session->CreateProperty(L"Table");
    ASSERT_TRUE(source.GetProperties(node));
    FillTable fromBag;
    ASSERT_TRUE(fromBag.SetProperties(node));
    EXPECT_TRUE(fromBag.IsEqual(source));
    FillTable copy;
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.IsEqual(source));
}

TEST(DocFillTableSolid, TakesSolidColoursOnceAndSaysSoOtherwise)
{
    Register();
    vt::test::RecordingPrompt prompt;
    DocFillTableSolid palette(nullptr);
    palette.AddFill(Solid(0x10), false);
    CFillLinear gradient;
    gradient.Add(CColourIntPair(CRGBColour(0), 0));
    gradient.Add(CColourIntPair(CRGBColour(0xFFFFFF), 10000));
    palette.AddFill(gradient, false);
    EXPECT_EQ(palette.GetCount(), 1);
    EXPECT_TRUE(prompt.messages.empty()) << "a gradient is ignored without a word";
    palette.AddFill(Solid(0x10), false);
    EXPECT_EQ(palette.GetCount(), 1);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(prompt.Said(L"already in palette"));
    palette.ReplaceFill(0, gradient, false);
    EXPECT_EQ(Colours(palette), std::vector<COLORREF>{0x10}) << "only solid colours replace";
    palette.ReplaceFill(0, Solid(0x20), false);
    EXPECT_EQ(Colours(palette), std::vector<COLORREF>{0x20});
    palette.RemoveFill(0, false);
    EXPECT_EQ(palette.GetCount(), 0);
}

namespace {

Kernel::CPtr<BitmapResource> PictureOfDepth(int bpp, uint8_t shade)
{
    CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(8, 8, bpp));
    for (int y = 0; y < 8; ++y)
        std::memset(bitmap.GetRow(y), shade, size_t(bitmap.GetStride()));
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    EXPECT_TRUE(resource->Attach(Kernel::CPtr<CLtBitmap>(new CLtBitmap(bitmap)), false));
    return resource;
}

} // namespace

TEST(FillBitmap, TheResourcePictureIsTiledAtADepthTheFillsDrawFrom)
{
    Register();
    DocResource::RegisterClasses();
    for (const auto& [bpp, tiled] : {std::pair{4, 8}, {8, 8}, {16, 24}, {24, 24}, {32, 32}}) {
        FillBitmap fill(CFillBitmap(), PictureOfDepth(bpp, 0x40).get());
        ASSERT_TRUE(fill.IsValid()) << bpp;
        EXPECT_EQ(fill.GetBitmap()->GetBitsPerPixel(), tiled) << bpp;
    }
    EXPECT_FALSE(FillBitmap().IsValid()) << "no resource";
}

TEST(FillBitmap, ComparesByResourceAndSurvivesBothStoredForms)
{
    Register();
    DocResource::RegisterClasses();
    Kernel::CPtr<BitmapResource> picture = PictureOfDepth(24, 0x40);
    FillBitmap a(CFillBitmap(), picture.get());
    FillBitmap b(CFillBitmap(), picture.get());
    EXPECT_TRUE(a.IsEqual(b));
    FillBitmap other(CFillBitmap(), PictureOfDepth(24, 0x90).get());
    EXPECT_FALSE(a.IsEqual(other));
    ASSERT_NE(a.Clone(), nullptr);
    EXPECT_TRUE(a.Clone()->IsEqual(a));

    FillTableSolid table; // loaded by its hook, so it writes its properties
    table.AddUnique(a, false);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        table.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    FillTable read;
    read.Serialize(ar);
    ASSERT_EQ(read.GetCount(), 1);
    const auto* back = dynamic_cast<const FillBitmap*>(read.GetFill(0));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsValid());
    EXPECT_TRUE(back->IsEqual(a));

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Table");
    ASSERT_TRUE(table.GetProperties(node));
    FillTable fromBag;
    ASSERT_TRUE(fromBag.SetProperties(node));
    ASSERT_EQ(fromBag.GetCount(), 1);
    EXPECT_TRUE(fromBag.GetFill(0)->IsEqual(a));
}

TEST(TransparencyBitmap, KeepsItsPictureAsAResourceThroughBothStoredForms)
{
    Register();
    DocResource::RegisterClasses();
    Kernel::CPtr<BitmapResource> picture = PictureOfDepth(8, 0x80);
    CTransparencyBitmap base;
    base.SetWhiteTransparent(true);
    TransparencyBitmap a(base, picture.get());
    ASSERT_TRUE(a.IsValid());
    EXPECT_TRUE(a.IsTransparency());
    EXPECT_FALSE(TransparencyBitmap().IsValid()) << "no resource";
    EXPECT_TRUE(a.Clone()->IsEqual(a));
    EXPECT_EQ(static_cast<TransparencyBitmap&>(*a.Clone()).GetResource(), picture.get()) << "a copy shares it";
    EXPECT_FALSE(a.IsEqual(TransparencyBitmap(CTransparencyBitmap(), picture.get()))) << "white is not transparent";
    EXPECT_FALSE(a.IsEqual(TransparencyBitmap(base, PictureOfDepth(8, 0x20).get())));

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&a);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> read(ar.ReadNewObject(RUNTIME_CLASS(TransparencyBitmap)));
    const auto* archived = dynamic_cast<const TransparencyBitmap*>(read.get());
    ASSERT_NE(archived, nullptr);
    EXPECT_TRUE(archived->IsValid());
    EXPECT_TRUE(archived->IsEqual(a));

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Transparency");
    ASSERT_TRUE(a.GetProperties(node));
    TransparencyBitmap fromBag;
    ASSERT_TRUE(fromBag.SetProperties(node));
    EXPECT_TRUE(fromBag.IsEqual(a));
}
