#include "tools/select/PageResizeDrag.h"

#include <gtest/gtest.h>

namespace {

// A 10 x 8 inch page with half-inch margins.
constexpr CSize kPage{720000, 576000};
constexpr CRect kMargin{36000, 36000, 684000, 540000};

struct Drag {
    PageResizeDrag drag;
    Drag(int handle, CPoint press, const PageResizeDrag::Limits& limits = PageResizeDrag::kPageViewLimits)
    {
        drag.Begin(handle, press, kMargin, kPage, limits);
    }
    std::optional<CSize> To(CPoint p)
    {
        drag.Update(p);
        return drag.GetNewSize(p);
    }
};

TEST(PageResizeDrag, EachHandleMovesItsEdgesByThePointersTravel)
{
    struct Case {
        int handle;
        CPoint press;
        CPoint release;
        CSize size;
    };
    const Case cases[] = {
        {1, {300000, 36000}, {300000, 6000}, {720000, 606000}},     // top up by 30000
        {5, {300000, 540000}, {300000, 600000}, {720000, 636000}},  // bottom down
        {3, {684000, 200000}, {634000, 200000}, {670000, 576000}},  // right in
        {7, {36000, 200000}, {16000, 200000}, {740000, 576000}},    // left out
        {4, {684000, 540000}, {704000, 550000}, {740000, 586000}},  // corner both ways
        {0, {36000, 36000}, {46000, 36000}, {710000, 576000}},      // corner, sideways only
        {5, {300000, 540000}, {400000, 540000}, {720000, 576000}},  // across the edge: no change
    };
    for (const Case& c : cases) {
        Drag d(c.handle, c.press);
        const auto size = d.To(c.release);
        ASSERT_TRUE(size) << c.handle;
        EXPECT_EQ(*size, c.size) << "handle " << c.handle;
    }
}

TEST(PageResizeDrag, ReleaseAtThePressPointChangesNothing)
{
    Drag d(2, {684000, 36000});
    EXPECT_FALSE(d.drag.Update({684000, 36000}));
    EXPECT_FALSE(d.drag.GetNewSize({684000, 36000}));
    // A side handle ignores motion along its edge.
    Drag side(3, {684000, 200000});
    EXPECT_FALSE(side.drag.Update({684000, 300000}));
    EXPECT_TRUE(side.drag.Update({690000, 300000}));
}

TEST(PageResizeDrag, EdgesStopAtTheSizeLimits)
{
    // The top dragged far below the bottom stops the smallest height above it.
    Drag top(1, {300000, 36000});
    top.drag.Update({300000, 900000});
    EXPECT_EQ(top.drag.GetFeedbackRect().top, kMargin.bottom - 7500);
    EXPECT_GE(top.drag.GetNewSize({300000, 900000})->cy, 7500);
    // The right edge stops 750 inches from the left edge.
    Drag right(3, {684000, 200000});
    right.drag.Update({90000000, 200000});
    EXPECT_EQ(right.drag.GetFeedbackRect().right, kMargin.left + 54000000);
    EXPECT_LE(right.drag.GetNewSize({90000000, 200000})->cx, 54000000);
    // Left dragged past the right edge: the margin box keeps the smallest
    // width, and the page its margins round it; the studio allows less.
    constexpr int32_t margins = kPage.cx - (kMargin.right - kMargin.left);
    Drag pageView(7, {36000, 200000});
    Drag studio(7, {36000, 200000}, PageResizeDrag::kDrawStudioLimits);
    EXPECT_EQ(pageView.To({5000000, 200000})->cx, 7500 + margins);
    EXPECT_EQ(pageView.drag.GetFeedbackRect().Width(), 7500);
    EXPECT_EQ(studio.To({5000000, 200000})->cx, 2250 + margins);
}

TEST(PageResizeDrag, FeedbackShowsTheDraggedEdgesOnly)
{
    Drag d(6, {36000, 540000});
    d.drag.Update({20000, 560000});
    EXPECT_EQ(d.drag.GetFeedbackRect(), CRect(20000, kMargin.top, kMargin.right, 560000));
}

} // namespace
