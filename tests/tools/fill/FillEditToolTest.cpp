// The fill and transparency tools on a page view: what a drag, a click, a
// key and a colour from the studio tabs do to the selected object's fill.
#include "FillTestSupport.h"

#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "tools/ContextToolBar.h"
#include "objects/text/ArtTextObject.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/story/CEventRouter.h"
#include "platform/story/CRoot.h"
#include "text/TextStoryFactory.h"
#include "tools/cmd/InstallTools.h"
#include "tools/fill/FillEditLinear.h"
#include "view/CDroppingFill.h"
#include "view/ViewHints.h"

using namespace OrvelGDI;
using vt::test::FillScene;

namespace {

const vt::test::StopList kThreeStops{{0x0000FF, 0}, {0x00FF00, 5000}, {0xFF0000, 10000}};

} // namespace

TEST(FillEditTool, ADragOnTheObjectMakesATwoStopGradientFromItsFillInOneStep)
{
    struct Case {
        const char* name;
        std::unique_ptr<CFill> fill; // the object's fill before the drag
        std::vector<std::pair<uint32_t, int>> stops;
    };
    Case cases[3] = {
        {"solid", std::make_unique<CFillSolid>(CRGBColour(0x0000FF)), {{0x0000FF, 0}, {0xFFFFFF, 10000}}},
        {"white", std::make_unique<CFillSolid>(CRGBColour(0xFFFFFF)), {{0xFFFFFF, 0}, {0x000000, 10000}}},
        {"none", std::make_unique<CFillNone>(), {{0xFFFFFF, 0}, {0x000000, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillScene s(false, c.fill.get());
        ASSERT_NE(s.tool, nullptr);
        EXPECT_EQ(s.Editor(), nullptr) << "a solid fill has no handles";
        const CPoint from(250, 180), to(350, 220);
        s.Drag(from, to);
        const auto* linear = dynamic_cast<const CFillLinear*>(s.Fill());
        ASSERT_NE(linear, nullptr);
        EXPECT_EQ(s.Stops(), c.stops);
        EXPECT_EQ(s.Client(linear->GetControl(0)), from);
        EXPECT_EQ(s.Client(linear->GetControl(1)), to);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        EXPECT_EQ(s.Stack().GetUndo(0), L"Object Fill");
        ASSERT_NE(s.Editor(), nullptr);
        EXPECT_TRUE(s.Editor()->IsKindOf(FillEditLinear::GetThisClass()));
        s.Stack().Undo();
        EXPECT_EQ(s.Fill()->GetRuntimeClass(), c.fill->GetRuntimeClass()) << "undo gives the old fill back";
    }
}

TEST(FillEditTool, TheTransparencyToolMakesALinearTransparencyItsOwnStep)
{
    FillScene s(true);
    s.Drag({250, 180}, {350, 220});
    const CFill* made = s.shape->GetBrushTransparency();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(CTransparencyLinear::GetThisClass()));
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Object Transparency");
    EXPECT_FALSE(s.Fill() && s.Fill()->IsKindOf(CFillLinear::GetThisClass())) << "the fill is not touched";
}

TEST(FillEditTool, AClickSelectsAndTwoSelectedObjectsGoBackToThePointer)
{
    CFillSolid red(CRGBColour(0x0000FF));
    FillScene s(false, &red);
    QuickShape* other = s.AddShape({500, 150}, {600, 250});
    s.Click({550, 200});
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), other) << "a click selects as the pointer does";
    EXPECT_EQ(s.Stack().GetSize(), 0) << "and makes no fill";
    EXPECT_EQ(s.d.view->GetTool(), s.tool);

    // Two objects have no one fill to edit: the tool hands them to the pointer.
    s.d.view->SelectObject(s.shape, false);
    ASSERT_EQ(s.d.view->GetSelection()->GetCount(), 2);
    EXPECT_FALSE(s.tool->CanEditCurrentSelection());
    EXPECT_EQ(s.tool->GetCurrentFill(), nullptr);
    EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), SelectTool::GetThisClass());
}

