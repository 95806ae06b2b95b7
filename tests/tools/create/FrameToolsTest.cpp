#include "tools/ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "document/Layer.h"
#include "document/core/AppSettingsSource.h"
#include "objects/text/ShapedFrame.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "tools/create/FrameTool.h"
#include "tools/create/QSFrameTool.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/DocumentStoryRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include "tools/ContextToolBar.h"

#include <gtest/gtest.h>

using vt::test::ToolDoc;

namespace {

class HomeTool : public MouseTool {
    VT_DECLARE_DYNCREATE(HomeTool)
};
VT_IMPLEMENT_DYNCREATE(HomeTool, MouseTool)

struct FrameDoc : ToolDoc {
    FrameDoc() : ToolDoc(1)
    {
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, 20));
        Tools().SetDefaultToolClass(HomeTool::GetThisClass());
        spread = doc.GetSpread(0);
        toSpread = view->GetTileEngine()->GetViewToSpreadTransform(spread);
        const CRect page = spread->GetPageRect(0);
        // A client point well inside the page.
        const CPoint centre = view->PaperToClient(view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(
            CPoint(page.left + page.Width() / 3, page.top + page.Height() / 3)));
        press = centre;
    }
    std::vector<DrawObject*> Objects() const
    {
        std::vector<DrawObject*> out;
        for (Tree* t = spread->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            out.push_back(static_cast<DrawObject*>(t));
        return out;
    }
    CPoint SpreadAt(CPoint client) const { return toSpread.Applied(view->ClientToPaper(client)); }
    Spread* spread = nullptr;
    O2DLtGeneral toSpread;
    CPoint press;
};

// As the program starts: documents own their story roots from then on.
struct StoryRootsInstalled {
    StoryRootsInstalled()
    {
        static const bool once = (RegisterTextClasses(), RegisterTextObjectClasses(), true);
        (void)once;
        DocumentStoryRoot::Install();
    }
};

struct RootedFrameDoc : StoryRootsInstalled, FrameDoc {
    ~RootedFrameDoc() { KendrelDoc::SetStoryRootMaker(nullptr); }
};

} // namespace

TEST(FrameTool, AFrameDrawnInANewDocumentKeepsItsStoryInTheDocumentsRootWhoseEventsFire)
{
    RootedFrameDoc d;
    Story::CRoot* root = d.doc.GetStoryRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, d.doc.GetOwnStoryRoot());
    EXPECT_NE(dynamic_cast<DocumentStoryRoot*>(root), nullptr);

    d.Use<FrameTool>();
    d.window.dragStart = IToolWindow::kButtonReleased;
    d.view->OnLButtonDown(1, d.press);
    d.view->OnLButtonUp(0, d.press);
    ASSERT_EQ(d.Objects().size(), 1u);
    auto* frame = dynamic_cast<Frame*>(d.Objects()[0]);
    ASSERT_NE(frame, nullptr);
    Story::CStory* story = frame->GetStory(0);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->GetRoot(), root);
    EXPECT_TRUE(d.doc.IsOwnStory(story));

    std::vector<Story::CStory*> changed;
    const uint64_t id = root->GetEventRouter().Connect([&](const Story::CEventRouter::Args& args) {
        if (args.event == Story::CEventRouter::kColumnChanged)
            changed.push_back(args.story);
    });
    ASSERT_TRUE(story->InsertText(0, L"Welcome to the site"));
    root->FullUpdate();
    root->GetEventRouter().Disconnect(id);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.front(), story);
}

TEST(FrameTool, EmptyingTheDocumentGivesItAFreshRootAndAnOutsideRootStaysInCharge)
{
    RootedFrameDoc d;
    Story::CRoot* first = d.doc.GetStoryRoot();
    ASSERT_NE(first, nullptr);
    d.doc.DeleteContents();
    ASSERT_NE(d.doc.GetStoryRoot(), nullptr);
    EXPECT_EQ(d.doc.GetStoryRoot(), d.doc.GetOwnStoryRoot());

    Story::CRoot outside(GetTextStoryFactory(), 72000);
    d.doc.SetStoryRoot(&outside);
    d.doc.DeleteContents();
    EXPECT_EQ(d.doc.GetStoryRoot(), &outside);
    d.doc.SetStoryRoot(nullptr);
}

