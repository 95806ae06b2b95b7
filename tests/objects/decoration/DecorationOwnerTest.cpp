// An object carrying border art: fitting it, drawing it in its place, storing
// it under its kind's key, and turning a legacy border into it.
#include "objects/decoration/DecorationObject.h"

#include "attributes/Border.h"
#include "objects/PictureObject.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

class Owner : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Owner>(*this); }
};

CLtBitmap Solid(int w, int h)
{
    CLtBitmap b;
    EXPECT_TRUE(b.Create(w, h, 32));
    b.Clear(0x2020CC, 255);
    return b;
}

Kernel::CPtr<VADBitmapResource> Art()
{
    Kernel::CPtr<VADBitmapResource> art(new VADBitmapResource);
    EXPECT_TRUE(art->CreateFromBitmap(Solid(30, 30), 10, 10, 10, 10));
    return art;
}

void Register()
{
    RegisterGraphicsClasses();
    DocResource::RegisterClasses();
    RegisterDecorationClasses();
}

int Painted(CAlphaBitmapRC& rc)
{
    int n = 0;
    for (int y = 0; y < rc.GetHeight(); ++y)
        for (int x = 0; x < rc.GetWidth(); ++x)
            n += (rc.GetPixel(x, y) >> 24) != 0;
    return n;
}

} // namespace

TEST(DecorationOwner, TheBoxGrowsByTheDecorationAndEachKindIsDrawnInItsPlace)
{
    struct Case {
        const char* kind;
        uint32_t flags;
        CRect grown;
        bool drawnBehind, drawnInFront;
        const wchar_t* key;
    };
    const Case cases[] = {
        {"front", 15, {0, 0, 60000, 60000}, false, true, L"FrontDecoration"},
        {"back", 15 | 0x4000, {0, 0, 60000, 60000}, true, false, L"BackDecoration"},
        {"mask", 15 | 0x10000, {10000, 10000, 50000, 50000}, false, false, L"MaskDecoration"},
    };
    Register();
    for (const Case& c : cases) {
        DecorationObject art(Art().get());
        art.SetBorderFlags(c.flags);
        art.SetWeight(10000);
        Owner owner;
        owner.SetDecoration(&art);
        EXPECT_EQ(owner.HasMaskDecoration(), c.flags == (15 | 0x10000)) << c.kind;
        CRect box(10000, 10000, 50000, 50000);
        owner.FitDecorationTo(box);
        EXPECT_EQ(box, c.grown) << c.kind;

        for (bool behind : {true, false}) {
            CAlphaBitmapRC rc(60, 60);
            rc.SetViewTransform(O2DLtScale(0.001));
            owner.RenderDecoration(rc, behind);
            EXPECT_EQ(Painted(rc) > 0, behind ? c.drawnBehind : c.drawnInFront) << c.kind << " behind " << behind;
        }

        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"Object");
        owner.GetProperties(node);
        EXPECT_NE(node->GetChild(c.key), nullptr) << c.kind;
        Owner back;
        back.SetProperties(node);
        ASSERT_NE(back.GetDecoration(), nullptr) << c.kind;
        EXPECT_TRUE(back.GetDecoration()->IsSameAs(*owner.GetDecoration(), 0)) << c.kind;
    }
}

TEST(DecorationOwner, ALegacyBorderBecomesBorderArtThatDrawsAsItDid)
{
    Register();
    Kernel::CPtr<BitmapResource> piece(new BitmapResource);
    ASSERT_TRUE(piece->CreateFromBitmap(Solid(8, 8)));
    Border border;
    border.SetWidth(12000);
    border.SetCornerPicture(piece.get());
    border.SetSidePicture(piece.get());
    border.SetStyle(Border::kNoLeft);
    border.SetAlignment(Border::kHalfOutside);
    border.SetDrawnBeforeFill(true);

    Owner owner;
    owner.SetBorder(&border);
    ASSERT_TRUE(owner.ConvertBorderToDecoration());
    EXPECT_EQ(owner.GetBorder(), nullptr);
    ASSERT_TRUE(owner.GetDecoration() && owner.GetDecoration()->IsBackDecoration());
    const IDecoration* d = owner.GetDecorationInterface();
    EXPECT_EQ(d->GetWeight(), 12000u);
    EXPECT_EQ(d->GetBorderFlags(), IDecoration::kRight | IDecoration::kTop | IDecoration::kBottom | 0x400u | 0x4000u);
    auto* art = static_cast<VADBitmapResource*>(owner.GetDecoration()->GetTileResource());
    ASSERT_TRUE(art && art->GetTileCount() == 9);
    // Every side was drawn into the art, whatever sides the border left out.
    for (int tile : {VADBitmapResource::kTopLeft, VADBitmapResource::kLeft, VADBitmapResource::kBottomRight}) {
        Kernel::CPtr<CLtBitmap> t = art->GetBitmapTileAtIndex(tile);
        ASSERT_TRUE(t) << tile;
        EXPECT_NE(t->GetAlphaAtPixel(t->GetWidth() / 2, t->GetHeight() / 2), 0) << tile;
    }
    EXPECT_EQ(art->GetBitmapTileAtIndex(VADBitmapResource::kCentre)->GetAlphaAtPixel(100, 100), 0);
}

TEST(DecorationOwner, ABorderWithNothingToDrawStays)
{
    Register();
    Owner none;
    EXPECT_FALSE(none.ConvertBorderToDecoration());
    Border empty; // no pictures
    Owner owner;
    owner.SetBorder(&empty);
    EXPECT_FALSE(owner.ConvertBorderToDecoration());
    EXPECT_NE(owner.GetBorder(), nullptr);
    EXPECT_EQ(owner.GetDecoration(), nullptr);
}

TEST(DecorationOwner, APictureGrowsByItsDecorationAndDrawsItRoundItsContent)
{
    Register();
    DecorationObject art(Art().get());
    art.SetWeight(10000);
    art.InitialiseInRect(CRect(0, 0, 40000, 40000));
    PictureObject picture;
    picture.SetSize(CSize(40000, 40000));
    picture.SetDecoration(&art);
    EXPECT_EQ(picture.GetBBox(), CRect(-10000, -10000, 50000, 50000));

    CAlphaBitmapRC rc(60, 60);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 10, 0, 0.001, 10));
    picture.Render(rc);
    EXPECT_EQ(rc.GetPixel(2, 2) >> 24, 0xFFu) << "the art outside the picture";
    EXPECT_EQ(rc.GetPixel(30, 57) >> 24, 0xFFu);
    picture.SetDecoration(nullptr);
    EXPECT_EQ(picture.GetBBox(), CRect(0, 0, 40000, 40000));
}
