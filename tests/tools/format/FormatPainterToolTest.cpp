// The format painter on a page view: a click paints once and hands over,
// Ctrl keeps painting, the source is never painted, Escape ends it.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tools/format/FormatPainterTool.h"
#include "tools/format/FormatSource.h"

#include <gtest/gtest.h>

namespace {

const OrvelGDI::CFillSolid kGreen(OrvelGDI::CRGBColour(0x00FF00));

struct PaintScene {
    PaintScene()
    {
        RegisterShapeClasses();
        FormatSource::Instance().Clear();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        source = Add({100, 100});
        source->SetBrushFill(kGreen);
        first = Add({300, 100});
        second = Add({500, 100});
        d.view->SelectObject(source, true);
        painter = d.Use<FormatPainterTool>();
    }
    ~PaintScene() { FormatSource::Instance().Clear(); }
    QuickShape* Add(CPoint client)
    {
        auto* shape = new QuickShape();
        shape->InitialiseInRect(CRect(OnSpread(client), OnSpread(client + CPoint(80, 80))));
        spread->GetTopLayer()->AppendChild(shape);
        return shape;
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    void Click(CPoint client, uint32_t flags = 0)
    {
        d.window.dragStart = 514;
        d.view->OnMouseMove(flags, client);
        d.view->OnLButtonDown(flags | 1, client);
        d.view->OnLButtonUp(flags, client);
    }
    static bool Green(const DrawObject* o) { return o->GetBrushFill() && *o->GetBrushFill() == kGreen; }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape *source = nullptr, *first = nullptr, *second = nullptr;
    FormatPainterTool* painter = nullptr;
};

} // namespace

TEST(FormatPainterTool, AClickPaintsOnceAndHandsOver)
{
    PaintScene s;
    ASSERT_TRUE(FormatPainterTool::HasPendingFormat());
    s.Click({140, 140});
    EXPECT_EQ(s.d.view->GetTool(), s.painter) << "clicking the source paints nothing";
    EXPECT_TRUE(FormatPainterTool::HasPendingFormat());

    s.Click({340, 140});
    EXPECT_TRUE(PaintScene::Green(s.first));
    EXPECT_FALSE(FormatPainterTool::HasPendingFormat());
    EXPECT_NE(s.d.view->GetTool(), s.painter);
    s.Click({540, 140});
    EXPECT_FALSE(PaintScene::Green(s.second));

    ASSERT_TRUE(s.d.doc.GetUndoStack()->Undo());
    EXPECT_FALSE(PaintScene::Green(s.first));
}

TEST(FormatPainterTool, CtrlKeepsPaintingUntilEscape)
{
    PaintScene s;
    s.Click({340, 140}, kMkControl);
    s.Click({540, 140}, kMkControl);
    EXPECT_TRUE(PaintScene::Green(s.first));
    EXPECT_TRUE(PaintScene::Green(s.second));
    EXPECT_EQ(s.d.view->GetTool(), s.painter);
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 2);

    s.painter->CancelEdit();
    EXPECT_FALSE(FormatPainterTool::HasPendingFormat());
    EXPECT_NE(s.d.view->GetTool(), s.painter);
}
