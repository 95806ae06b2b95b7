#include "PictureTestSupport.h"

#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "document/core/AdjustImageThreadManager.h"
#include "document/core/IDocSubsampler.h"
#include "document/core/KendrelDoc.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "support/InlineGlyph.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// Draws the object on a 40 x 40 screen context, one pixel per 1000 units.
void DrawOnScreen(DrawObject& object, int quality = 2)
{
    CAlphaBitmapRC rc(40, 40);
    rc.SetViewTransform(O2DLtScale(1.0 / 1000));
    rc.SetTextQuality(quality);
    object.Render(rc);
}

} // namespace

TEST(OMetaFileObject, ThePreviewIsMadeOnTheScreenAndDroppedWhenItsSettingsChange)
{
    RegisterPictureTestClasses();
    OMetaFileObject picture(SmallOMetaFile().get());
    EXPECT_FALSE(picture.GetPreviewMode()) << "the program's own pictures play fast";
    EXPECT_EQ(picture.GetObjectSize(), CSize(2000, 1500));
    picture.SetPreviewMode(true);
    DrawOnScreen(picture, 3);
    EXPECT_EQ(picture.GetCachedPreview(), nullptr) << "full-quality output plays the picture";
    DrawOnScreen(picture);
    ASSERT_NE(picture.GetCachedPreview(), nullptr);
    EXPECT_EQ(picture.GetCachedPreview()->GetWidth(), 3); // 2000 units at 96 per inch, rounded up

    OMetaFileObject copy(picture);
    EXPECT_EQ(copy.GetResource(), picture.GetResource());
    EXPECT_TRUE(copy.GetPreviewMode());
    EXPECT_EQ(copy.GetCachedPreview(), nullptr) << "a copy renders its own preview";

    picture.SetPreviewDPI(96);
    EXPECT_NE(picture.GetCachedPreview(), nullptr) << "the same resolution keeps it";
    picture.SetPreviewDPI(192);
    EXPECT_EQ(picture.GetCachedPreview(), nullptr);
    DrawOnScreen(picture);
    EXPECT_EQ(picture.GetCachedPreview()->GetWidth(), 6);
    picture.SetPreviewMode(false);
    EXPECT_EQ(picture.GetCachedPreview(), nullptr);
    picture.SetPreviewMode(true);
    EXPECT_EQ(picture.GetCachedPreview(), nullptr) << "none until the next draw";
}

TEST(OMetaFileObject, PreviewSettingsAndTheCachedPreviewTravelInTheNamedPropertiesOnly)
{
    RegisterPictureTestClasses();
    OMetaFileObject picture(SmallOMetaFile().get());
    picture.SetPreviewMode(true);
    picture.SetPreviewDPI(192);
    DrawOnScreen(picture);
    ASSERT_NE(picture.GetCachedPreview(), nullptr);

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    picture.GetProperties(node);
    OMetaFileObject read;
    read.SetProperties(node);
    EXPECT_TRUE(read.IsSameAs(picture, 0));
    ASSERT_NE(read.GetCachedPreview(), nullptr) << "a loaded picture draws its saved preview";
    EXPECT_EQ(read.GetCachedPreview()->GetWidth(), picture.GetCachedPreview()->GetWidth());

    std::unique_ptr<CObject> archived = ArchiveRoundTrip(picture);
    auto& fromArchive = static_cast<OMetaFileObject&>(*archived);
    EXPECT_FALSE(fromArchive.GetPreviewMode());
    EXPECT_EQ(fromArchive.GetPreviewDPI(), 96);
}

TEST(BitmapObject, TakesThePictureSizeAndKeepsItsStateWhenCopiedOntoItself)
{
    RegisterPictureTestClasses();
    const auto resource = QuadrantBitmap();
    BitmapObject picture(resource.get());
    EXPECT_EQ(picture.GetObjectSize(), CSize(4, 4)) << "the size is the image's pixels";
    EXPECT_EQ(picture.GetNaturalSize(), CSize(3000, 3000)) << "4 pixels at 96 per inch";
    EXPECT_TRUE(picture.GetBrushFill()->IsNone());
    EXPECT_TRUE(picture.HasValidContent());
    CBrightnessContrastParams levels(10, 10);
    picture.SetAdjustments(&levels);
    picture.CopyBitmapFrom(picture);
    EXPECT_NE(picture.GetAdjustments(), nullptr);
    EXPECT_EQ(picture.GetBitmapResource(), resource.get());
    EXPECT_EQ(picture.GetDisplayResource(), resource.get()) << "brightness applies while drawing";

    BitmapObject empty;
    CSize pixels;
    EXPECT_FALSE(empty.GetPixelSize(pixels));
    EXPECT_EQ(empty.GetNaturalSize(), CSize(144000, 144000));
    EXPECT_FALSE(empty.AcceptResource(SmallEPS().get()));
}

