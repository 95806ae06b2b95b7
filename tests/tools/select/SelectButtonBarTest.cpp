#include "tools/select/SelectButtonBar.h"

#include <gtest/gtest.h>

namespace {

SelectButtonBar Bar(int enabled, bool popupFirst = false)
{
    SelectButtonBar bar;
    for (uint32_t id : {40049u, 41132u, 40731u, 41744u})
        bar.Add(id);
    for (int i = 0; i < enabled; ++i)
        bar.Buttons()[i].enabled = true;
    bar.Buttons()[0].hasPopup = popupFirst;
    return bar;
}

TEST(SelectButtonBar, SitsUnderItsAnchorWithinTheBounds)
{
    const SelectButtonBar bar = Bar(2); // 2 x 18 + 4 = 40 wide
    EXPECT_EQ(bar.Place({500, 300}, CRect(0, 0, 1000, 1000), 6), CRect(480, 306, 520, 328));
    EXPECT_EQ(bar.Place({10, 300}, CRect(0, 0, 1000, 1000), 6).left, 0) << "pushed right to the bounds";
    // Wider than the bounds: it ends at their right edge and reaches past the left.
    const CRect narrow(490, 0, 510, 1000);
    EXPECT_EQ(bar.Place({500, 300}, narrow, 6).right, 510);
    EXPECT_LT(bar.Place({500, 300}, narrow, 6).left, 490);
    EXPECT_FALSE(Bar(0).AnyEnabled());
}

TEST(SelectButtonBar, ButtonsAndArrowsAreLaidOutAndHit)
{
    SelectButtonBar bar = Bar(3, true);
    const CRect r = bar.Place({500, 300}, CRect(0, 0, 1000, 1000), 6);
    EXPECT_EQ(r.Width(), 3 * 18 + 8 + 4);
    bar.Layout(r);
    const auto& b = bar.Buttons();
    EXPECT_EQ(b[0].rect, CRect(r.left + 2, r.top + 2, r.left + 2 + 26, r.top + 20));
    EXPECT_EQ(b[0].arrowRect.left, r.left + 2 + 17);
    EXPECT_EQ(b[1].rect.left, b[0].rect.right);
    EXPECT_TRUE(b[3].rect.IsRectEmpty()) << "a disabled button is not shown";
    EXPECT_EQ(bar.HitTest(b[1].rect.CenterPoint(), false), 41132);
    EXPECT_TRUE(b[1].hot);
    EXPECT_EQ(bar.HitTest(b[0].arrowRect.CenterPoint(), true), 40049 | SelectButtonBar::kArrowBit);
    EXPECT_TRUE(b[0].arrowPressed);
    EXPECT_FALSE(b[1].hot) << "only one button is hot";
    EXPECT_EQ(bar.HitTest({0, 0}, false), -1);
    EXPECT_FALSE(bar.GetArea().IsRectEmpty());
    bar.Hide();
    EXPECT_TRUE(bar.GetArea().IsRectEmpty());
}

TEST(SelectButtonBar, CommandsReachTheFrameTheirOwnWay)
{
    struct Case {
        uint32_t in, out;
        SelectButtonBar::Route route;
    };
    for (const Case c : {Case{40049, 40049, SelectButtonBar::Route::kSend}, Case{40729, 33030, SelectButtonBar::Route::kSend},
                         Case{41132, 41132, SelectButtonBar::Route::kPost}}) {
        SelectButtonBar::Route route{};
        EXPECT_EQ(SelectButtonBar::RouteCommand(c.in, route), c.out);
        EXPECT_EQ(route, c.route);
    }
}

} // namespace
