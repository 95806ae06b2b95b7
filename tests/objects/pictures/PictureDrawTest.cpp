#include "PictureTestSupport.h"

#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "platform/graphics/CMetaRecordRC.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "support/TempDir.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// A 40 x 40 picture, one pixel per 1000 units, with the object placed in
// (4000, 4000)-(36000, 36000).
template <class T, class R>
void DrawPlaced(const Kernel::CPtr<R>& resource, CAlphaBitmapRC& rc)
{
    T picture(resource.get());
    picture.InitialiseInRect(CRect(4000, 4000, 36000, 36000));
    rc.SetViewTransform(O2DLtScale(1.0 / 1000));
    // A parent draws its children under their transforms.
    rc.PushWorldTransform(picture.GetLocalTransform());
    EXPECT_EQ(picture.Render(rc), 0);
    rc.PopWorldTransform();
    EXPECT_EQ(rc.GetPushDepth(), 0u);
}

} // namespace

TEST(PictureDraw, BitmapObjectMatchesGolden)
{
    RegisterPictureTestClasses();
    CAlphaBitmapRC rc(40, 40);
    DrawPlaced<BitmapObject>(QuadrantBitmap(), rc);
    // Top-left quadrant red, bottom-right white; outside the box transparent.
    EXPECT_EQ(rc.GetPixel(8, 8), 0xFFFF0000u);
    EXPECT_EQ(rc.GetPixel(31, 31), 0xFFFFFFFFu);
    EXPECT_EQ(rc.GetPixel(1, 1) >> 24, 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(rc, "pictures", "bitmap_object", vt::test::kGoldenTolerance));
}

TEST(PictureDraw, MetaFileObjectMatchesGolden)
{
    RegisterPictureTestClasses();
    CAlphaBitmapRC rc(40, 40);
    DrawPlaced<MetaFileObject>(MetafileFrom("shapes.emf"), rc);
    EXPECT_TRUE(vt::test::MatchesGolden(rc, "pictures", "metafile_object", vt::test::kGoldenTolerance));
}

TEST(PictureDraw, EPSObjectDrawsItsPreview)
{
    RegisterPictureTestClasses();
    CAlphaBitmapRC rc(40, 40);
    DrawPlaced<EPSObject>(SmallEPS(), rc);
    // The PostScript fills the left half of its box black; the rest is white paper.
    EXPECT_EQ(rc.GetPixel(10, 20), 0xFF000000u);
    EXPECT_EQ(rc.GetPixel(30, 20), 0xFFFFFFFFu);
}

TEST(PictureDraw, EPSObjectPassesItsPostScriptToADeviceThatTakesIt)
{
    RegisterPictureTestClasses();
    const auto embedded = SmallEPS();
    vt::test::TempDir dir;
    const auto file = dir.Path() / "linked.eps";
    vt::test::WriteFileBytes(file, embedded->GetResourceData());
    Kernel::CPtr<EPSResource> linked(new EPSResource);
    ASSERT_TRUE(linked->Create(file, false));

    for (EPSResource* resource : {embedded.get(), linked.get()}) {
        EPSObject picture(resource);
        CMetaRecordRC rc;
        picture.Render(rc);
        ASSERT_EQ(rc.GetPostScript().size(), 1u);
        const CMetaRecordRC::PostScript& sent = rc.GetPostScript()[0];
        if (resource->IsEmbedded()) {
            EXPECT_EQ(sent.data, resource->GetResourceData());
        } else {
            EXPECT_EQ(sent.file, file);
            EXPECT_EQ(sent.offset, 0u);
            EXPECT_EQ(sent.length, resource->GetResourceData().size());
        }
        EXPECT_EQ(sent.boundingBox.right, 40);
        EXPECT_EQ(sent.boundingBox.bottom, 20);
        EXPECT_TRUE(rc.GetRecords().empty()) << "nothing else is drawn";
    }
}

