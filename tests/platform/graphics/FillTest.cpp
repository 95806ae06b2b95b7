#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/CTransparencyNone.h"

#include <gtest/gtest.h>

#include <cairo.h>

using namespace OrvelGDI;

namespace {

std::unique_ptr<CFillLinear> TwoKeyLinear()
{
    auto f = std::make_unique<CFillLinear>();
    f->Add(CColourIntPair(CRGBColour(MakeRGB(255, 0, 0)), 1250));
    f->Add(CColourIntPair(CRGBColour(MakeRGB(0, 0, 255)), 3750));
    f->SetControls({0, 0}, {1000, 1000});
    return f;
}

} // namespace

TEST(Fill, KindsAnswerTheirTests)
{
    struct Case {
        std::unique_ptr<CFill> fill;
        bool none, solid, transparency, valid;
    };
    Case cases[] = {
        {std::make_unique<CFillNone>(), true, false, false, true},
        {std::make_unique<CTransparencyNone>(), true, false, true, true},
        {std::make_unique<CFillSolid>(CRGBColour(5)), false, true, false, true},
        {std::make_unique<CTransparencyFlat>(128), false, true, true, true},
        {std::make_unique<CFillLinear>(), false, false, false, false}, // no keys yet
        {TwoKeyLinear(), false, false, false, true},
        {std::make_unique<CTransparencyLinear>(), false, false, true, false},
    };
    for (const Case& c : cases) {
        const char* name = c.fill->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(c.fill->IsNone(), c.none) << name;
        EXPECT_EQ(c.fill->IsSolid(), c.solid) << name;
        EXPECT_EQ(c.fill->IsTransparency(), c.transparency) << name;
        EXPECT_EQ(c.fill->IsValid(), c.valid) << name;
        auto copy = c.fill->Clone();
        EXPECT_EQ(copy->GetRuntimeClass(), c.fill->GetRuntimeClass()) << name;
        EXPECT_TRUE(*copy == *c.fill) << name;
        EXPECT_EQ(copy->GetHash(), c.fill->GetHash()) << name;
    }
    EXPECT_TRUE(CFill::GetNull().IsNone());
    EXPECT_FALSE(CFillNone() == CTransparencyNone());
}

TEST(Fill, EqualityNoticesEveryPart)
{
    const CFillSolid red(CRGBColour(MakeRGB(255, 0, 0)), L"Red");
    EXPECT_FALSE(red == CFillSolid(CRGBColour(MakeRGB(255, 0, 0)), L"Other"));
    EXPECT_FALSE(red == CFillSolid(CRGBColour(MakeRGB(255, 0, 0)), L"Red", 100));
    EXPECT_FALSE(red == CFillSolid(CRGBColour(MakeRGB(254, 0, 0)), L"Red"));
    auto shaded = red.Clone();
    shaded->SetShade(20);
    EXPECT_FALSE(*shaded == red);

    auto a = TwoKeyLinear();
    auto b = TwoKeyLinear();
    b->SetControls({0, 0}, {1000, 999});
    EXPECT_FALSE(*a == *b);
    b = TwoKeyLinear();
    b->Delete(1);
    EXPECT_FALSE(*a == *b);
}

TEST(Fill, CloneIsDeep)
{
    CFillSolid fill(CRGBColour(MakeRGB(1, 2, 3)));
    auto copy = fill.Clone();
    fill.SetColour(CRGBColour(MakeRGB(9, 9, 9)));
    EXPECT_EQ(static_cast<CFillSolid&>(*copy).GetColour().GetRGB(), MakeRGB(1, 2, 3));
}

TEST(FillGradient, KeysStayInPositionOrder)
{
    CFillLinear f;
    f.Add(CColourIntPair(CMonoColour(30), 5000));
    f.Add(CColourIntPair(CMonoColour(10), 0));
    f.Add(CColourIntPair(CMonoColour(31), 5000)); // after the earlier key at 5000
    f.Add(CColourIntPair(CMonoColour(99), 20000)); // clamped to the end
    ASSERT_EQ(f.GetCount(), 4u);
    const int levels[] = {10, 30, 31, 99};
    const int positions[] = {0, 5000, 5000, 10000};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<const CMonoColour&>(f.GetAt(i).GetColour()).GetLevel(), levels[i]);
        EXPECT_EQ(f.GetAt(i).GetPosition(), positions[i]);
    }
    f.Set(0, CColourIntPair(CMonoColour(1), 9000));
    f.Sort();
    EXPECT_EQ(f.GetAt(2).GetPosition(), 9000);
    f.Delete(99); // out of range: ignored
    EXPECT_EQ(f.GetCount(), 4u);
}

