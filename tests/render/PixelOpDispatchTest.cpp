#include <gtest/gtest.h>

#include "render/AlphaMaskOp.h"
#include "render/PixelOpDispatch.h"
#include "render/TransparentIndexMaskOp.h"
#include "render/PixelOpTestSupport.h"

using namespace Kernel;
using namespace pixeltest;

namespace {

// Records which iterator widths the dispatch chose.
struct ProbeOp {
    int calls = 0;
    bool targetWide = false;
    bool sourceWide = false;
    template <class T>
    bool operator()(T&)
    {
        ++calls;
        targetWide = T::kWide;
        return true;
    }
    template <class T, class S>
    bool operator()(T&, S&)
    {
        ++calls;
        targetWide = T::kWide;
        sourceWide = S::kWide;
        return true;
    }
};

} // namespace

TEST(PixelOpDispatch, PairUsesWideIteratorsOnlyWhenBothAre16BitAndWideIsAsked)
{
    struct Case {
        int targetType, sourceType;
        bool wide, expectWide;
    } cases[] = {
        {kIterRGB48, kIterBGR32, true, false},
        {kIterRGB48, kIterRGB64, false, false},
        {kIterRGB64, kIterMONOA32, true, true},
        {kIterBGR32, kIterRGB64, true, false},
    };
    for (const Case& c : cases) {
        CBaseBitmap target = Make(2, 2, c.targetType), source = Make(2, 2, c.sourceType);
        ProbeOp probe;
        EXPECT_TRUE(ApplyPixelOpPair(target, source, probe, c.wide, false)) << c.targetType << "/" << c.sourceType;
        EXPECT_EQ(probe.targetWide, c.expectWide) << c.targetType << "/" << c.sourceType;
        EXPECT_EQ(probe.sourceWide, c.expectWide) << c.targetType << "/" << c.sourceType;
    }
}

TEST(PixelOpDispatch, SingleUsesWideIteratorsFor16BitLayoutsOnly)
{
    for (int type : {kIterRGB48, kIterMONOA32, kIterBGR32, kIterRGB8}) {
        CBaseBitmap bmp = Make(1, 1, type);
        ProbeOp probe;
        EXPECT_TRUE(ApplyPixelOp(bmp, probe, true, false));
        EXPECT_EQ(probe.targetWide, bmp.GetBitsPerChannel() == 16) << type;
    }
}

TEST(PixelOpDispatch, RejectsUnknownLayoutsAndUnsupportedPairs)
{
    CBaseBitmap empty, rgb64 = Make(2, 2, kIterRGB64), monoa = Make(2, 2, kIterMONOA);
    ProbeOp probe;
    EXPECT_FALSE(ApplyPixelOp(empty, probe, true, false));
    EXPECT_FALSE(ApplyPixelOpPair(empty, rgb64, probe, true, false));
    EXPECT_FALSE(ApplyPixelOpPair(rgb64, empty, probe, true, false));
    // MONOA has 8-bit channels, so a 64-bit target stays narrow and the pair is served.
    EXPECT_TRUE(ApplyPixelOpPair(rgb64, monoa, probe, true, false));
    EXPECT_FALSE(probe.targetWide);
    EXPECT_EQ(probe.calls, 1);
}

TEST(PixelOpDispatch, MaskOperationsRefuseTargetsOtherThanGrey)
{
    CBaseBitmap target = Make(2, 2, kIterBGR32), source = Make(2, 2, kIterRGB8);
    Put(target, 0, 0, {1, 2, 3, 4});
    const CBaseBitmap before = target;
    TransparentIndexMaskOp byIndex{0};
    AlphaMaskOp byAlpha;
    EXPECT_FALSE(ApplyPixelOpPair(target, source, byIndex, true));
    EXPECT_FALSE(ApplyPixelOpPair(target, source, byAlpha, true));
    EXPECT_EQ(std::memcmp(target.GetRow(0), before.GetRow(0), size_t(target.GetDataSize())), 0);
}