TEST(FrameTool, ClickMakesATwoInchFrameInOneUndoableStepAndReturnsToTheDefaultTool)
{
    FrameDoc d;
    d.Use<FrameTool>();
    d.window.dragStart = IToolWindow::kButtonReleased;
    d.view->OnLButtonDown(1, d.press);
    d.view->OnLButtonUp(0, d.press);
    ASSERT_EQ(d.Objects().size(), 1u);
    auto* frame = dynamic_cast<Frame*>(d.Objects()[0]);
    ASSERT_NE(frame, nullptr);
    const CPoint at = d.SpreadAt(d.press);
    EXPECT_EQ(frame->GetSpreadBounds(), CRect(at.x, at.y, at.x + 144000, at.y + 144000));
    EXPECT_FALSE(frame->IsHtml());
    EXPECT_EQ(d.view->GetSelection()->GetSingleObject(), frame);
    EXPECT_EQ(d.view->GetTool()->GetRuntimeClass(), HomeTool::GetThisClass());

    ASSERT_EQ(d.doc.GetUndoStack()->GetSize(), 1);
    EXPECT_EQ(d.doc.GetUndoStack()->GetUndo(0), L"Insert Text Frame");
    d.doc.GetUndoStack()->Undo();
    EXPECT_TRUE(d.Objects().empty());
    d.doc.GetUndoStack()->Redo();
    ASSERT_EQ(d.Objects().size(), 1u);
    EXPECT_EQ(d.Objects()[0], frame);
}

TEST(FrameTool, DragMakesTheRectangleShiftKeepsTheToolAltContinuesTheSelectedStory)
{
    FrameDoc d;
    auto* tool = d.Use<FrameTool>();
    tool->SetHtmlFrame(true);
    const CPoint end(d.press.x + 120, d.press.y + 60);
    d.Drag({d.press, {d.press.x + 50, d.press.y + 20}, end}, kMkShift);
    ASSERT_EQ(d.Objects().size(), 1u);
    auto* first = dynamic_cast<Frame*>(d.Objects()[0]);
    ASSERT_NE(first, nullptr);
    const CRect dragged(d.SpreadAt(d.press), d.SpreadAt(end));
    EXPECT_EQ(first->GetPathBBox(true).Size(), dragged.Size());
    EXPECT_EQ(first->GetSpreadBounds().CenterPoint(), dragged.CenterPoint());
    EXPECT_TRUE(first->IsHtml());
    EXPECT_EQ(d.view->GetTool(), tool) << "Shift places more frames";

    tool->SetHtmlFrame(false);
    d.window.keys.insert(kVkAlt);
    d.Drag({{d.press.x, d.press.y + 100}, {d.press.x + 80, d.press.y + 180}});
    ASSERT_EQ(d.Objects().size(), 2u);
    auto* second = dynamic_cast<Frame*>(d.Objects()[1]);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->GetFrameLayout(), nullptr);
    EXPECT_EQ(second->GetFrameLayout(), first->GetFrameLayout()) << "Alt continued the selected frame's story";
    EXPECT_EQ(first->GetNextFrame(), second);
    d.doc.GetUndoStack()->Undo();
    EXPECT_EQ(d.Objects().size(), 1u);
    EXPECT_EQ(first->GetNextFrame(), nullptr) << "undo takes the new frame out of the flow";
    d.doc.GetUndoStack()->Redo();
    EXPECT_EQ(first->GetNextFrame(), second);
}

