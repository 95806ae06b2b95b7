#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CLineStyleVisitor.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(LineStyle, CloneEqualityAndHash)
{
    CLineStyleDashed dashed(3000, {100, 50});
    dashed.SetCap(LineCap::Round);
    dashed.SetStartLineEnd(43);
    auto copy = dashed.Clone();
    EXPECT_TRUE(*copy == dashed);
    EXPECT_EQ(copy->GetHash(), dashed.GetHash());

    struct Change {
        const char* what;
        void (*apply)(CLineStyleDashed&);
    };
    const Change changes[] = {
        {"width", [](CLineStyleDashed& s) { s.SetWidth(10); }},
        {"cap", [](CLineStyleDashed& s) { s.SetCap(LineCap::Square); }},
        {"join", [](CLineStyleDashed& s) { s.SetJoin(LineJoin::Bevel); }},
        {"ends", [](CLineStyleDashed& s) { s.SetFinishLineEnd(2); }},
        {"internal", [](CLineStyleDashed& s) { s.SetIsInternalEnds(true); }},
        {"scale", [](CLineStyleDashed& s) { s.SetScaleWithObject(true); }},
        {"align", [](CLineStyleDashed& s) { s.SetAlignment(1, 0); }},
        {"dashes", [](CLineStyleDashed& s) { s.SetSegmentSpacing({100, 60}); }},
    };
    for (const Change& c : changes) {
        CLineStyleDashed other = dashed;
        c.apply(other);
        EXPECT_FALSE(other == dashed) << c.what;
    }
    EXPECT_FALSE(CLineStyleSolid(3000) == CLineStyleDashed(3000));
    EXPECT_TRUE(CLineStyle::GetNull().IsNone());
}

TEST(LineStyle, TransformScalesOnlyScalableStyles)
{
    CLineStyleSolid fixed(1000);
    fixed.Transform(O2DLtBase(2, 0, 0, 0, 8, 0));
    EXPECT_DOUBLE_EQ(fixed.GetWidth(), 1000);
    CLineStyleSolid scaled(1000);
    scaled.SetScaleWithObject(true);
    scaled.Transform(O2DLtBase(2, 0, 0, 0, 8, 0)); // area factor 16: width factor 4
    EXPECT_DOUBLE_EQ(scaled.GetWidth(), 4000);
}

TEST(LineStyle, DashLengthsFollowTheWidth)
{
    EXPECT_EQ(CLineStyleDashed(750, {400, 400}).GetDashLengths(), (std::vector<double>{3000, 3000}));
    EXPECT_EQ(CLineStyleDashed(100, {200}).GetDashLengths(), (std::vector<double>{200, 200}));
    EXPECT_TRUE(CLineStyleDashed(100, {0, 0}).GetDashLengths().empty());
    EXPECT_TRUE(CLineStyleDashed(0, {100, 100}).GetDashLengths().empty());
    EXPECT_TRUE(CLineStyleSolid(100).GetDashLengths().empty());
}

TEST(LineStyle, SetMaskedTakesOnlyMaskedProperties)
{
    CLineStyleSolid target(1000);
    target.SetCap(LineCap::Round);
    CLineStyleDashed source(5000, {300, 100});
    source.SetCap(LineCap::Square);
    source.SetStartLineEnd(7);
    source.SetIsInternalEnds(true);

    auto weightOnly = CLineStyle::SetMasked(target, source, kLineWeight);
    EXPECT_TRUE(weightOnly->IsKindOf(RUNTIME_CLASS(CLineStyleSolid)));
    EXPECT_DOUBLE_EQ(weightOnly->GetWidth(), 5000);
    EXPECT_EQ(weightOnly->GetCap(), LineCap::Round);
    EXPECT_EQ(weightOnly->GetStartLineEnd(), 0);

    auto pattern = CLineStyle::SetMasked(target, source, kLinePattern | kLineStartEnd);
    ASSERT_TRUE(pattern->IsKindOf(RUNTIME_CLASS(CLineStyleDashed)));
    EXPECT_DOUBLE_EQ(pattern->GetWidth(), 1000); // weight not masked: the target's
    EXPECT_EQ(pattern->GetCap(), LineCap::Round);
    EXPECT_EQ(pattern->GetStartLineEnd(), 7);
    EXPECT_FALSE(pattern->IsInternalEnds());
    EXPECT_EQ(static_cast<CLineStyleDashed&>(*pattern).GetSegmentSpacing(), (std::vector<uint16_t>{300, 100}));

    auto none = CLineStyle::SetMasked(target, CLineStyleNone(), kLinePattern);
    EXPECT_TRUE(none->IsNone());
}

