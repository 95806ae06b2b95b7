#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CMetaFileLineEnds.h"
#include "platform/graphics/COutlineLineVisitor.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace OrvelGDI;
using P = O2DDblPoint;

namespace {

struct Areas : CObjectsLineVisitor {
    std::vector<O2DPolyPolygon> areas;
    std::vector<std::pair<P, P>> segments;
    int flushes = 0;
    void AddPolyPolygon(const O2DPolyPolygon& polygons) override { areas.push_back(polygons); }
    void AddLineSegment(const P& from, const P& to) override { segments.emplace_back(from, to); }
    void Flush() override
    {
        ++flushes;
        CObjectsLineVisitor::Flush();
    }
};

// One pixel is 100 units.
std::unique_ptr<CAlphaBitmapRC> MakeRC()
{
    auto rc = std::make_unique<CAlphaBitmapRC>(220, 160);
    rc->SetViewTransform(O2DLtBase(0.01, 0, 0, 0, 0.01, 0));
    return rc;
}

// Pixels inked in one picture and not the other, and the inked pixels of the first.
std::pair<int, int> Difference(CAlphaBitmapRC& a, CAlphaBitmapRC& b)
{
    int differ = 0, inked = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 220; ++x) {
            const bool inA = (a.GetPixel(x, y) >> 24) > 127, inB = (b.GetPixel(x, y) >> 24) > 127;
            differ += inA != inB;
            inked += inA;
        }
    return {differ, inked};
}

} // namespace

// What the walker gives as areas covers what the render context strokes,
// for every kind of styled line: caps, joins, dashes, alignment, double
// lines and line ends.
TEST(LineWalker, AreasCoverWhatTheStrokeDraws)
{
    const std::vector<P> zigzag{{2000, 12000}, {6000, 3000}, {10000, 12000}, {14000, 4000}, {20000, 9000}};
    const std::vector<P> square{{4000, 3000}, {17000, 3000}, {17000, 13000}, {4000, 13000}}; // clockwise
    struct Case {
        std::string name;
        std::shared_ptr<CLineStyle> style;
        bool closed;
    };
    const auto solid = [](double width, LineCap cap, LineJoin join) {
        auto s = std::make_shared<CLineStyleSolid>(width);
        s->SetCap(cap);
        s->SetJoin(join, 4);
        return s;
    };
    std::vector<Case> cases;
    cases.push_back({"butt, miter", solid(1200, LineCap::Butt, LineJoin::Miter), false});
    cases.push_back({"round, round", solid(1600, LineCap::Round, LineJoin::Round), false});
    cases.push_back({"square, bevel", solid(1600, LineCap::Square, LineJoin::Bevel), false});
    auto dashed = std::make_shared<CLineStyleDashed>(1000, std::vector<uint16_t>{300, 150});
    cases.push_back({"dashed", dashed, false});
    cases.push_back({"dashed outline", dashed, true});
    auto inner = solid(1600, LineCap::Butt, LineJoin::Miter), outer = solid(1600, LineCap::Butt, LineJoin::Miter);
    inner->SetAlignment(1, 0);
    outer->SetAlignment(0, 1);
    cases.push_back({"inside", inner, true});
    cases.push_back({"outside", outer, true});
    for (int kind = 1; kind <= 4; ++kind) {
        auto twin = solid(2400, LineCap::Butt, LineJoin::Miter);
        twin->SetDoubleLine(kind);
        cases.push_back({"double " + std::to_string(kind), twin, kind % 2 == 1});
    }
    auto arrows = solid(800, LineCap::Butt, LineJoin::Round);
    arrows->SetStartLineEnd(CMetaFileLineEnds::kDot);
    arrows->SetFinishLineEnd(CMetaFileLineEnds::kArrow);
    cases.push_back({"ends outside", arrows, false});
    auto arrowsInside = std::shared_ptr<CLineStyle>(arrows->Clone());
    arrowsInside->SetIsInternalEnds(true);
    cases.push_back({"ends inside", arrowsInside, false});

    // The same outline running anticlockwise (the next test checks that it draws the same).
    const std::vector<P> anticlockwise(square.rbegin(), square.rend());
    auto innerTwin = solid(2400, LineCap::Butt, LineJoin::Miter);
    innerTwin->SetDoubleLine(1);
    innerTwin->SetAlignment(1, 0);
    cases.push_back({"double inside", innerTwin, true});
    cases.push_back({"double inside, anticlockwise", innerTwin, true});
    cases.push_back({"inside, anticlockwise", inner, true});
    for (const Case& c : cases) {
        const bool reversed = c.name.find("anticlockwise") != std::string::npos;
        const std::vector<P>& line = c.closed ? (reversed ? anticlockwise : square) : zigzag;
        auto drawn = MakeRC();
        drawn->PushPen(CGDIPen(CFillSolid(CRGBColour(0)), nullptr, *c.style));
        const size_t count = line.size();
        if (c.closed)
            drawn->PolyPolygon(line.data(), &count, 1);
        else
            drawn->PolyPolyline(line.data(), &count, 1);
        drawn->PopPen();

        Areas walked;
        c.style->Generate(line.data(), &count, 1, c.closed, walked);
        EXPECT_EQ(walked.flushes, 1) << c.name;
        EXPECT_FALSE(walked.segments.empty()) << c.name;
        auto filled = MakeRC();
        filled->SetPolyFillMode(FillMode::Alternate); // a closed piece is a ring of two contours
        filled->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        for (const O2DPolyPolygon& area : walked.areas) {
            std::vector<P> points;
            for (const CPoint& p : area.GetAllPoints())
                points.emplace_back(p.x, p.y);
            filled->PolyPolygon(points.data(), area.GetCounts().data(), area.GetCounts().size());
        }
        filled->PopBrush();

        const auto [differ, inked] = Difference(*drawn, *filled);
        EXPECT_GT(inked, 400) << c.name;
        // Edge pixels may fall either way: a few percent of the stroke.
        EXPECT_LT(differ, inked / 25 + 20) << c.name << ": " << differ << " of " << inked;
    }
}

