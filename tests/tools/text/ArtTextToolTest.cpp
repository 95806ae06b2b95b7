// The artistic text tool on a page view: text placed by a click or a drag,
// and text put onto an outline under the pointer.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "tools/ContextToolBar.h"
#include "tools/text/ArtTextTool.h"
#include "tools/text/PathTextDrawTool.h"

#include <gtest/gtest.h>

namespace {

struct ArtScene {
    ArtScene()
    {
        RegisterShapeClasses();
        RegisterTextObjectClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        // A rectangle whose left outline runs down client x = 200.
        const CPoint a = OnSpread({200, 200}), b = OnSpread({400, 400});
        shape = new QuickShape();
        shape->InitialiseInRect(CRect(a, b));
        spread->GetTopLayer()->AppendChild(shape);
        tool = d.Use<ArtTextTool>();
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    template <class T>
    T* Last()
    {
        Tree* last = spread->GetTopLayer()->GetFirstChild();
        while (last && last->GetNextSibling())
            last = last->GetNextSibling();
        return dynamic_cast<T*>(DrawObject::AsDrawObject(last));
    }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape* shape = nullptr;
    ArtTextTool* tool = nullptr;
};

} // namespace

TEST(ArtTextTool, TheHoverFindsOutlinesWithinTwoPixels)
{
    ArtScene s;
    struct Case {
        CPoint at;
        int mode;
    } cases[] = {{{201, 300}, ArtTextTool::kModeOverPath}, {{199, 280}, ArtTextTool::kModeOverPath},
                 {{205, 300}, 0}, {{300, 300}, 0}, {{100, 100}, 0}};
    for (const Case& c : cases) {
        s.d.view->OnMouseMove(0, c.at);
        EXPECT_EQ(s.tool->GetDragMode(), c.mode) << c.at.x << "," << c.at.y;
    }
}

TEST(ArtTextTool, AClickOrADragPlacesArtisticText)
{
    ArtScene s;
    s.d.window.dragStart = 514;
    s.d.view->OnMouseMove(0, {100, 100});
    s.d.view->OnLButtonDown(1, {100, 100});
    s.d.view->OnLButtonUp(0, {100, 100});
    auto* text = s.Last<ArtTextObject>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetTransform().Applied(CPoint(0, 0)), s.OnSpread({100, 100}));
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), text);

    s.d.window.dragStart = vt::test::ScriptedWindow().dragStart;
    s.d.Use<ArtTextTool>();
    s.d.Drag({{500, 100}, {560, 130}, {600, 160}});
    auto* dragged = s.Last<ArtTextObject>();
    ASSERT_TRUE(dragged);
    EXPECT_NE(dragged, text);
    EXPECT_EQ(s.d.doc.GetUndoStack()->GetSize(), 2);
}

TEST(ArtTextTool, TextOnAnOutlineReplacesItUnlessCtrlIsHeld)
{
    ArtScene s;
    s.d.window.dragStart = 514;
    s.d.window.keys.insert(kVkControl);
    s.d.view->OnMouseMove(0, {200, 300});
    s.d.view->OnLButtonDown(1 | kMkControl, {200, 300});
    s.d.view->OnLButtonUp(kMkControl, {200, 300});
    s.d.window.keys.clear();
    ASSERT_TRUE(s.Last<PathTextObject>());
    EXPECT_EQ(s.shape->GetParent(), s.spread->GetTopLayer()) << "Ctrl keeps the outline";

    s.d.Use<ArtTextTool>();
    s.d.view->OnMouseMove(0, {200, 320});
    s.d.view->OnLButtonDown(1, {200, 320});
    s.d.view->OnLButtonUp(0, {200, 320});
    EXPECT_EQ(s.shape->GetParent(), nullptr) << "the outline is replaced";
    ASSERT_TRUE(s.d.doc.GetUndoStack()->Undo());
    EXPECT_EQ(s.shape->GetParent(), s.spread->GetTopLayer());
}

TEST(ArtTextTool, ThePathTextToolsOfferTheTextControlsOfTheArtisticTextTool)
{
    ArtScene s;
    auto ids = [&](Tool* tool) {
        ContextToolBar& bar = s.d.Tools().GetContextToolBar();
        s.d.Tools().BuildContextBar(tool);
        std::vector<uint32_t> out;
        for (const auto& c : bar.GetControls())
            out.push_back(c.id);
        return out;
    };
    const std::vector<uint32_t> art = ids(s.tool);
    ASSERT_FALSE(art.empty());
    EXPECT_EQ(art.front(), 41310u) << "the text style first";
    EXPECT_EQ(ids(s.d.Use<PathTextLineTool>()), art);
    EXPECT_EQ(ids(s.d.Use<PathTextFreehandTool>()), art);
}
