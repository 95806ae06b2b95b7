// The letter that previews the size of text being dragged out.
#include "../ToolTestSupport.h"

#include "document/tile/TileEngine.h"
#include "tools/text/ArtTextPreview.h"
#include "tools/text/ArtTextTool.h"

#include <gtest/gtest.h>

TEST(ArtTextPreview, TheLetterStandsOnTheRectanglesBottomScaledToItsHeight)
{
    ArtTextPreview preview;
    preview.Prepare(nullptr, nullptr, 0x0000FF);
    ASSERT_FALSE(preview.IsEmpty()) << "the default font has an A";
    EXPECT_DOUBLE_EQ(preview.GetFontHeight(), 12000.0) << "12 points in document units";

    struct Case {
        CRect rect;
    } const cases[] = {{CRect(1000, 2000, 9000, 14000)}, {CRect(-5000, 0, 5000, 48000)}};
    double capRatio = 0;
    for (const Case& c : cases) {
        const CRect letter = preview.Placed(c.rect).GetBBox();
        const double height = c.rect.Height();
        // A capital's height is most of the em, the same part of it at any size.
        const double ratio = letter.Height() / height;
        EXPECT_GT(ratio, 0.55);
        EXPECT_LT(ratio, 0.85);
        if (capRatio > 0) {
            EXPECT_NEAR(ratio, capRatio, 0.01);
        }
        capRatio = ratio;
        EXPECT_NEAR(letter.bottom, c.rect.bottom, height * 0.02) << "on the bottom edge";
        EXPECT_GE(letter.left, c.rect.left - height * 0.05) << "from the left edge";
        EXPECT_LT(letter.left, c.rect.left + height * 0.2);

        const CRect area = preview.InvalidArea(c.rect);
        CRect both;
        both.UnionRect(c.rect, letter);
        CRect inside;
        EXPECT_TRUE(inside.IntersectRect(area, both) && inside == both) << "the repaint covers rectangle and letter";
    }
    EXPECT_TRUE(preview.InvalidArea(CRect(0, 100, 5000, 100)).IsRectEmpty()) << "no height, nothing drawn";
    preview.Clear();
    EXPECT_TRUE(preview.InvalidArea(cases[0].rect).IsRectEmpty());
}

TEST(ArtTextPreview, TheTextToolShowsItOnlyWhileItsRectangleIsDragged)
{
    vt::test::ToolDoc d(1);
    auto* tool = d.Use<ArtTextTool>();
    d.window.dragStart = IToolWindow::kDragStarted;
    const CPoint from(300, 300), to(420, 360);
    d.view->OnMouseMove(0, from);
    d.view->OnLButtonDown(1, from);
    d.view->OnMouseMove(1, to);
    ASSERT_EQ(tool->GetDragMode(), ArtTextTool::kModeRectangle);
    EXPECT_FALSE(tool->GetPreview().IsEmpty());
    d.view->OnLButtonUp(0, to);
    EXPECT_TRUE(tool->GetPreview().IsEmpty());
}