TEST(LineWalker, DoubleLinesKeepTheirSideOnOutlinesRunningEitherWay)
{
    // Inside-aligned kind 1: the wide line inside, the thin one on the outline.
    CLineStyleSolid style(2400);
    style.SetDoubleLine(1);
    style.SetAlignment(1, 0);
    const std::vector<P> clockwise{{4000, 3000}, {17000, 3000}, {17000, 13000}, {4000, 13000}};
    const std::vector<P> anticlockwise(clockwise.rbegin(), clockwise.rend());
    std::unique_ptr<CAlphaBitmapRC> drawn[2];
    for (int i = 0; i < 2; ++i) {
        drawn[i] = MakeRC();
        const std::vector<P>& line = i ? anticlockwise : clockwise;
        const size_t count = line.size();
        drawn[i]->PushPen(CGDIPen(CFillSolid(CRGBColour(0)), nullptr, style));
        drawn[i]->PolyPolygon(line.data(), &count, 1);
        drawn[i]->PopPen();
    }
    EXPECT_EQ(Difference(*drawn[0], *drawn[1]).first, 0);
    EXPECT_EQ(drawn[1]->GetPixel(100, 53) >> 24, 255u); // the wide line, 18 to 30 pixels inside the top
    EXPECT_EQ(drawn[1]->GetPixel(100, 40) >> 24, 0u);   // the gap between the lines
    EXPECT_EQ(drawn[1]->GetPixel(100, 25) >> 24, 0u);   // nothing beyond the thin line
}

TEST(LineWalker, TellsTheStrokeSettingsAndRestrictsOutput)
{
    CLineStyleSolid style(2000);
    style.SetCap(LineCap::Round);
    style.SetJoin(LineJoin::Bevel, 3);
    const P line[] = {{0, 0}, {10000, 0}};
    const P far[] = {{50000, 50000}, {60000, 50000}};
    const size_t count = 2;
    Areas walked;
    style.Generate(line, &count, 1, false, walked);
    EXPECT_EQ(walked.GetCap(), LineCap::Round);
    EXPECT_EQ(walked.GetJoin(), LineJoin::Bevel);
    EXPECT_EQ(walked.GetMiterLimit(), 3);
    EXPECT_EQ(walked.GetStartWidth(), 2000);
    EXPECT_EQ(walked.GetFinishWidth(), 2000);
    EXPECT_GT(walked.GetResolution(), 0);
    EXPECT_LT(walked.GetResolution(), 20); // a hundredth of the width at most
    ASSERT_EQ(walked.areas.size(), 1u);
    // The round caps reach half the width beyond both ends.
    const CRect box = walked.areas[0].GetBBox();
    EXPECT_NEAR(box.left, -1000, 2);
    EXPECT_NEAR(box.right, 11000, 2);
    EXPECT_NEAR(box.top, -1000, 2);

    const O2DDblRect area(-5000, -5000, 20000, 5000);
    walked.RestrictOutput(&area);
    style.Generate(far, &count, 1, false, walked);
    style.Generate(line, &count, 1, false, walked);
    EXPECT_EQ(walked.areas.size(), 2u); // the far line was dropped
    walked.RestrictOutput(nullptr);
    style.Generate(far, &count, 1, false, walked);
    EXPECT_EQ(walked.areas.size(), 3u);

    // The none style and a zero width give nothing.
    Areas nothing;
    CLineStyleNone().Generate(line, &count, 1, false, nothing);
    CLineStyleSolid(0).Generate(line, &count, 1, false, nothing);
    EXPECT_TRUE(nothing.areas.empty());
}