TEST(PictureDraw, AnOwnFormatPictureMadeFromEPSPassesItsPostScriptAndOthersPlay)
{
    RegisterPictureTestClasses();
    OMetaFile withPostScript = SmallPicture();
    withPostScript.SetPostScript("%!PS\n0 0 moveto\n", O2DDblRect(0, 0, 20, 15));
    Kernel::CPtr<OMetaFileResource> eps(new OMetaFileResource);
    ASSERT_TRUE(eps->CreateFromOMetaFile(withPostScript));

    OMetaFileObject fromEPS(eps.get()), plain(SmallOMetaFile().get());
    EXPECT_TRUE(fromEPS.IsEPSWithPostScript());
    EXPECT_TRUE(fromEPS.GetPreviewMode()) << "pictures made from PostScript preview by default";
    EXPECT_FALSE(plain.IsEPSWithPostScript());
    CMetaRecordRC rc;
    fromEPS.Render(rc);
    ASSERT_EQ(rc.GetPostScript().size(), 1u);
    EXPECT_EQ(rc.GetPostScript()[0].data, "%!PS\n0 0 moveto\n");
    EXPECT_TRUE(rc.GetRecords().empty());
    plain.Render(rc);
    EXPECT_EQ(rc.GetPostScript().size(), 1u);
    EXPECT_FALSE(rc.GetRecords().empty()) << "the picture itself is played";
}

TEST(PictureDraw, EveryKindDrawsItsLayerEffectsAndIsHitWhereItsContentIs)
{
    RegisterPictureTestClasses();
    // Each kind placed in (4000, 4000)-(24000, 24000) on a 40 x 40 picture.
    auto placed = [](auto picture) -> std::unique_ptr<DrawObject> {
        picture->InitialiseInRect(CRect(4000, 4000, 24000, 24000));
        return picture;
    };
    struct Case {
        const char* what;
        std::unique_ptr<DrawObject> picture;
    };
    Case cases[] = {
        {"bitmap", placed(std::make_unique<BitmapObject>(QuadrantBitmap().get()))},
        {"metafile", placed(std::make_unique<MetaFileObject>(MetafileFrom("shapes.emf").get()))},
        {"own_metafile", placed(std::make_unique<OMetaFileObject>(SmallOMetaFile().get()))},
        {"eps", placed(std::make_unique<EPSObject>(SmallEPS().get()))},
        {"animated_gif", placed(std::make_unique<AnimatedGIFObject>(SmallGIF().get()))},
    };
    for (Case& c : cases) {
        DrawObject& p = *c.picture;
        // A hard shadow 10 points towards the lower right, past the object's box.
        auto* shadow = p.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow);
        shadow->distance = 10;
        shadow->blur = 0;
        p.InvalidateBounds();
        p.ComputeEffectBitmap(96);
        CAlphaBitmapRC rc(40, 40);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        rc.PushWorldTransform(p.GetLocalTransform());
        p.Render(rc);
        rc.PopWorldTransform();
        bool beyond = false; // the shadow, past the box's right or bottom edge
        int cx = -1, cy = -1; // a pixel of the content itself
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const unsigned alpha = rc.GetPixel(x, y) >> 24;
                beyond = beyond || ((x >= 25 || y >= 25) && alpha != 0);
                if (cx < 0 && x >= 5 && y >= 5 && x < 23 && y < 23 && alpha == 0xFF)
                    cx = x, cy = y;
            }
        EXPECT_TRUE(beyond) << c.what;
        ASSERT_GE(cx, 0) << c.what;
        // Where the content is drawn, the alpha hit test hits.
        CPoint at(cx * 1000 + 500, cy * 1000 + 500);
        p.GetLocalTransform().GetInverse().ApplyTo(at);
        EXPECT_TRUE(p.HitTest(at.x, at.y, 0, true)) << c.what;
        EXPECT_TRUE(vt::test::MatchesGolden(rc, "pictures", std::string("shadowed_") + c.what, vt::test::kGoldenTolerance));
    }
}