TEST(FillGradient, TransformMovesControlPoints)
{
    CFillEllipse f;
    f.SetControls({500, 500}, {1000, 500}, {500, 0});
    f.Transform(CFill::GetDefaultControlRect(), O2DDblRect(100, 200, 300, 600));
    EXPECT_EQ(f.GetControl(0), O2DDblPoint(200, 400));
    EXPECT_EQ(f.GetControl(1), O2DDblPoint(300, 400));
    EXPECT_EQ(f.GetControl(2), O2DDblPoint(200, 200));
    // As callers map stored fills onto an object's box.
    CFillLinear linear;
    linear.SetControls({0, 0}, {1000, 1000});
    linear.Transform(O2DLtGeneral(CFill::GetDefaultControlRect(), CRect(100, 100, 2100, 600)));
    EXPECT_EQ(linear.GetControl(1), O2DDblPoint(2100, 600));
    CFillSolid solid(CRGBColour(7));
    solid.Transform(O2DLtBase(2, 0, 5, 0, 2, 5)); // no placement: unchanged
    EXPECT_TRUE(solid == CFillSolid(CRGBColour(7)));
}

TEST(Fill, ShadeClampsAndLoseShadeFoldsIntoTints)
{
    auto fill = std::make_unique<CFillSolid>(CRGBColour(MakeRGB(0, 0, 0), L"", 40));
    fill->SetShade(500);
    EXPECT_EQ(fill->GetShade(), 100);
    fill->SetShade(50);
    auto lost = CFill::LoseShadeFill(std::move(fill));
    EXPECT_EQ(lost->GetShade(), 0);
    // tint 40 shaded by +50: 40 + 60 * 50 / 100 = 70
    EXPECT_EQ(static_cast<CFillSolid&>(*lost).GetColour().GetTint(), 70);

    struct Case {
        short tint, shade, expected;
    };
    const Case cases[] = {{0, 30, 30}, {40, -50, -30}, {-40, 50, -40 + 140 * 50 / 100}, {-40, -50, -70}, {33, -33, 33 + 133 * -33 / 100}};
    for (const Case& c : cases) {
        auto g = TwoKeyLinear();
        g->Set(0, CColourIntPair(CRGBColour(0, L"", c.tint), 0));
        g->SetShade(c.shade);
        auto out = CFill::LoseShadeFill(std::move(g));
        EXPECT_EQ(static_cast<CFillGradient&>(*out).GetAt(0).GetColour().GetTint(), c.expected) << c.tint << " " << c.shade;
    }

    auto plain = std::make_unique<CFillNone>();
    CFill* raw = plain.get();
    EXPECT_EQ(CFill::LoseShadeFill(std::move(plain)).get(), raw); // no shade: the same object
}

TEST(Fill, VisitorReplacesColours)
{
    struct ToGreen : CColourVisitor {
        void VisitColour(std::unique_ptr<CColour>& c) override { c = std::make_unique<CRGBColour>(MakeRGB(0, 255, 0)); }
    } green;
    auto g = TwoKeyLinear();
    g->Accept(green);
    EXPECT_EQ(g->GetAt(0).GetColour().GetRGB(), MakeRGB(0, 255, 0));
    EXPECT_EQ(g->GetAt(1).GetColour().GetRGB(), MakeRGB(0, 255, 0));
}

TEST(Fill, PatternsCarryResolvedColours)
{
    CFillSolid solid(CRGBColour(MakeRGB(255, 0, 0), L"", 50), L"", 128);
    solid.SetShade(-100);
    cairo_pattern_t* p = solid.CreatePattern({});
    double r, g, b, a;
    cairo_pattern_get_rgba(p, &r, &g, &b, &a);
    EXPECT_DOUBLE_EQ(r, 0); // shaded to black
    EXPECT_NEAR(a, 128 / 255.0, 1e-9);
    cairo_pattern_destroy(p);

    CTransparencyFlat flat(51);
    p = flat.CreatePattern({});
    cairo_pattern_get_rgba(p, &r, &g, &b, &a);
    EXPECT_NEAR(a, 0.2, 1e-9);
    cairo_pattern_destroy(p);

    EXPECT_EQ(CFillLinear().CreatePattern({}), nullptr); // nothing to paint
    auto degenerate = TwoKeyLinear();
    degenerate->SetControls({5, 5}, {5, 5});
    p = degenerate->CreatePattern({});
    cairo_pattern_get_rgba(p, &r, &g, &b, &a);
    EXPECT_DOUBLE_EQ(b, 1); // the last key everywhere
    cairo_pattern_destroy(p);
}
