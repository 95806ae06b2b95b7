// The picture tools on a page view. Red eye: a click adds a point area and a drag a
// rectangle, each one step, on the pixels under the pointer; Escape adds
// nothing. The tool hands over after each use.
#include "../ToolTestSupport.h"
#include "../../commands/objects/TestBitmap.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/core/AdjustImageThreadManager.h"
#include "document/tile/TileEngine.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/raster/CRedEyeParams.h"
#include "platform/classlib/CCmdUI.h"
#include "tools/picture/ImageSelectTool.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "objects/decoration/DecorationObject.h"
#include "support/TestData.h"
#include "tools/picture/DecorationTool.h"
#include "tools/picture/RedEyeTool.h"
#include "tools/picture/TransparentColourPickerTool.h"

#include <gtest/gtest.h>

namespace {

struct RedEyeScene {
    RedEyeScene()
    {
        RegisterPictureClasses();
        CFilterParams::RegisterClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        picture = new BitmapObject(resource.get());
        spread->GetTopLayer()->AppendChild(picture);
        picture->RecalcBounds();
        // 40 x 20 pixels of 2,000 units each, its corner near the view's top left.
        picture->Transform(O2DLtScale(2000));
        origin = d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(CPoint(100, 100)));
        picture->Transform(O2DLtTranslate(origin.x, origin.y));
        d.view->SelectObject(picture, true);
        perPixel = picture->GetSpreadBounds().Width() / 40.0;
    }
    CPoint ClientOfPixel(double x, double y)
    {
        const CPoint onSpread(origin.x + int(x * perPixel), origin.y + int(y * perPixel));
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    std::vector<CRedEyeParams::Area> Areas() const
    {
        auto* p = static_cast<const CRedEyeParams*>(FindFilterParams(picture->GetAdjustments(), CFilterParams::kRedEye));
        return p ? p->GetAreas() : std::vector<CRedEyeParams::Area>{};
    }
    vt::test::ToolDoc d{1};
    Kernel::CPtr<OrvelGDI::BitmapResource> resource = vt::test::Bitmap(40, 20);
    Spread* spread = nullptr;
    BitmapObject* picture = nullptr;
    CPoint origin;
    double perPixel = 1;
};

} // namespace

TEST(RedEyeTool, AClickAndADragEachAddOneAreaOnThePixelsUnderThePointer)
{
    RedEyeScene s;
    ASSERT_EQ(s.perPixel, 2000);
    auto* tool = s.d.Use<RedEyeTool>();
    s.d.Drag({s.ClientOfPixel(20.5, 10.5)});
    ASSERT_EQ(s.Areas().size(), 1u);
    EXPECT_TRUE(s.Areas()[0].isPoint);
    // Client pixels are rounded: within a bitmap pixel or two.
    EXPECT_NEAR(s.Areas()[0].rect.left, 20, 2);
    EXPECT_NEAR(s.Areas()[0].rect.top, 10, 2);
    EXPECT_NE(s.d.view->GetTool(), tool) << "one use, then the view's own tool";

    // Dragged up and left, the same rectangle as down and right.
    s.d.Use<RedEyeTool>();
    s.d.Drag({s.ClientOfPixel(30, 15), s.ClientOfPixel(20, 8), s.ClientOfPixel(10, 5)});
    ASSERT_EQ(s.Areas().size(), 2u);
    const CRect r = s.Areas()[1].rect;
    EXPECT_FALSE(s.Areas()[1].isPoint);
    EXPECT_NEAR(r.left, 10, 2);
    EXPECT_NEAR(r.top, 5, 2);
    EXPECT_NEAR(r.right, 30, 2);
    EXPECT_NEAR(r.bottom, 15, 2);

    auto& stack = *s.d.doc.GetUndoStack();
    ASSERT_EQ(stack.GetSize(), 2);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(s.Areas().size(), 1u);
}

TEST(RedEyeTool, EscapeDuringADragAddsNothing)
{
    RedEyeScene s;
    s.d.Use<RedEyeTool>();
    const CPoint from = s.ClientOfPixel(5, 5);
    s.d.view->OnLButtonDown(1, from);
    s.d.view->OnMouseMove(1, s.ClientOfPixel(15, 12));
    s.d.view->GetTool()->CancelEdit();
    s.d.view->OnLButtonUp(0, s.ClientOfPixel(15, 12));
    EXPECT_TRUE(s.Areas().empty());
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 0);
    EXPECT_FALSE(s.d.window.captured);
}

