#include "PictureTestSupport.h"

#include "objects/PictureKinds.h"
#include "objects/PictureObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "web/export/resources/SoundResource.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

struct Kinds {
    Kernel::CPtr<DocResource> wmf = MetafileFrom("rect.wmf");
    Kernel::CPtr<DocResource> emf = MetafileFrom("shapes.emf");
    Kernel::CPtr<DocResource> bitmap = QuadrantBitmap();
    Kernel::CPtr<DocResource> eps = SmallEPS();
    Kernel::CPtr<DocResource> gif = SmallGIF();
    Kernel::CPtr<DocResource> own = SmallOMetaFile();
    Kernel::CPtr<DocResource> sound{new SoundResource};
};

} // namespace

TEST(PictureKindRows, EachResourceGetsThePictureClassOfItsKindWithTheReplacedObjectsState)
{
    RegisterPictureTestClasses();
    Kinds k;
    ASSERT_FALSE(static_cast<MetafileResource&>(*k.wmf).GetMetafile()->IsEnhanced());
    ASSERT_TRUE(static_cast<MetafileResource&>(*k.emf).GetMetafile()->IsEnhanced());
    struct Case {
        const char* what;
        DocResource* resource;
        const CRuntimeClass* made; // null: nothing replaces the object
    };
    const Case cases[] = {
        {"classic metafile", k.wmf.get(), RUNTIME_CLASS(MetaFileObject)},
        {"enhanced metafile", k.emf.get(), RUNTIME_CLASS(MetaFileObject)},
        {"bitmap", k.bitmap.get(), RUNTIME_CLASS(BitmapObject)},
        {"EPS", k.eps.get(), RUNTIME_CLASS(EPSObject)},
        {"animated GIF", k.gif.get(), RUNTIME_CLASS(AnimatedGIFObject)},
        {"own metafile", k.own.get(), RUNTIME_CLASS(OMetaFileObject)},
        {"no resource", nullptr, RUNTIME_CLASS(PictureObject)},
        {"sound", k.sound.get(), nullptr},
    };
    PictureObject frame;
    frame.SetSize(CSize(50000, 30000));
    frame.SetTransform(O2DLtGeneral(1, 0, 7000, 0, 1, 9000));
    frame.SetLabel(L"Logo");
    for (const Case& c : cases) {
        // A new picture for the resource alone: the same class, nothing for none.
        const std::unique_ptr<DrawObject> fresh = CreatePictureObjectForResource(c.resource);
        EXPECT_EQ(fresh ? fresh->GetRuntimeClass() : nullptr, c.resource ? c.made : nullptr) << c.what;
        if (auto* picture = dynamic_cast<PictureObject*>(fresh.get())) {
            EXPECT_EQ(picture->GetResource(), c.resource) << c.what;
        }
        std::unique_ptr<DrawObject> made(frame.ReplaceWithResource(c.resource));
        if (!c.made) {
            EXPECT_EQ(made, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(made->GetRuntimeClass(), c.made) << c.what;
        EXPECT_EQ(made->GetLabel(), L"Logo") << c.what;
        EXPECT_EQ(made->GetSpreadBounds(), frame.GetSpreadBounds()) << c.what;
        if (auto* picture = dynamic_cast<PictureObject*>(made.get())) {
            EXPECT_EQ(picture->GetResource(), c.resource) << c.what;
        }
    }
    std::unique_ptr<DrawObject> gif(frame.ReplaceWithResource(k.gif.get()));
    EXPECT_EQ(static_cast<AnimatedGIFObject&>(*gif).GetResource(), k.gif.get());
}

// Every picture kind crops to any outline (the irregular crop tool, "Crop
// to Shape"), the empty frame too; the animated GIF is no picture kind.
TEST(PictureKindRows, EveryPictureKindCropsToAnyOutline)
{
    RegisterPictureTestClasses();
    Kinds k;
    const std::pair<const char*, DocResource*> cases[] = {
        {"classic metafile", k.wmf.get()}, {"enhanced metafile", k.emf.get()}, {"bitmap", k.bitmap.get()},
        {"EPS", k.eps.get()},              {"own metafile", k.own.get()},
    };
    for (const auto& [what, resource] : cases) {
        const std::unique_ptr<DrawObject> picture = CreatePictureObjectForResource(resource);
        ASSERT_NE(picture, nullptr) << what;
        EXPECT_TRUE(picture->SupportsIrregularCrop()) << what;
    }
    EXPECT_TRUE(PictureObject().SupportsIrregularCrop()) << "an empty picture frame";
    const std::unique_ptr<DrawObject> gif = CreatePictureObjectForResource(k.gif.get());
    ASSERT_NE(gif, nullptr);
    EXPECT_FALSE(gif->SupportsIrregularCrop());
}

TEST(PictureKindRows, APictureFrameRefusesAnAnimatedGIFButTakesOtherPictures)
{
    RegisterPictureTestClasses();
    Kinds k;
    PictureObject frame;
    frame.SetSize(CSize(50000, 30000));
    frame.SetIsFrameObject(true);
    EXPECT_EQ(frame.ReplaceWithResource(k.gif.get()), nullptr);
    std::unique_ptr<DrawObject> bitmap(frame.ReplaceWithResource(k.bitmap.get()));
    EXPECT_NE(dynamic_cast<BitmapObject*>(bitmap.get()), nullptr);
}

TEST(PictureKindRows, AnObjectCombinesOnlyWithTheResourceKindsOfItsRows)
{
    RegisterPictureTestClasses();
    Kinds k;
    const std::unique_ptr<DrawObject> objects[] = {
        std::make_unique<BitmapObject>(), std::make_unique<MetaFileObject>(), std::make_unique<OMetaFileObject>(),
        std::make_unique<EPSObject>(),    std::make_unique<AnimatedGIFObject>(), std::make_unique<PictureObject>(),
    };
    DocResource* resources[] = {k.bitmap.get(), k.wmf.get(), k.emf.get(), k.own.get(),
                                k.eps.get(),    k.gif.get(), k.sound.get()};
    // Rows: objects in the order above; columns: resources in the order above.
    const bool expected[6][7] = {
        {true, false, false, false, false, false, false},
        {false, true, true, false, false, false, false},
        {false, false, false, true, false, false, false},
        {false, false, false, false, true, false, false},
        {false, false, false, false, false, true, false},
        {false, false, false, false, false, false, false},
    };
    for (int o = 0; o < 6; ++o)
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(objects[o]->CanCombineWith(resources[r]), expected[o][r])
                << objects[o]->GetRuntimeClassName() << " with " << resources[r]->GetRuntimeClassName();
}

TEST(PictureKindRows, ABitmapsBrightnessAndContrastGoOnlyToABitmapThatTakesItsPlace)
{
    RegisterPictureTestClasses();
    Kinds k;
    BitmapObject source(QuadrantBitmap().get());
    source.InitialiseInRect(CRect(0, 0, 40000, 20000));
    const CBrightnessContrastParams levels(20, -10);
    source.SetAdjustments(&levels);

    BitmapObject bitmap(QuadrantBitmap().get());
    source.TransferPlacementTo(&bitmap);
    const auto* taken = dynamic_cast<const CBrightnessContrastParams*>(bitmap.GetAdjustments());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetBrightness(), 20);
    EXPECT_EQ(taken->GetContrast(), -10);
    EXPECT_NE(taken, source.GetAdjustments()) << "a copy, not the source's own";

    MetaFileObject metafile(static_cast<MetafileResource*>(k.wmf.get()));
    EXPECT_EQ(source.TransferPlacementTo(&metafile), &metafile) << "other kinds have no levels to take";
    BitmapObject plain(QuadrantBitmap().get());
    BitmapObject unadjusted(QuadrantBitmap().get());
    plain.TransferPlacementTo(&unadjusted);
    EXPECT_EQ(unadjusted.GetAdjustments(), nullptr);
}