TEST(LineStyle, DashOnlyGenerationCutsDashesAlongTheLine)
{
    struct Collect : CLineStyleVisitor {
        std::vector<std::vector<O2DDblPoint>> pieces;
        int closes = 0;
        void AddPointArray(const O2DDblPoint* p, size_t n) override { pieces.emplace_back(p, p + n); }
        void ClosePolygon(bool) override { ++closes; }
    };
    // An L of 30 + 20 units; dashes of 10 on, 5 off (width 10, spacing 100 and 50 percent).
    const O2DDblPoint l[] = {{0, 0}, {30, 0}, {30, 20}};
    const size_t count = 3;
    Collect dashes;
    CLineStyleDashed dashed(10, {100, 50});
    dashed.SetDashOnly(true); // the centres of the pieces, not their strokes
    dashed.Generate(l, &count, 1, false, dashes);
    const std::vector<std::vector<O2DDblPoint>> expected = {
        {{0, 0}, {10, 0}}, {{15, 0}, {25, 0}}, {{30, 0}, {30, 10}}, {{30, 15}, {30, 20}}};
    EXPECT_EQ(dashes.pieces, expected);
    EXPECT_EQ(dashes.closes, 1);

    Collect whole;
    const size_t counts[] = {3, 1};
    const O2DDblPoint two[] = {{0, 0}, {30, 0}, {30, 20}, {99, 99}};
    CLineStyleSolid solid(10);
    solid.SetDashOnly(true);
    solid.Generate(two, counts, 2, true, whole); // the one-point line gives nothing
    ASSERT_EQ(whole.pieces.size(), 1u);
    EXPECT_EQ(whole.pieces[0].size(), 4u); // closed back to its start
    EXPECT_EQ(whole.pieces[0].back(), O2DDblPoint(0, 0));
}

TEST(LineStyle, InnerAndOuterLinesStayOnTheirSideOfClosedOutlines)
{
    struct Case {
        double inner, outer;
        int firstInked, lastInked; // columns inked along row 20, the outline's left edge at x = 10
    };
    // A 4-unit line: centred covers 8..11, inner 10..13, outer 6..9.
    for (const Case& c : {Case{0.5, 0.5, 8, 11}, Case{1, 0, 10, 13}, Case{0, 1, 6, 9}}) {
        OrvelGDI::CAlphaBitmapRC rc(40, 40);
        rc.Clear(0xFFFFFFFF);
        OrvelGDI::CLineStyleSolid style(4);
        style.SetAlignment(c.inner, c.outer);
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0)), nullptr, style));
        rc.Rectangle(10, 10, 30, 30);
        rc.PopPen();
        int first = -1, last = -1;
        for (int x = 0; x < 20; ++x)
            if ((rc.GetPixel(x, 20) & 0xFFFFFF) != 0xFFFFFF) {
                first = first < 0 ? x : first;
                last = x;
            }
        EXPECT_EQ(first, c.firstInked) << c.inner << "/" << c.outer;
        EXPECT_EQ(last, c.lastInked) << c.inner << "/" << c.outer;
    }
}

TEST(LineStyle, DoubleLinesDrawTwoEdgeLinesOfTheirKindsWeights)
{
    // An 8-unit line along y = 20: its edges lie at y = 16 and y = 24; kind 3
    // draws both half the width (4), kind 1 one of them a quarter (2).
    struct Case {
        int kind;
        int inkedRows; // rows inked in column 50
    };
    for (const Case& c : {Case{3, 8}, Case{1, 6}, Case{0, 8}}) {
        OrvelGDI::CAlphaBitmapRC rc(100, 40);
        rc.Clear(0xFFFFFFFF);
        OrvelGDI::CLineStyleSolid style(8);
        style.SetDoubleLine(c.kind);
        rc.PushPen(OrvelGDI::CGDIPen(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0)), nullptr, style));
        const O2DDblPoint line[2] = {{10, 20}, {90, 20}};
        const size_t count = 2;
        rc.PolyPolyline(line, &count, 1);
        rc.PopPen();
        int rows = 0;
        for (int y = 0; y < 40; ++y)
            rows += (rc.GetPixel(50, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_EQ(rows, c.inkedRows) << "kind " << c.kind;
        EXPECT_EQ((rc.GetPixel(50, 20) & 0xFFFFFF) == 0xFFFFFF, c.kind != 0) << "kind " << c.kind << ": the middle";
    }
}