TEST(QSFrameTool, ShapeCommandsPickTheShapeAndShiftDragsASquare)
{
    struct Case {
        uint32_t command;
        int type;
    };
    for (const Case& c : {Case{41406, 9}, Case{41409, 13}, Case{41417, 24}, Case{41413, 0}, Case{40000, 0}})
        EXPECT_EQ(QSFrameTool::ShapeTypeOfCommand(c.command), c.type) << c.command;

    FrameDoc d;
    d.view->SetToolByClass(QSFrameTool::GetThisClass(), true, false);
    auto* tool = static_cast<QSFrameTool*>(d.view->GetTool());
    tool->SetShapeCommand(41409);
    d.Use<QSFrameTool>();
    d.window.keys.insert(kVkShift);
    const CPoint end(d.press.x + 150, d.press.y + 60);
    d.Drag({d.press, end});
    ASSERT_EQ(d.Objects().size(), 1u);
    auto* frame = dynamic_cast<ShapedFrame*>(d.Objects()[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetShapeType(), 13);
    const CRect box = frame->GetSpreadBounds();
    EXPECT_NEAR(box.Width(), box.Height(), 2) << "square while Shift was held";
    EXPECT_EQ(d.view->GetTool()->GetRuntimeClass(), HomeTool::GetThisClass());
    d.doc.GetUndoStack()->Undo();
    EXPECT_TRUE(d.Objects().empty());
}

TEST(FrameTool, AHandedOverFrameIsContinuedAtItsSizeInTheSameUndoStep)
{
    FrameDoc d;
    auto* tool = d.Use<FrameTool>();
    d.window.dragStart = IToolWindow::kButtonReleased;
    d.Drag({d.press, {d.press.x + 90, d.press.y + 45}}, kMkShift);
    ASSERT_EQ(d.Objects().size(), 1u);
    auto* first = dynamic_cast<Frame*>(d.Objects()[0]);
    ASSERT_NE(first, nullptr);
    const CRect firstBox = first->GetSpreadBounds();
    std::wstring status;
    ASSERT_TRUE(tool->GetStatusText(status));
    EXPECT_NE(status.find(L"|Alt| link to last frame"), std::wstring::npos) << "one creative frame selected";

    const CPoint click(d.press.x, d.press.y + 150);
    tool->PressWithLink(first, 1, click);
    d.view->OnLButtonUp(0, click);
    ASSERT_EQ(d.Objects().size(), 2u);
    auto* next = dynamic_cast<Frame*>(d.Objects()[1]);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(first->GetNextFrame(), next);
    EXPECT_EQ(next->GetSpreadBounds().Size(), firstBox.Size()) << "a click takes the continued frame's size";
    EXPECT_EQ(d.doc.GetUndoStack()->GetSize(), 2);
    d.doc.GetUndoStack()->Undo();
    EXPECT_EQ(first->GetNextFrame(), nullptr);
    EXPECT_EQ(d.Objects().size(), 1u);
}

TEST(FrameTool, TheDraggedCornerSnapsToAGuideWhenSnappingIsOn)
{
    FrameDoc d;
    OCAttributesMgr settings;
    SetAppSettingsSource(&settings);
    settings.Set(L"Dynamic Guides", false);
    const int32_t guide = d.SpreadAt({d.press.x + 100, d.press.y}).x;
    d.spread->GetTopLayer()->AddGuide(true, guide);
    for (bool snapping : {true, false}) {
        settings.Set(L"Snapping", snapping);
        d.Use<FrameTool>();
        const CPoint end(d.press.x + 102, d.press.y + 60); // two pixels past the guide
        d.Drag({d.press, end});
        auto* frame = dynamic_cast<Frame*>(d.Objects().back());
        ASSERT_NE(frame, nullptr);
        const CRect box = frame->GetSpreadBounds();
        const CRect path = frame->GetPathBBox(true);
        const int32_t right = box.CenterPoint().x + path.Width() / 2;
        EXPECT_NEAR(right, snapping ? guide : d.SpreadAt(end).x, 1) << (snapping ? "snapped" : "left alone");
    }
    SetAppSettingsSource(nullptr);
}

TEST(FrameTool, TheFrameToolsOfferToCancelThePlacement)
{
    FrameDoc d;
    for (Tool* tool : std::initializer_list<Tool*>{d.Use<FrameTool>(), d.Use<QSFrameTool>()}) {
        ContextToolBar& bar = d.Tools().GetContextToolBar();
        d.Tools().BuildContextBar(tool);
        ASSERT_EQ(bar.GetControls().size(), 1u);
        EXPECT_EQ(bar.GetControls()[0].id, FrameTool::kCmdCancelPlacement);
    }
}
