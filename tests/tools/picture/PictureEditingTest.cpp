// The picture tool's arithmetic and its adjustments as undoable steps on a
// real document.
#include "../../commands/SameSaved.h"
#include "../../commands/objects/TestBitmap.h"

#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "commands/objects/ReplaceImageFilterCmd.h"
#include "document/core/AdjustImageThreadManager.h"
#include "tools/picture/ImageAdjustments.h"
#include "tools/picture/ImageFrameGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using vt::test::CmdDoc;

TEST(ImageFrameGeometry, PanNeverUncoversTheFrameNorLetsASmallImageOut)
{
    const CRect frame(0, 0, 100, 100);
    struct Case {
        CRect image;
        CPoint offset, expected;
    } cases[] = {
        // Larger image: the frame stays covered on each side.
        {{-50, -50, 150, 150}, {30, -20}, {30, -20}},
        {{-50, -50, 150, 150}, {80, 0}, {50, 0}},
        {{-50, -50, 150, 150}, {0, -90}, {0, -50}},
        // Smaller image: it stays inside.
        {{10, 10, 60, 60}, {-30, 20}, {-10, 20}},
        {{10, 10, 60, 60}, {70, 45}, {40, 40}},
        // As wide as the frame counts as covering it: it cannot move.
        {{0, 0, 100, 40}, {5, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const CPoint got = ImageFrameGeometry::ClampImageOffset(frame, c.image, c.offset);
        EXPECT_EQ(got.x, c.expected.x) << c.image.left << " by " << c.offset.x;
        EXPECT_EQ(got.y, c.expected.y) << c.image.top << " by " << c.offset.y;
    }
    EXPECT_NEAR(ImageFrameGeometry::ZoomFactor(-50), std::sqrt(2.0), 1e-9);
    EXPECT_DOUBLE_EQ(ImageFrameGeometry::ZoomFactor(100), 0.5);
    EXPECT_DOUBLE_EQ(ImageFrameGeometry::ZoomFactor(0), 1.0);
}

namespace {

struct PictureScene {
    PictureScene()
    {
        RegisterPictureClasses();
        CFilterParams::RegisterClasses();
        picture = new BitmapObject(resource.get());
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        picture->RecalcBounds();
        picture->Transform(O2DLtTranslate(72000, 36000));
    }
    Selection Sel() { return d.Select({picture}); }
    CmdDoc d{1};
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = vt::test::Bitmap(40, 20);
    BitmapObject* picture = nullptr;
};

} // namespace

TEST(ImageAdjustments, BrightnessStepsClampAndEachIsOneUndoStep)
{
    PictureScene s;
    Selection sel = s.Sel();
    EXPECT_TRUE(ImageAdjustments::CanStep(*s.picture, 5, 0));
    const std::string before = s.d.Saved();

    // From 98 a step of 5 stops at 100, and no further step is offered.
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReplaceImageFilterCmd(std::make_unique<CBrightnessContrastParams>(98, -98))),
                    sel, true);
    ASSERT_TRUE(ImageAdjustments::StepBrightnessContrast(sel, 5, -5));
    EXPECT_EQ(ImageAdjustments::GetBrightness(*s.picture), 100);
    EXPECT_EQ(ImageAdjustments::GetContrast(*s.picture), -100);
    EXPECT_FALSE(ImageAdjustments::CanStep(*s.picture, 5, 0));
    EXPECT_FALSE(ImageAdjustments::CanStep(*s.picture, 0, -5));
    EXPECT_TRUE(ImageAdjustments::CanStep(*s.picture, -5, 5));

    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(ImageAdjustments::GetBrightness(*s.picture), 98);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(ImageAdjustments::GetBrightness(*s.picture), 100);

    // Nothing selected, or something else than a bitmap: no command.
    Selection none(&s.d.doc);
    EXPECT_FALSE(ImageAdjustments::StepBrightnessContrast(none, 5, 0));
}

TEST(ImageAdjustments, CombinedFiltersKeepTheExistingOnesFirst)
{
    const CBrightnessContrastParams bc(10, 0);
    CLevelsParams levels;
    auto alone = ImageAdjustments::CombineFilters(nullptr, levels);
    EXPECT_EQ(alone->GetType(), CFilterParams::kLevels);

    auto pair = ImageAdjustments::CombineFilters(&bc, levels);
    auto* chain = dynamic_cast<CCompositeFilterParams*>(pair.get());
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->GetCount(), 2);
    EXPECT_EQ(chain->GetAt(0)->GetType(), CFilterParams::kBrightnessContrast);
    EXPECT_EQ(chain->GetAt(1)->GetType(), CFilterParams::kLevels);

    auto three = ImageAdjustments::CombineFilters(chain, bc);
    auto* longer = dynamic_cast<CCompositeFilterParams*>(three.get());
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->GetCount(), 3);
    EXPECT_EQ(chain->GetCount(), 2) << "the existing composite is copied, not changed";
}

TEST(ImageAdjustments, RedEyeAreasLandOnTheMarkedPixelsAndGrowOneStepAtATime)
{
    PictureScene s;
    // The picture: 40 x 20 pixels, its object size at the top-left (72000, 36000).
    const CSize size = s.picture->GetObjectSize();
    ASSERT_GT(size.cx, 0);
    const double perPixel = double(size.cx) / 40;

    // A drag over pixels (10, 5) to (20, 15), given up and left.
    CRect pixels;
    const CRect spread(72000 + int(20 * perPixel), 36000 + int(15 * perPixel), 72000 + int(10 * perPixel),
                       36000 + int(5 * perPixel));
    ASSERT_TRUE(ImageAdjustments::SpreadRectToPixels(*s.picture, spread.Normalized(), pixels));
    EXPECT_EQ(pixels, CRect(10, 5, 20, 15));

    // Rotated by a half turn about its centre, the same pixels sit mirrored on the page.
    CRect box = s.picture->GetSpreadBounds();
    const CPoint centre((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    s.picture->Transform(O2DLtTranslate(-centre.x, -centre.y) * O2DLtRotate(M_PI) * O2DLtTranslate(centre.x, centre.y));
    const CRect mirrored(box.right - int(20 * perPixel), box.bottom - int(15 * perPixel), box.right - int(10 * perPixel),
                         box.bottom - int(5 * perPixel));
    ASSERT_TRUE(ImageAdjustments::SpreadRectToPixels(*s.picture, mirrored, pixels));
    EXPECT_NEAR(pixels.left, 10, 1);
    EXPECT_NEAR(pixels.top, 5, 1);
    EXPECT_NEAR(pixels.right, 20, 1);
    EXPECT_NEAR(pixels.bottom, 15, 1);

    // A click is a point area; a second use adds to the same list.
    Selection sel = s.Sel();
    const std::string before = s.d.Saved();
    ASSERT_TRUE(ImageAdjustments::AddRedEyeArea(sel, CRect(3, 4, 3, 4)));
    ASSERT_TRUE(ImageAdjustments::AddRedEyeArea(sel, CRect(10, 5, 20, 15)));
    auto areasOf = [&] {
        auto* p = static_cast<const CRedEyeParams*>(FindFilterParams(s.picture->GetAdjustments(), CFilterParams::kRedEye));
        return p ? p->GetAreas() : std::vector<CRedEyeParams::Area>{};
    };
    const std::vector<CRedEyeParams::Area> both = {{true, CRect(3, 4, 3, 4)}, {false, CRect(10, 5, 20, 15)}};
    EXPECT_EQ(areasOf(), both);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(areasOf().size(), 1u);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
    ASSERT_TRUE(s.d.Stack().Redo());
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(areasOf(), both);
}