TEST(ImageSelectTool, PictureCommandsStepWithinTheirLimitsAndStartTheRedEyeTool)
{
    RedEyeScene s;
    auto* tool = s.d.Use<ImageSelectTool>();
    auto enabled = [&](uint32_t id) {
        CCmdUI ui(id);
        ui.DoUpdate(tool, false);
        return ui.m_enabled.value_or(false);
    };
    EXPECT_TRUE(enabled(ImageSelectTool::kCmdIncreaseBrightness));
    for (int i = 0; i < 21; ++i)
        tool->DoCommand(ImageSelectTool::kCmdIncreaseBrightness);
    EXPECT_FALSE(enabled(ImageSelectTool::kCmdIncreaseBrightness)) << "at 100";
    EXPECT_TRUE(enabled(ImageSelectTool::kCmdDecreaseBrightness));
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 20) << "the step past the limit is refused";

    // Remove Red Eye: one click, then the picture tool again.
    ASSERT_TRUE(tool->DoCommand(ImageSelectTool::kCmdRemoveRedEye));
    ASSERT_EQ(s.d.view->GetTool()->GetRuntimeClass(), RedEyeTool::GetThisClass());
    s.d.Drag({s.ClientOfPixel(20.5, 10.5)});
    EXPECT_EQ(s.Areas().size(), 1u);
    EXPECT_EQ(s.d.view->GetTool(), tool);
}

TEST(TransparentColourPickerTool, AClickOnThePictureMakesItsColourTransparentInOneStep)
{
    RedEyeScene s;
    auto* pictureTool = s.d.Use<ImageSelectTool>();
    ASSERT_TRUE(pictureTool->DoCommand(ImageSelectTool::kCmdTransparentColour));
    ASSERT_EQ(s.d.view->GetTool()->GetRuntimeClass(), TransparentColourPickerTool::GetThisClass());
    s.d.Drag({s.ClientOfPixel(20, 10)});
    const OrvelGDI::CTransparencyAttributes* attributes = s.picture->GetTransparencyAttributes();
    ASSERT_TRUE(attributes);
    EXPECT_TRUE(attributes->IsTransparencyColourBased());
    EXPECT_EQ(attributes->GetTransparencyColour(), 0u) << "the blank picture is black";
    EXPECT_FALSE(attributes->IsTransparencyIndexBased()) << "not a palette picture";
    EXPECT_EQ(s.d.view->GetTool(), pictureTool);
    ASSERT_TRUE(s.d.doc.GetUndoStack()->Undo());
    EXPECT_FALSE(s.picture->GetTransparencyAttributes() && s.picture->GetTransparencyAttributes()->IsTransparent());

    // Without a single picture selected nothing changes, and the picker still
    // hands over (the picture tool passes an empty selection on in turn).
    s.d.view->ClearSelection(false);
    s.d.Use<TransparentColourPickerTool>();
    s.d.Drag({s.ClientOfPixel(20, 10)});
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 0);
    EXPECT_NE(s.d.view->GetTool()->GetRuntimeClass(), TransparentColourPickerTool::GetThisClass());
}

TEST(DecorationTool, TheChosenPictureBecomesThePendingDecorationEachTime)
{
    RedEyeScene s;
    int asked = 0;
    std::optional<DecorationTool::Choice> answer = DecorationTool::Choice{vt::test::TestDataDir() / "effects/outline.png"};
    DecorationTool::SetPictureChooser([&](KendrelDoc*) {
        ++asked;
        return answer;
    });
    auto* tool = s.d.Use<DecorationTool>();
    EXPECT_EQ(asked, 1);
    auto* first = dynamic_cast<DecorationObject*>(tool->GetPendingObject());
    ASSERT_TRUE(first);

    // A second activation replaces it; a cancelled choice leaves nothing pending.
    s.d.Use<PlacementTool>();
    s.d.Use<DecorationTool>();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(dynamic_cast<DecorationObject*>(tool->GetPendingObject()));
    answer.reset();
    s.d.Use<PlacementTool>();
    s.d.Use<DecorationTool>();
    EXPECT_EQ(tool->GetPendingObject(), nullptr);

    // A file that is not a picture gives nothing either.
    answer = DecorationTool::Choice{vt::test::TestDataDir() / "no-such-picture.png"};
    s.d.Use<PlacementTool>();
    s.d.Use<DecorationTool>();
    EXPECT_EQ(tool->GetPendingObject(), nullptr);
    DecorationTool::SetPictureChooser(nullptr);
}
