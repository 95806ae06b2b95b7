// The placement tools on a page view driven by synthetic mouse events: a
// click places at the natural size, a drag into the rectangle, queued
// objects one per click or all at once, Shift keeps a copy pending.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "../../commands/objects/TestBitmap.h"
#include "objects/PictureObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/hotspot/HotSpotTool.h"
#include "tools/picture/ImageTool.h"
#include "tools/shapes/QShapeTool.h"

#include <gtest/gtest.h>

namespace {

// Records the commands that reach the view's targets.
class CommandLog : public BaseCmdTarget {
    VT_DECLARE_MESSAGE_MAP()
public:
    void OnHyperlink() { ++hyperlinks; }
    int hyperlinks = 0;
};
VT_BEGIN_MESSAGE_MAP(CommandLog, BaseCmdTarget)
    VT_ON_COMMAND(HotSpotTool::kCmdHyperlink, OnHyperlink)
VT_END_MESSAGE_MAP()

struct PlaceScene {
    PlaceScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        auto log = std::make_unique<CommandLog>();
        commands = log.get();
        d.view->AddCommandTarget(std::move(log));
    }
    CPoint Client(CPoint onSpread)
    {
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    std::vector<DrawObject*> Objects()
    {
        std::vector<DrawObject*> all;
        for (Tree* c = spread->GetTopLayer()->GetFirstChild(); c; c = c->GetNextSibling())
            all.push_back(DrawObject::AsDrawObject(c));
        return all;
    }
    KendrelCmdStack& Stack() { return *static_cast<KendrelCmdStack*>(d.doc.GetUndoStack()); }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    CommandLog* commands = nullptr;
};

} // namespace

TEST(PlacementTool, AClickPlacesAtTheNaturalSizeAndADragIntoTheRectangle)
{
    PlaceScene s;
    const CPoint click = s.Client(s.spread->GetPagesRect().TopLeft() + CPoint(100000, 100000));
    const CPoint at = s.OnSpread(click);
    s.d.Tools().FindOrMake(QShapeTool::GetThisClass());
    static_cast<QShapeTool*>(s.d.Tools().FindTool(QShapeTool::GetThisClass()))->SetShapeCommand(41434);
    s.d.Use<QShapeTool>();
    s.d.Drag({click});
    ASSERT_EQ(s.Objects().size(), 1u);
    auto* star = dynamic_cast<QuickShape*>(s.Objects()[0]);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->GetShapeType(), 2);
    EXPECT_EQ(star->GetTotalTransform().Applied(CPoint(0, 0)), at);
    EXPECT_EQ(star->GetObjectSize(), star->GetNaturalSize());
    EXPECT_FALSE(star->GetHtmlId().empty());
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), star) << "the placed object is selected";
    EXPECT_NE(s.d.view->GetTool()->GetRuntimeClass(), QShapeTool::GetThisClass()) << "back to the default tool";

    // A drag gives the rectangle.
    s.d.Use<QShapeTool>();
    s.d.Drag({click, click + CPoint(30, 10), click + CPoint(60, 40)});
    ASSERT_EQ(s.Objects().size(), 2u);
    const CPoint far = s.OnSpread(click + CPoint(60, 40));
    EXPECT_EQ(s.Objects()[1]->GetObjectSize(), CSize(far.x - at.x, far.y - at.y));

    ASSERT_EQ(s.Stack().GetSize(), 2);
    ASSERT_TRUE(s.Stack().Undo());
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_TRUE(s.Objects().empty());
}

TEST(PlacementTool, QueuedObjectsPlaceOneByOneOrAllAtOnceWithCtrl)
{
    PlaceScene s;
    auto* tool = s.d.Use<PlacementTool>();
    for (int i = 0; i < 3; ++i)
        tool->AddPendingObject(std::make_unique<HotSpot>());
    tool->SetCommandName(L"Insert Hotspots");
    const CPoint click = s.Client(s.spread->GetPagesRect().TopLeft() + CPoint(50000, 50000));
    s.d.Drag({click, click + CPoint(40, 40)});
    EXPECT_EQ(s.Objects().size(), 1u);
    EXPECT_EQ(s.d.view->GetTool(), tool) << "more objects wait";
    EXPECT_EQ(tool->GetQueueLength(), 1u);

    s.d.Drag({click, click + CPoint(40, 40)}, kMkControl);
    EXPECT_EQ(s.Objects().size(), 3u);
    EXPECT_EQ(s.Stack().GetSize(), 3) << "each placement its own step";
    EXPECT_EQ(s.Stack().GetUndo(0), L"Insert Hotspots");
    EXPECT_NE(s.d.view->GetTool(), tool);
}

