#include "WebSite.h"
#include "commands/objects/PictureFrameLayout.h"
#include "web/visitors/PictureFrameUpdateVisitor.h"

using namespace vt::test;

namespace {

// A picture of 100 x 50 pixels, a unit a pixel, cropped to a 200 x 200
// frame at the origin, as an old record leaves it: marked, with the image
// where it was and the stored fit and alignment.
BitmapObject* OldFrame(Tree* parent, OrvelGDI::BitmapResource* resource, int fit, int alignment)
{
    auto* picture = new BitmapObject(resource);
    parent->AppendChild(picture);
    picture->SetScale(O2DLtScale(1, 1));
    O2DPolyCurve frame;
    frame.AddRect(CRect(0, 0, 200, 200));
    picture->SetClipArea(frame, true);
    PictureFrameLayout::ClearFitFlags(*picture);
    if (fit == 1)
        picture->SetScaleToFitMin(true);
    if (fit == 2)
        picture->SetScaleToFitMax(true);
    if (fit == 3)
        picture->SetStretchToFit(true);
    if (fit == 0)
        picture->SetNoScale(true);
    picture->SetFrameAlignment(alignment);
    picture->SetLegacyFit(true);
    picture->InvalidateBounds();
    return picture;
}

Kernel::CPtr<OrvelGDI::BitmapResource> Wide()
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(100, 50, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

CRect ImageInFrame(const PictureObject& picture)
{
    // The frame's own box is where the image is measured from.
    const CRect frame = PictureFrameLayout::FrameBox(picture);
    const CRect image = PictureFrameLayout::ImageBox(picture);
    return CRect(image.left - frame.left, image.top - frame.top, image.right - frame.left, image.bottom - frame.top);
}

} // namespace

// Fit, fill, stretch and natural size with an alignment each: the image is
// placed in the frame, the mark goes, and fit and alignment are read back
// from the placement.
TEST(PictureFrameUpdateVisitor, PlacesMarkedPicturesInTheirFrames)
{
    const struct {
        int fit; // 0 natural size, 1 fit, 2 fill, 3 stretch
        int alignment;
        CRect image;
        int flag; // read back: 0 none, 1 fit, 2 fill, 3 stretch, 4 natural
        int measured;
    } rows[] = {
        {1, 4, CRect(0, 50, 200, 150), 1, 4},
        {2, 4, CRect(-100, 0, 300, 200), 2, 4},
        {3, 0, CRect(0, 0, 200, 200), 3, 4},
        // As wide as the frame: centred across as much as on the left.
        {1, 6, CRect(0, 100, 200, 200), 1, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "fit " << row.fit << " alignment " << row.alignment);
        WebSite site;
        Kernel::CPtr<OrvelGDI::BitmapResource> resource = Wide();
        BitmapObject* picture = OldFrame(site.home->GetTopLayer(), resource.get(), row.fit, row.alignment);
        const CRect frameOnPage = picture->GetTotalTransform().Applied(PictureFrameLayout::FrameBox(*picture));

        PictureFrameUpdateVisitor visitor;
        EXPECT_EQ(visitor.VisitDocument(&site.doc), WALK_CONTINUE);
        EXPECT_FALSE(picture->HasLegacyFit());
        const CRect image = ImageInFrame(*picture);
        EXPECT_NEAR(image.left, row.image.left, 1);
        EXPECT_NEAR(image.top, row.image.top, 1);
        EXPECT_NEAR(image.right, row.image.right, 1);
        EXPECT_NEAR(image.bottom, row.image.bottom, 1);
        EXPECT_EQ(picture->GetTotalTransform().Applied(PictureFrameLayout::FrameBox(*picture)), frameOnPage)
            << "the frame stays on the page";
        const bool flags[4] = {picture->GetScaleToFitMin(), picture->GetScaleToFitMax(), picture->GetStretchToFit(),
                               picture->GetNoScale()};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(flags[i], i + 1 == row.flag) << "flag " << i + 1;
        EXPECT_EQ(picture->GetFrameAlignment(), row.measured);
    }
}

// Natural size is the picture's own size in document units, here larger
// than the frame: aligned bottom-right it overhangs to the left and top.
TEST(PictureFrameUpdateVisitor, NaturalSizeKeepsThePicturesOwnSize)
{
    WebSite site;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = Wide();
    BitmapObject* picture = OldFrame(site.home->GetTopLayer(), resource.get(), 0, 8);
    const CSize natural = picture->GetNaturalSize();
    ASSERT_GT(natural.cx, 200);
    PictureFrameUpdateVisitor visitor;
    visitor.VisitDocument(&site.doc);
    const CRect image = ImageInFrame(*picture);
    EXPECT_NEAR(image.Width(), natural.cx, 1);
    EXPECT_NEAR(image.Height(), natural.cy, 1);
    EXPECT_NEAR(image.right, 200, 1);
    EXPECT_NEAR(image.bottom, 200, 1);
    EXPECT_TRUE(picture->GetNoScale());
    EXPECT_EQ(picture->GetFrameAlignment(), 8);
}

// Only marked frames with an image move; a second walk changes nothing.
TEST(PictureFrameUpdateVisitor, LeavesOtherPicturesAlone)
{
    WebSite site;
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = Wide();
    BitmapObject* unmarked = OldFrame(site.home->GetTopLayer(), resource.get(), 2, 4);
    unmarked->SetLegacyFit(false);
    BitmapObject* marked = OldFrame(site.about->GetTopLayer(), resource.get(), 2, 4);
    auto* empty = new PictureObject;
    site.home->GetTopLayer()->AppendChild(empty);
    empty->SetLegacyFit(true);

    PictureFrameUpdateVisitor first;
    first.VisitDocument(&site.doc);
    EXPECT_EQ(ImageInFrame(*unmarked), CRect(0, 0, 100, 50));
    EXPECT_TRUE(empty->HasLegacyFit()) << "no image to place";
    const CRect placed = ImageInFrame(*marked);
    EXPECT_EQ(placed, CRect(-100, 0, 300, 200));

    marked->SetFrameAlignment(0);
    PictureFrameUpdateVisitor second;
    second.VisitDocument(&site.doc);
    EXPECT_EQ(ImageInFrame(*marked), placed) << "the mark went with the first walk";
}