TEST(BitmapObject, ANewLinkedImageOfAnotherSizeKeepsTheObjectsExtent)
{
    RegisterPictureTestClasses();
    vt::test::TempDir dir;
    const auto path = dir.Path() / "linked.png";
    auto write = [&](int side) {
        CLtBitmap bitmap;
        ASSERT_TRUE(bitmap.Create(side, side, 24));
        Kernel::CPtr<BitmapResource> made(new BitmapResource);
        ASSERT_TRUE(made->CreateFromBitmap(bitmap));
        vt::test::WriteFileBytes(path, made->GetResourceData());
    };
    write(10);
    Kernel::CPtr<BitmapResource> linked(new BitmapResource);
    ASSERT_TRUE(linked->Create(path, false));
    BitmapObject picture(linked.get());
    picture.InitialiseInRect(CRect(0, 0, 20000, 20000));
    ASSERT_EQ(picture.GetPathBBox(true), CRect(0, 0, 20000, 20000));

    write(40); // the file changed on disk
    linked->UpdateLinked();
    picture.SetResource(QuadrantBitmap().get());
    // The difference was folded into the scale before the new image's size was taken.
    EXPECT_EQ(picture.GetScale().GetScaleX(), 500.0);
    EXPECT_EQ(picture.GetObjectSize(), CSize(4, 4));
}

TEST(EPSObject, TakesTheBoxWithoutFillAndKeepsItsOwnResourceWhenCopiedFrom)
{
    RegisterPictureTestClasses();
    const auto first = SmallEPS(), second = SmallEPS();
    EPSObject a(first.get()), b(second.get());
    EXPECT_TRUE(a.GetBrushFill()->IsNone());
    EXPECT_EQ(a.GetObjectSize(), CSize(40000, 20000));
    CSize points;
    ASSERT_TRUE(a.GetPixelSize(points));
    EXPECT_EQ(points, CSize(40, 20));
    b.CopyFrom(a);
    EXPECT_EQ(b.GetEPSResource(), second.get());
    EPSObject copy(a);
    EXPECT_EQ(copy.GetEPSResource(), first.get());
}

TEST(AnimatedGIFObject, WithoutAPreviewItIs100PixelsButItsBoxIsStillTheScaledSquare)
{
    RegisterPictureTestClasses();
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir.Path() / "broken.gif", "GIF89a but nothing more");
    Kernel::CPtr<AnimatedGIFResource> broken(new AnimatedGIFResource);
    ASSERT_TRUE(broken->Create(dir.Path() / "broken.gif", true));
    AnimatedGIFObject gif(broken.get());
    EXPECT_EQ(gif.GetObjectSize(), CSize(100, 100));
    gif.SetScale(O2DLtScale(3, 2));
    gif.RecalcBounds();
    EXPECT_EQ(gif.GetBBox(true), CRect(0, 0, 3000, 2000));

    AnimatedGIFObject shown(SmallGIF().get());
    EXPECT_EQ(shown.GetObjectSize(), CSize(6, 4));
    shown.InitialiseInRect(CRect(1000, 1000, 7000, 5000));
    EXPECT_EQ(shown.GetSpreadBounds(), CRect(1000, 1000, 7000, 5000));
    shown.CopyAnimatedGIFFrom(shown);
    EXPECT_NE(shown.GetResource(), nullptr);
    EXPECT_FALSE(shown.AcceptResource(QuadrantBitmap().get()));
}

TEST(BitmapObject, ATransparentImageIsHitOnlyWhereItIsOpaque)
{
    RegisterPictureTestClasses();
    CLtBitmap half;
    ASSERT_TRUE(half.Create(4, 4, 32));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = half.GetRow(y) + 4 * x;
            p[2] = p[3] = 255; // opaque red on the left, transparent on the right
        }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    ASSERT_TRUE(resource->CreateFromBitmap(half));
    BitmapObject transparent(resource.get()), opaque(QuadrantBitmap().get());
    for (BitmapObject* picture : {&transparent, &opaque})
        picture->InitialiseInRect(CRect(0, 0, 40000, 40000));
    EXPECT_TRUE(transparent.HitTest(10000, 20000, 0, true));
    EXPECT_FALSE(transparent.HitTest(30000, 20000, 0, true));
    EXPECT_TRUE(opaque.HitTest(30000, 20000, 0, true));
    EXPECT_FALSE(opaque.HitTest(50000, 20000, 0, true));
}