TEST(FillEditTool, DeleteRemovesTheSelectedMiddleStopNeverTheObject)
{
    FillScene s;
    const CFillLinear fill = vt::test::Across<CFillLinear>(s, kThreeStops);
    s.shape->SetBrushFill(fill);
    s.tool->SyncEditor();
    ASSERT_NE(s.Editor(), nullptr);
    s.Editor()->SetSelectedHandle(0);
    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops().size(), 3u) << "the first stop stays";
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), s.shape) << "the object stays";
    s.Editor()->SetSelectedHandle(1);
    s.d.view->OnKeyDown(FillEdit::kKeyDelete, 1, 0);
    EXPECT_EQ(s.Stops(), (std::vector<std::pair<uint32_t, int>>{{0x0000FF, 0}, {0xFF0000, 10000}}));
    EXPECT_EQ(s.Stack().GetUndo(0), L"Object Fill");
}

TEST(FillEditTool, TheStopCountRebuildsTheContextBarOnlyWhenItChanges)
{
    FillScene s;
    s.shape->SetBrushFill(vt::test::Across<CFillLinear>(s, kThreeStops));
    ContextToolBar& bar = s.d.Tools().GetContextToolBar();
    s.d.doc.OnHint(ViewHint::kObjectsChanged, nullptr);
    const unsigned first = bar.GetLayoutCount();
    s.d.doc.OnHint(ViewHint::kObjectsChanged, nullptr);
    EXPECT_EQ(bar.GetLayoutCount(), first) << "the same count lays nothing out";
    CFillLinear two = vt::test::Across<CFillLinear>(s, kThreeStops);
    two.Delete(1);
    s.shape->SetBrushFill(two);
    s.d.doc.OnHint(ViewHint::kObjectsChanged, nullptr);
    EXPECT_GT(bar.GetLayoutCount(), first);
    EXPECT_NE(bar.Find(FillEditTool::kCmdStartColour), nullptr) << "two stops show start and end colours";
    EXPECT_EQ(bar.Find(FillEditTool::kCmdFillColour), nullptr);
}

TEST(FillEditTool, AnAppliedColourRecoloursTheStartStopOrLeavesTheToolForTheTab)
{
    FillScene s;
    s.shape->SetBrushFill(vt::test::Across<CFillLinear>(s, kThreeStops));
    s.tool->SyncEditor();
    EXPECT_TRUE(s.tool->OnColourApplied(CFillSolid(CRGBColour(0x123456))));
    EXPECT_EQ(s.Stops()[0].first, 0x123456u) << "handle 0 is selected from the start";
    EXPECT_EQ(s.Stack().GetUndo(0), L"Object Fill");
    // A swatch dragged from a tab comes wrapped; dropped on the end handle it recolours that stop.
    const CFillSolid swatch(CRGBColour(0xABCDEF));
    EXPECT_EQ(s.tool->OnColourDragOver(CDroppingFill(&swatch, 0), {380, 200}), FillEdit::kCursorOnHandle);
    EXPECT_TRUE(s.tool->OnColourDropped(CDroppingFill(&swatch, 0), {380, 200}));
    EXPECT_EQ(s.Stops()[2].first, 0xABCDEFu);

    CFillBitmap bitmap;
    s.shape->SetBrushFill(bitmap);
    s.tool->SyncEditor();
    ASSERT_NE(s.Editor(), nullptr);
    EXPECT_TRUE(s.Editor()->IsBitmapEditor());
    EXPECT_FALSE(s.tool->OnColourApplied(CFillSolid(CRGBColour(0x654321))));
    EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), SelectTool::GetThisClass())
        << "the colour goes on to the fill commands under the default tool";
}

TEST(FillEditTool, ArtTextIsRefusedByTheFillToolButNotByTheTransparencyTool)
{
    FillScene fillTool, transTool(true);
    for (FillScene* s : {&fillTool, &transTool}) {
        auto* art = new ArtTextObject();
        art->InitialiseInRect(s->shape->GetBBox(true));
        s->spread->GetTopLayer()->AppendChild(art);
        s->d.view->SelectObject(art, true);
    }
    EXPECT_FALSE(fillTool.tool->CanEditSelection(0));
    EXPECT_TRUE(fillTool.tool->CanEditSelection(2)) << "its line colour is still the object's";
    EXPECT_TRUE(transTool.tool->CanEditSelection(0));
}

