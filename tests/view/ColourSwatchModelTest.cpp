#include "view/ColourSwatchModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Recorder {
    std::vector<ColourSwatchModel::Message> sent;
    std::vector<bool> timer;
    ColourSwatchModel Make(int width, int height)
    {
        ColourSwatchModel model({[this](const ColourSwatchModel::Message& m) { sent.push_back(m); },
                                 [this](bool on) { timer.push_back(on); }, nullptr});
        model.SetClientSize(width, height);
        return model;
    }
};

} // namespace

TEST(ColourSwatchModel, SwatchLayoutFollowsTheHeight)
{
    EXPECT_EQ(ColourSwatchModel::SwatchSize(32), 10);
    EXPECT_EQ(ColourSwatchModel::SwatchSize(50), 12);
    EXPECT_EQ(ColourSwatchModel::SwatchFrame(50).bottom, 39);
    EXPECT_EQ(ColourSwatchModel::SwatchFrame(32).bottom, 32);
    EXPECT_EQ(ColourSwatchModel::SpectrumRect(100, 50), CRect(12, 0, 99, 49));
}

TEST(ColourSwatchModel, PicksByPlace)
{
    struct Case {
        CPoint at;
        int message;
        uint32_t colour;
    };
    // A 100 x 50 window: swatches of 12.
    for (const Case& c : {Case{{5, 5}, ColourSwatchModel::kMsgNoColour, 0}, Case{{5, 20}, ColourSwatchModel::kMsgColour, 0xFFFFFF},
                          Case{{5, -30}, ColourSwatchModel::kMsgColour, 0xFFFFFF}, Case{{5, 30}, ColourSwatchModel::kMsgColour, 0},
                          Case{{13, 0}, ColourSwatchModel::kMsgColour, 0xFFFFFF}, Case{{500, 500}, ColourSwatchModel::kMsgColour, 0}}) {
        Recorder r;
        ColourSwatchModel model = r.Make(100, 50);
        model.OnLButtonDown(c.at);
        model.OnLButtonUp(c.at);
        ASSERT_EQ(r.sent.size(), 2u) << c.at.x << "," << c.at.y;
        EXPECT_EQ(r.sent[1].number, c.message) << c.at.x << "," << c.at.y;
        EXPECT_EQ(r.sent[1].wParam, c.colour) << c.at.x << "," << c.at.y;
    }
    // Below the black swatch nothing is picked.
    Recorder r;
    ColourSwatchModel model = r.Make(100, 50);
    model.OnLButtonDown(CPoint(5, 45));
    model.OnLButtonUp(CPoint(5, 45));
    EXPECT_TRUE(r.sent.empty());
}

TEST(ColourSwatchModel, DraggingReplacesThePendingPickAndTheTimerSendsIt)
{
    Recorder r;
    ColourSwatchModel model = r.Make(100, 50);
    model.OnLButtonDown(CPoint(5, 20));
    EXPECT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0].number, ColourSwatchModel::kMsgReplaced);
    model.OnMouseMove(CPoint(5, 30));
    ASSERT_EQ(r.sent.size(), 2u);
    EXPECT_EQ(r.sent[1].number, ColourSwatchModel::kMsgReplaced);
    EXPECT_EQ(r.sent[1].wParam, 0xFFFFFFu) << "the white pick it replaces";
    model.OnTimer(ColourSwatchModel::kTimer);
    ASSERT_EQ(r.sent.size(), 3u);
    EXPECT_EQ(r.sent[2].wParam, 0u) << "black";
    EXPECT_EQ(r.timer, (std::vector<bool>{true, true, false}));
    model.OnLButtonUp(CPoint(5, 30));
    model.OnMouseMove(CPoint(5, 5));
    EXPECT_EQ(r.sent.size(), 4u) << "after the release moves pick nothing";
}

TEST(ColourSwatchModel, SpectrumRunsThroughTheHuesLeftToRightAndDarkensDownwards)
{
    const CRect spectrum(12, 0, 372, 100);
    EXPECT_EQ(ColourSwatchModel::SpectrumColour(spectrum, 12, 50), 0xFF0000u) << "red at full saturation, half light";
    EXPECT_EQ(ColourSwatchModel::SpectrumColour(spectrum, 132, 50), 0x00FF00u) << "a third of the way: green";
    EXPECT_EQ(ColourSwatchModel::SpectrumColour(spectrum, 12, 0), 0xFFFFFFu);
    EXPECT_EQ(ColourSwatchModel::SpectrumColour(spectrum, 12, 100), 0x000000u);
}