TEST(BitmapObject, TheScreenDrawsASubsampledLevelAndAFileResolutionSetsTheNaturalSize)
{
    RegisterPictureTestClasses();
    CLtBitmap large;
    ASSERT_TRUE(large.Create(64, 64, 24));
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    ASSERT_TRUE(resource->CreateFromBitmap(large));
    BitmapObject picture(resource.get());
    picture.InitialiseInRect(CRect(0, 0, 8000, 8000));
    DrawOnScreen(picture);
    EXPECT_GT(resource->GetSubSamplingIndex(), 0) << "8 pixels on the screen need no 64-pixel image";

    struct Case {
        double dpi;
        int32_t side;
    };
    for (Case c : {Case{96, 48000}, Case{300, 15360}, Case{0.0001, INT32_MAX}}) {
        resource->SetOriginalRes(c.dpi);
        EXPECT_EQ(picture.GetNaturalSize(), CSize(c.side, c.side)) << c.dpi;
    }

    picture.SetImageIndex(3);
    picture.PickSubImage();
    EXPECT_EQ(picture.GetImageIndex(), 3) << "a single image offers no choice";
}

TEST(BitmapObject, AdjustmentsThatCannotBeDrawnAreMadeOnTheAdjustmentThread)
{
    RegisterPictureTestClasses();
    AdjustImageThreadManager& thread = GetAdjustImageThread();
    const auto resource = QuadrantBitmap();
    BitmapObject picture(resource.get());
    CRedEyeParams redEye;
    picture.SetAdjustments(&redEye);
    EXPECT_TRUE(picture.IsAdjustmentPending());
    EXPECT_EQ(picture.GetDisplayResource(), nullptr) << "nothing to show until the adjusted image comes";

    // The idle step hands the job over; its result becomes the adjusted image.
    picture.RunDueEffectUpdate(96, true);
    EXPECT_FALSE(picture.IsAdjustmentPending());
    EXPECT_TRUE(thread.WaitForAll());
    OrvelGDI::BitmapResource* adjusted = picture.GetAdjustedResource();
    ASSERT_NE(adjusted, nullptr);
    EXPECT_EQ(picture.GetDisplayResource(), adjusted);
    EXPECT_EQ(adjusted->GetManager(), resource->GetManager());
    ASSERT_NE(adjusted->GetBitmap(true), nullptr);
    EXPECT_EQ(adjusted->GetBitmap(true)->GetWidth(), 4);
    const Kernel::CPtr<OrvelGDI::BitmapResource> kept(adjusted);

    // Adjustments drawn as they are need no image; undo hands the old one back.
    CBrightnessContrastParams levels(20, 0);
    picture.SetAdjustments(&levels);
    EXPECT_EQ(picture.GetAdjustedResource(), nullptr);
    EXPECT_FALSE(picture.IsAdjustmentPending());
    picture.SetAdjustments(&redEye, kept.get());
    EXPECT_EQ(picture.GetDisplayResource(), kept.get());
    EXPECT_FALSE(picture.IsAdjustmentPending());

    // New adjustments while a job runs: the old result never arrives.
    picture.SetAdjustments(&redEye);
    picture.RunDueEffectUpdate(96, true);
    picture.SetAdjustments(&levels);
    EXPECT_TRUE(thread.WaitForAll());
    EXPECT_EQ(picture.GetAdjustedResource(), nullptr);
    EXPECT_EQ(picture.GetDisplayResource(), resource.get());

    // A picture that goes away while its job runs is never called back.
    {
        BitmapObject doomed(resource.get());
        doomed.SetAdjustments(&redEye);
        doomed.RunDueEffectUpdate(96, true);
    }
    EXPECT_TRUE(thread.WaitForAll());
}

namespace {

// The document's sub-sampling worker, as far as a picture sees it: what it is given.
struct RecordingSubsampler : IDocSubsampler {
    std::vector<std::pair<CObject*, int>>* jobs;
    explicit RecordingSubsampler(std::vector<std::pair<CObject*, int>>* queue) : jobs(queue) {}
    void QueueSubsample(CObject* picture, int level) override { jobs->emplace_back(picture, level); }
    void Cancel() override {}
    bool IsIdle() const override { return jobs->empty(); }
};

} // namespace