TEST(FillEditTool, CursorAndStatusFollowTheEditorAndTheHandleUnderThePointer)
{
    FillScene s;
    EXPECT_TRUE(s.d.view->GetSelection()->GetMode()) << "without selected text the tool edits the object";
    int cursor = 0;
    std::wstring status;
    s.tool->GetCursor(cursor);
    EXPECT_EQ(cursor, BaseFillTransEditTool::kCursorFill);
    s.tool->GetStatusText(status);
    EXPECT_NE(status.find(L"|Drag| to create a linear fill."), std::wstring::npos);

    s.shape->SetBrushFill(vt::test::Across<CFillLinear>(s, kThreeStops));
    s.tool->SyncEditor();
    s.d.view->OnMouseMove(0, {300, 200});
    EXPECT_EQ(s.tool->GetDragMode(), BaseFillTransEditTool::kModeHandle) << "over the middle stop";
    s.tool->GetCursor(cursor);
    EXPECT_EQ(cursor, BaseFillTransEditTool::kCursorOverHandle);
    s.tool->GetStatusText(status);
    EXPECT_NE(status.find(L"|Drag| to move fill handle. Drag colours"), std::wstring::npos);
    s.d.view->OnMouseMove(0, {300, 170});
    EXPECT_EQ(s.tool->GetDragMode(), 0);
    s.tool->GetCursor(cursor);
    EXPECT_EQ(cursor, BaseFillTransEditTool::kCursorFillEdit);
}

namespace {
const vt::test::StopList kBlackToGrey{{0x000000, 0}, {0x808080, 10000}};
} // namespace

TEST(FillEditTool, HandlesShowTheirStopsColourAndATransparencysAsItsInverse)
{
    // A black stop at the start of a fill and of a transparency.
    for (const bool transparency : {false, true}) {
        SCOPED_TRACE(transparency);
        FillScene s(transparency);
        if (transparency)
            s.shape->SetBrushTransparency(vt::test::Across<CTransparencyLinear>(s, kBlackToGrey));
        else
            s.shape->SetBrushFill(vt::test::Across<CFillLinear>(s, kBlackToGrey));
        s.tool->SyncEditor();
        ASSERT_NE(s.Editor(), nullptr);
        OrvelGDI::CAlphaBitmapRC rc(800, 600);
        rc.Clear(0);
        s.d.view->PrepareRenderContext(rc);
        s.tool->DrawFeedbackShapes(rc, false);
        rc.Flush();
        EXPECT_EQ(rc.GetPixel(220, 200) & 0xFFFFFF, transparency ? 0xFFFFFFu : 0x000000u);
        EXPECT_EQ(rc.GetPixel(220, 200) >> 24, 255u);
    }
}

TEST(FillEditTool, FollowsRecomposedTextOnlyWhileCurrent)
{
    FillScene s;
    Story::CRoot root(GetTextStoryFactory(), 72000);
    s.d.doc.SetStoryRoot(&root);
    const size_t before = root.GetEventRouter().GetHandlerCount();
    s.d.view->SetToolByClass(SelectTool::GetThisClass());
    s.d.view->SetToolByClass(FillEditTool::GetThisClass());
    EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), before + 1);
    // A recomposition brings the editor in step with a fill changed behind its back.
    s.shape->SetBrushFill(vt::test::Across<CFillLinear>(s, kBlackToGrey));
    EXPECT_EQ(s.Editor(), nullptr);
    root.GetEventRouter().Fire({Story::CEventRouter::kColumnChanged, nullptr, {}, nullptr});
    EXPECT_NE(s.Editor(), nullptr);
    s.d.view->SetToolByClass(SelectTool::GetThisClass());
    EXPECT_EQ(root.GetEventRouter().GetHandlerCount(), before);
    EXPECT_EQ(s.Editor(), nullptr) << "leaving the tool closes its editor";
    s.d.doc.SetStoryRoot(nullptr);
}

TEST(FillEditTool, TheFillAndTransparencyCommandsFindTheToolsByName)
{
    InstallTools();
    FillScene s;
    s.d.view->SetToolByClass(SelectTool::GetThisClass());
    ASSERT_TRUE(s.d.view->SetToolByClass("TransEditTool"));
    EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), TransEditTool::GetThisClass());
    ASSERT_TRUE(s.d.view->SetToolByClass("FillEditTool"));
    EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), FillEditTool::GetThisClass());
}