TEST(LineWalker, OutlinesRunningEitherWayKeepTheirInside)
{
    CLineStyleSolid style(2000);
    style.SetAlignment(1, 0); // wholly inside
    const P clockwise[] = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
    const P anticlockwise[] = {{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}};
    const size_t count = 4;
    for (const P* outline : {clockwise, anticlockwise}) {
        Areas walked;
        style.Generate(outline, &count, 1, true, walked);
        ASSERT_EQ(walked.areas.size(), 1u);
        ASSERT_EQ(walked.areas[0].GetPolygonCount(), 2u);
        // Both edges lie within the outline: the ring is 0..10000 outside, 2000..8000 inside.
        const CRect box = walked.areas[0].GetBBox();
        EXPECT_EQ(box, CRect(0, 0, 10000, 10000));
        O2DPolyPolygon innerEdge;
        innerEdge.AddPolygon(walked.areas[0].GetPoints(1), walked.areas[0].GetPointCount(1));
        EXPECT_EQ(innerEdge.GetBBox(), CRect(2000, 2000, 8000, 8000));
    }
}

TEST(LineWalker, OutlineVisitorKeepsTheOuterEdgeOfFilledShapes)
{
    const P square[] = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}};
    const size_t count = 4;
    const CLineStyleSolid style(2000);
    COutlineLineVisitor filled(true), ring(false), reversed(false, true);
    for (COutlineLineVisitor* v : {&filled, &ring, &reversed})
        style.Generate(square, &count, 1, true, *v);
    // Filled: the outer edge alone, the line's outer half beyond the square.
    ASSERT_EQ(filled.GetOutline().GetPolygonCount(), 1u);
    EXPECT_EQ(filled.GetOutline().GetBBox(), CRect(-1000, -1000, 11000, 11000));
    // Not filled: the stroke's ring.
    ASSERT_EQ(ring.GetOutline().GetPolygonCount(), 2u);
    EXPECT_EQ(ring.GetOutline().GetBBox(), CRect(-1000, -1000, 11000, 11000));
    // Reversed: the same contours running the other way.
    ASSERT_EQ(reversed.GetOutline().GetPolygonCount(), 2u);
    for (size_t c = 0; c < 2; ++c) {
        const size_t n = ring.GetOutline().GetPointCount(c);
        ASSERT_EQ(reversed.GetOutline().GetPointCount(c), n);
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(reversed.GetOutline().GetPoints(c)[i], ring.GetOutline().GetPoints(c)[n - 1 - i]);
    }
    O2DPolyCurve curves;
    ring.AppendTo(curves);
    EXPECT_EQ(curves.GetSize(), 2u);
    EXPECT_TRUE(curves[0].IsClosed());
}

TEST(LineWalker, StrokeBoxesTakeInWhatTheLineCovers)
{
    const CRect square(0, 0, 10000, 10000);
    CLineStyleSolid centred(2000), inner(2000), capped(2000), arrows(1000);
    inner.SetAlignment(1, 0);
    capped.SetCap(LineCap::Round);
    arrows.SetFinishLineEnd(CMetaFileLineEnds::kArrow);
    centred.SetDashOnly(true); // a working setting of walks: the box is still the stroke's
    O2DPolyCurve line;
    O2DCurve& l = line.AddNew();
    l.StartCurve(CPoint(0, 0));
    l.AddLine(CPoint(10000, 0));
    struct Case {
        const char* name;
        CRect box;
        CRect expected;
    };
    const Case cases[] = {
        {"centred square", centred.GetBBox(square), CRect(-1000, -1000, 11000, 11000)},
        {"inside square", inner.GetBBox(square), square},
        {"butt line", CLineStyleSolid(2000).GetBBox(line), CRect(0, -1000, 10000, 1000)},
        {"round caps", capped.GetBBox(line), CRect(-1000, -1000, 11000, 1000)},
        {"none", CLineStyleNone().GetBBox(square), square},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.box.left, c.expected.left, 2) << c.name;
        EXPECT_NEAR(c.box.top, c.expected.top, 2) << c.name;
        EXPECT_NEAR(c.box.right, c.expected.right, 2) << c.name;
        EXPECT_NEAR(c.box.bottom, c.expected.bottom, 2) << c.name;
    }
    // An arrow head reaches beyond the end and wider than the line.
    const CRect withArrow = arrows.GetBBox(line);
    EXPECT_GT(withArrow.right, 10500);
    EXPECT_LT(withArrow.top, -600);
}
