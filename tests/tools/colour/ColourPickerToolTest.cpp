// The colour picker on a page view: the colour under the pointer while
// dragging, the chosen colour at the release, arrow keys, and the hand-back
// to the tool that was current before.
#include "../ToolTestSupport.h"

#include "document/tile/TileEngine.h"
#include "platform/graphics/CColour.h"
#include "tools/colour/ColourPickerTool.h"

#include <gtest/gtest.h>

namespace {

// Remembers the colours the document's listeners hear.
struct ColourListener : IHintHandler {
    void OnUpdateHint(int hint, CObject* object) override
    {
        if (auto* colour = dynamic_cast<OrvelGDI::CColour*>(object))
            heard.push_back({hint, uint32_t(colour->GetRGB())});
    }
    std::vector<std::pair<int, uint32_t>> heard;
};

class PreviousTool : public MouseTool {
    VT_DECLARE_DYNCREATE(PreviousTool)
};
VT_IMPLEMENT_DYNCREATE(PreviousTool, MouseTool)

struct PickerScene {
    PickerScene()
    {
        spread = d.doc.GetSpread(0);
        // Red (0xRRGGBB) left, blue right, side by side in the middle of the view.
        const CPoint middle = OnSpread({400, 300});
        d.AddBox(0, CRect(middle.x - 40000, middle.y - 20000, middle.x, middle.y + 20000), 0xFF0000);
        d.AddBox(0, CRect(middle.x, middle.y - 20000, middle.x + 40000, middle.y + 20000), 0x0000FF);
        d.doc.AddHintHandler(&listener);
        previous = d.Use<PreviousTool>();
        picker = d.Use<ColourPickerTool>();
        picker->SetToolToReturnTo(previous);
    }
    ~PickerScene() { d.doc.RemoveHintHandler(&listener); }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    ColourListener listener;
    Tool* previous = nullptr;
    ColourPickerTool* picker = nullptr;
};

constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000; // 0x00BBGGRR

} // namespace

TEST(ColourPickerTool, ADragShowsTheColoursUnderThePointerAndChoosesTheLast)
{
    PickerScene s;
    s.d.Drag({{380, 300}, {390, 300}, {420, 300}});
    ASSERT_FALSE(s.listener.heard.empty());
    EXPECT_EQ(s.listener.heard.front(), std::make_pair(ColourPickerTool::kHintColourUnderPointer, kRed));
    EXPECT_EQ(s.listener.heard.back(), std::make_pair(ColourPickerTool::kHintColourChosen, kBlue));
    EXPECT_EQ(s.d.view->GetTool(), s.previous) << "the previous tool takes over";
    EXPECT_FALSE(s.picker->IsPicking());
}

TEST(ColourPickerTool, AClickPicksAtThePressAndArrowKeysStepThePoint)
{
    PickerScene s;
    s.d.window.dragStart = 514; // released before any drag began
    s.d.view->OnLButtonDown(1, {395, 300});
    ASSERT_GE(s.listener.heard.size(), 2u);
    EXPECT_EQ(s.listener.heard.back(), std::make_pair(ColourPickerTool::kHintColourChosen, kRed));
    EXPECT_EQ(s.d.view->GetTool(), s.previous);

    // During a pick, an arrow key with a repeat count of 10 moves ten pixels
    // right, across into the blue box; without a pick keys do nothing.
    s.d.window.dragStart = vt::test::ScriptedWindow().dragStart;
    s.picker = s.d.Use<ColourPickerTool>();
    s.picker->SetToolToReturnTo(s.previous);
    s.listener.heard.clear();
    s.picker->OnKeyDown(ColourPickerTool::kVkRight, 10, 0);
    EXPECT_TRUE(s.listener.heard.empty());
    s.d.view->OnLButtonDown(1, {395, 300});
    ASSERT_TRUE(s.picker->IsPicking());
    s.picker->OnKeyDown(ColourPickerTool::kVkRight, 10, 0);
    uint32_t colour = 0;
    ASSERT_TRUE(s.picker->GetPickedColour(colour));
    EXPECT_EQ(colour, kBlue);
    s.picker->CancelEdit();
    EXPECT_FALSE(s.picker->IsPicking());
    EXPECT_EQ(s.d.view->GetTool(), s.previous);
}

TEST(ColourPickerTool, StartedOverAToolItReturnsToThatToolAfterThePick)
{
    vt::test::ToolDoc d{1};
    Tool* previous = d.Use<PreviousTool>();
    ColourPickerTool* picker = ColourPickerTool::Start(*d.view);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(d.view->GetTool(), picker);
    EXPECT_EQ(picker->GetToolToReturnTo(), previous);
    EXPECT_EQ(ColourPickerTool::Start(*d.view), picker) << "a second start keeps the first tool to return to";
    EXPECT_EQ(picker->GetToolToReturnTo(), previous);
    d.window.dragStart = 514;
    d.view->OnLButtonDown(1, {395, 300});
    EXPECT_EQ(d.view->GetTool(), previous);
}

TEST(ColourPickerTool, TheMagnifierFollowsAPickAndOffThePageTheScreenIsRead)
{
    PickerScene s;
    s.d.view->OnLButtonDown(1, {380, 300});
    ASSERT_TRUE(s.picker->IsPicking());
    EXPECT_TRUE(s.d.window.magnifierShown);
    EXPECT_EQ(s.d.window.magnifierAt, CPoint(380, 300));
    uint32_t colour = 0;
    // Off the view with an unreadable screen: nothing is picked and the magnifier goes.
    s.picker->PickAt({-20, 300});
    EXPECT_FALSE(s.picker->GetPickedColour(colour));
    EXPECT_FALSE(s.d.window.magnifierShown);
    s.d.window.screenReadable = true;
    s.d.window.screenPixel = 0x123456;
    s.picker->PickAt({-20, 300});
    ASSERT_TRUE(s.picker->GetPickedColour(colour));
    EXPECT_EQ(colour, 0x123456u);
    EXPECT_EQ(s.d.window.screenReadAt, CPoint(-20, 300));
    EXPECT_TRUE(s.d.window.magnifierShown);
    s.picker->CancelEdit();
    EXPECT_FALSE(s.d.window.magnifierShown);
}