TEST(PlacementTool, ShiftKeepsAnUnscaledCopyPending)
{
    PlaceScene s;
    auto* tool = s.d.Use<ImageTool>();
    const CPoint click = s.Client(s.spread->GetPagesRect().TopLeft() + CPoint(50000, 50000));
    s.d.Drag({click, click + CPoint(80, 50)}, kMkShift);
    ASSERT_EQ(s.Objects().size(), 1u);
    EXPECT_TRUE(s.Objects()[0]->IsFrameObject());
    EXPECT_EQ(s.d.view->GetTool(), tool);
    ASSERT_TRUE(tool->GetPendingObject());
    EXPECT_EQ(tool->GetPendingObject()->GetScale().GetScaleX(), 1.0);

    s.d.Drag({click + CPoint(100, 0)});
    EXPECT_EQ(s.Objects().size(), 2u);
    EXPECT_NE(s.d.view->GetTool(), tool);
}

TEST(PlacementTool, APlacedHotspotAsksForItsLinkAtOnce)
{
    PlaceScene s;
    s.d.Use<HotSpotTool>();
    const CPoint click = s.Client(s.spread->GetPagesRect().TopLeft() + CPoint(50000, 50000));
    s.d.Drag({click, click + CPoint(40, 30)});
    ASSERT_EQ(s.Objects().size(), 1u);
    EXPECT_TRUE(dynamic_cast<HotSpot*>(s.Objects()[0]));
    EXPECT_EQ(s.commands->hyperlinks, 1);

    // Deactivating drops what was never placed.
    auto* tool = s.d.Use<HotSpotTool>();
    ASSERT_TRUE(tool->GetPendingObject());
    s.d.Use<PlacementTool>();
    EXPECT_EQ(tool->GetPendingObject(), nullptr);
}

TEST(PlacementTool, NothingGoesOntoALockedLayer)
{
    PlaceScene s;
    auto* tool = s.d.Use<HotSpotTool>();
    ASSERT_EQ(s.d.view->GetCurrentLayer(s.spread), s.spread->GetTopLayer());
    s.spread->GetTopLayer()->GetInfo()->SetLocked(true);
    const CPoint click = s.Client(s.spread->GetPagesRect().TopLeft() + CPoint(50000, 50000));
    s.d.Drag({click, click + CPoint(40, 30)});
    EXPECT_TRUE(s.Objects().empty());
    EXPECT_EQ(s.d.view->GetTool(), tool);
    EXPECT_TRUE(tool->GetPendingObject()) << "still waiting for a place";
}

TEST(PlacementTool, ShiftSquaresAShapeAndAPictureKeepsItsProportions)
{
    PlaceScene s;
    const CPoint click = s.Client(s.spread->GetPagesRect().TopLeft() + CPoint(50000, 50000));
    s.d.Use<QShapeTool>();
    s.d.window.keys.insert(kVkShift);
    s.d.Drag({click, click + CPoint(90, 20), click + CPoint(120, 40)}, kMkShift);
    s.d.window.keys.clear();
    ASSERT_EQ(s.Objects().size(), 1u);
    const CSize square = s.Objects()[0]->GetObjectSize();
    EXPECT_NEAR(square.cx, square.cy, 2);

    // A 40 x 20 picture dragged out freely stays twice as wide as high.
    RegisterPictureClasses();
    auto* tool = s.d.Use<PlacementTool>();
    tool->SetPendingObject(std::make_unique<BitmapObject>(vt::test::Bitmap(40, 20).get()));
    s.d.Drag({click + CPoint(0, 200), click + CPoint(60, 300), click + CPoint(100, 400)});
    ASSERT_EQ(s.Objects().size(), 2u);
    const CRect box = s.Objects()[1]->GetSpreadBounds();
    EXPECT_NEAR(double(box.Width()) / box.Height(), 2.0, 0.05);
}