TEST(BitmapObject, WhereTheContextDrawsOnWhileALevelLoadsItIsQueuedForTheDocumentsWorker)
{
    RegisterPictureTestClasses();
    std::vector<std::pair<CObject*, int>> jobs;
    KendrelDoc::SetSubsamplerFactory([&](KendrelDoc&) { return std::make_unique<RecordingSubsampler>(&jobs); });
    CLtBitmap large;
    ASSERT_TRUE(large.Create(64, 64, 24));
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    ASSERT_TRUE(resource->CreateFromBitmap(large));
    {
        KendrelDoc document;
        vt::test::InlineGlyph holder(&document);
        BitmapObject picture(resource.get());
        picture.SetInlineHolder(&holder);
        picture.InitialiseInRect(CRect(0, 0, 8000, 8000));
        CAlphaBitmapRC rc(40, 40);
        rc.SetViewTransform(O2DLtScale(1.0 / 1000));
        rc.SetAllowThreadedLoad(true);
        picture.Render(rc);
        EXPECT_EQ(resource->GetSubSamplingIndex(), 0) << "drawn at the level it has meanwhile";
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].first, &picture);
        EXPECT_GT(jobs[0].second, 0);

        // A print context draws the full image and queues nothing.
        jobs.clear();
        CAlphaBitmapRC print(40, 40);
        print.SetViewTransform(O2DLtScale(1.0 / 1000));
        print.SetAllowThreadedLoad(true);
        print.SetAllowSubsampled(false);
        picture.Render(print);
        EXPECT_TRUE(jobs.empty());
        EXPECT_EQ(resource->GetSubSamplingIndex(), 0);
        picture.SetInlineHolder(nullptr);
    }
    KendrelDoc::SetSubsamplerFactory(nullptr);
}

TEST(BitmapObject, OnScreenTheCopyKeptWithTheSavedDocumentStandsInUntilTheWorkerLoadsTheLevel)
{
    RegisterPictureTestClasses();
    vt::test::TempDir folder;
    std::vector<std::pair<CObject*, int>> jobs;
    KendrelDoc::SetSubsamplerFactory([&](KendrelDoc&) { return std::make_unique<RecordingSubsampler>(&jobs); });
    const auto filled = [](uint32_t colour) {
        CLtBitmap b;
        EXPECT_TRUE(b.Create(40, 40, 24));
        b.Clear(colour, 255);
        return b;
    };
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    ASSERT_TRUE(resource->CreateFromBitmap(filled(0x00CC00)));
    {
        KendrelDoc document;
        vt::test::InlineGlyph holder(&document);
        // A picture as a saved document brings it back: its record says that
        // the converted copy was kept (here red, to tell it from the picture).
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"Object");
        {
            BitmapObject saved(resource.get());
            saved.InitialiseInRect(CRect(0, 0, 40000, 40000));
            CExportCacheData& record = saved.EnsureExportCacheData();
            record.SetCachePath(folder.Path());
            ASSERT_TRUE(record.StoreImage(filled(0x0000FF)));
            record.SetPersistedImage(true);
            saved.GetProperties(node);
        }
        BitmapObject picture;
        picture.SetProperties(node);
        ASSERT_NE(picture.GetExportCacheData(), nullptr);
        picture.EnsureExportCacheData().SetCachePath(folder.Path());
        picture.SetInlineHolder(&holder);
        const auto draw = [&picture] {
            CScreenRC screen(40, 40);
            screen.SetViewTransform(O2DLtScale(1.0 / 1000));
            screen.SetAllowThreadedLoad(true);
            picture.Render(screen);
            screen.Flush();
            return screen.GetPixel(20, 20);
        };
        EXPECT_EQ(draw(), 0xFF0000u) << "the copy, drawn at once";
        ASSERT_EQ(jobs.size(), 1u) << "the picture's own level is loaded behind it";
        EXPECT_EQ(jobs[0].second, picture.GetBitmapResource()->GetSubSamplingIndex());
        EXPECT_FALSE(picture.GetExportCacheData()->GetLoadFromCache()) << "only for the first drawing";
        jobs.clear();
        EXPECT_EQ(draw(), 0xFF0000u) << "until the worker has the level";
        EXPECT_TRUE(jobs.empty());
        // What the worker does.
        ASSERT_TRUE(picture.GetBitmapResource()->SetSubSamplingIndex(0, false, true, false));
        EXPECT_EQ(draw(), 0x00CC00u);
        EXPECT_TRUE(jobs.empty());
        picture.SetInlineHolder(nullptr);
    }
    KendrelDoc::SetSubsamplerFactory(nullptr);
}
