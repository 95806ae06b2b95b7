#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CDrawMode.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace OrvelGDI;

TEST(DrawMode, EachModeShowsTheLayersOfItsRule)
{
    struct Case {
        int mode;
        LayerRule rule;
        bool screen;
    };
    const Case cases[] = {
        {0, LayerRule::Visible, true},    {1, LayerRule::Printable, false}, {2, LayerRule::Visible, false},
        {3, LayerRule::Printable, false}, {4, LayerRule::Printable, false}, {5, LayerRule::Visible, false},
        {6, LayerRule::Always, false},    {7, LayerRule::Never, true},
    };
    for (const Case& c : cases) {
        const CDrawMode mode(c.mode);
        EXPECT_EQ(mode.GetMode(), c.mode);
        EXPECT_EQ(mode.GetLayerRule(), c.rule) << c.mode;
        EXPECT_EQ(mode.IsScreen(), c.screen) << c.mode;
        // visible only / printable only
        const bool showsVisible = mode.ShowsLayer(true, false), showsPrintable = mode.ShowsLayer(false, true);
        EXPECT_EQ(showsVisible, c.rule == LayerRule::Visible || c.rule == LayerRule::Always) << c.mode;
        EXPECT_EQ(showsPrintable, c.rule == LayerRule::Printable || c.rule == LayerRule::Always) << c.mode;
    }
    // Numbers outside the range are the screen.
    EXPECT_EQ(CDrawMode(8).GetMode(), CDrawMode::kScreen);
    EXPECT_EQ(CDrawMode(-1).GetMode(), CDrawMode::kScreen);
}

TEST(DrawMode, PushedRecordAnswersTheModeUntilItsPopAndKeepsItsFlags)
{
    CAlphaBitmapRC rc(4, 4);
    rc.SetDrawMode(2);
    EXPECT_EQ(rc.CurrentDrawMode(), nullptr);

    CDrawMode print(CDrawMode::kPrint), exportMode(CDrawMode::kExport);
    rc.PushDrawMode(print);
    rc.PushDrawMode(exportMode);
    EXPECT_EQ(rc.GetDrawMode(), 6);
    EXPECT_EQ(rc.GetPushDepth(), 2u);
    // What a drawing sets on the current record is the pusher's to read.
    rc.CurrentDrawMode()->SetFlag(CDrawMode::kPlayingPicture);
    EXPECT_TRUE(exportMode.HasFlag(CDrawMode::kPlayingPicture));
    EXPECT_FALSE(print.HasFlag(CDrawMode::kPlayingPicture));
    rc.PopDrawMode();
    EXPECT_EQ(rc.CurrentDrawMode(), &print);
    EXPECT_EQ(rc.GetDrawMode(), 1);
    rc.CurrentDrawMode()->SetFlag(CDrawMode::kPlayingPicture);
    rc.CurrentDrawMode()->ClearFlag(CDrawMode::kPlayingPicture);
    EXPECT_EQ(print.GetFlags(), 0u);
    rc.PopDrawMode();
    EXPECT_EQ(rc.GetDrawMode(), 2);
    EXPECT_THROW(rc.PopDrawMode(), std::logic_error);
    EXPECT_EQ(rc.GetPushDepth(), 0u);
}
