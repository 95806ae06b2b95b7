#include "support/golden/GoldenImage.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CMetaFileLineEnds.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <functional>

using namespace OrvelGDI;

// A wide stroke along an open zigzag, one picture per join, cap and line
// end, with the path itself drawn one pixel wide on top so that the picture
// shows how far the ends and corners reach beyond it.
TEST(LineShapes, EachJoinCapAndLineEnd)
{
    const struct {
        const char* golden;
        std::function<void(CLineStyleSolid&)> set;
    } kinds[] = {
        {"join_miter", [](CLineStyleSolid& s) { s.SetJoin(LineJoin::Miter); }},
        {"join_round", [](CLineStyleSolid& s) { s.SetJoin(LineJoin::Round); }},
        {"join_bevel", [](CLineStyleSolid& s) { s.SetJoin(LineJoin::Bevel); }},
        {"cap_butt", [](CLineStyleSolid& s) { s.SetCap(LineCap::Butt); }},
        {"cap_round", [](CLineStyleSolid& s) { s.SetCap(LineCap::Round); }},
        {"cap_square", [](CLineStyleSolid& s) { s.SetCap(LineCap::Square); }},
        {"line_end_arrow", [](CLineStyleSolid& s) { s.SetFinishLineEnd(CMetaFileLineEnds::kArrow); }},
    };
    const O2DDblPoint zigzag[] = {{12000, 36000}, {26000, 12000}, {38000, 36000}, {46000, 20000}};
    const size_t count = 4;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.golden);
        auto rc = vt::test::MakeWhiteRC(64, 48);
        CLineStyleSolid wide(6000);
        kind.set(wide);
        rc->PushPen(CGDIPen(CFillSolid(CRGBColour(MakeRGB(40, 60, 200))), nullptr, wide));
        rc->PolyPolyline(zigzag, &count, 1);
        rc->PopPen();
        rc->PushPen(CGDIPen(CRGBColour(MakeRGB(255, 0, 0)), 1000));
        rc->PolyPolyline(zigzag, &count, 1);
        rc->PopPen();
        EXPECT_TRUE(vt::test::MatchesGolden(*rc, kind.golden));
    }
}
