#include "ShapeTestSupport.h"

#include "objects/ObjectPosition.h"
#include "objects/shapes/CurveObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

O2DCurve OpenLine()
{
    O2DCurve c;
    c.StartCurve(CPoint(0, 0));
    c.AddLine(CPoint(20000, 0));
    c.AddLine(CPoint(20000, 10000));
    return c;
}

O2DCurve Square(int32_t side)
{
    O2DCurve c;
    c.SetRect(CRect(0, 0, side, side));
    return c;
}

const CFillSolid kRed{CRGBColour(MakeRGB(255, 0, 0))};

} // namespace

TEST(PolyCurveObject, NamesFollowClosednessAndTheBrushDecidesWhetherOpenCurvesFill)
{
    RegisterShapeTestClasses();
    PolyCurveObject line;
    line.SetSingleCurve(OpenLine());
    EXPECT_EQ(line.GetTypeName(), L"Line");
    EXPECT_FALSE(line.CanHaveHyperlink());
    line.SetBrushFill(kRed);
    EXPECT_TRUE(line.GetFillOpenCurve());
    line.SetBrushFill(CFillNone());
    EXPECT_FALSE(line.GetFillOpenCurve());

    O2DPolyCurve mixed;
    mixed.Add(OpenLine());
    mixed.Add(Square(5000));
    line.SetCurve(mixed);
    EXPECT_EQ(line.GetTypeName(), L"Closed Shape");
    EXPECT_TRUE(line.CanHaveHyperlink());
}

TEST(PolyCurveObject, AnUnfilledShapeIsHitOnlyNearItsOutlineWhenFillsAloneCount)
{
    RegisterShapeTestClasses();
    PolyCurveObject square;
    square.SetSingleCurve(Square(20000));
    square.SetBrushFill(CFillNone());
    square.SetLineStyle(CLineStyleSolid(1000));
    struct Case {
        CPoint p;
        bool fillOnly, hit;
    };
    const Case cases[] = {
        {{10000, 10000}, true, false}, {{10000, 10000}, false, true}, {{200, 10000}, true, true},
        {{-400, 10000}, true, true},   {{-2000, 10000}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.HitTest(c.p.x, c.p.y, 0, c.fillOnly), c.hit) << c.p.x << "," << c.p.y << " " << c.fillOnly;
    square.SetBrushFill(kRed);
    EXPECT_TRUE(square.HitTest(10000, 10000, 0, true));
}

TEST(PolyCurveObject, ConnectionPointsOfTheCurveAreItsOnlyPorts)
{
    RegisterShapeTestClasses();
    PolyCurveObject curve;
    curve.SetSingleCurve(OpenLine());
    curve.UpdateFixedPorts();
    EXPECT_EQ(curve.GetPortCount(), 0);
    O2DCurve marked = OpenLine();
    marked.SetPointType(1, PolyCurveObject::kConnectionPointType);
    curve.SetSingleCurve(marked);
    curve.UpdateFixedPorts();
    ASSERT_EQ(curve.GetPortCount(), 1);
    EXPECT_EQ(curve.GetPort(0)->GetPosition(), CPoint(20000, 0));
}

TEST(PolyCurveObject, OlderBagsAndRecordsLoadWithTheirFillRules)
{
    RegisterShapeTestClasses();
    // A bag without "FillOpenCurve" fills open curves.
    {
        PolyCurveObject source;
        source.SetSingleCurve(OpenLine());
        auto session = OCClassPropertySession::Create();
        IClassProperty* bag = session->CreateProperty(L"Object");
        source.GetProperties(bag);
        bag->RemoveAttribute(L"FillOpenCurve");
        PolyCurveObject read;
        read.SetProperties(bag);
        EXPECT_TRUE(read.GetFillOpenCurve());
        EXPECT_EQ(read.GetCurve(), source.GetCurve());
    }
    // Records: schema 0 never filled open lines, schema 1 did; a closed
    // curve keeps its fill.
    struct Case {
        int schema;
        bool closed, fillOpen, keepsFill;
    };
    const Case cases[] = {{0, false, false, false}, {0, true, false, true}, {1, false, true, true}};
    for (const Case& c : cases) {
        PolyCurveObject writer;
        writer.SetBrushFill(kRed);
        O2DPolyCurve curve;
        curve.Add(c.closed ? Square(9000) : OpenLine());
        const std::string bytes = OldRecord(
            c.schema, [&](CArchive& ar) { writer.DrawObject::Serialize(ar); }, [&](CArchive& ar) { curve.Serialize(ar); });
        PolyCurveObject read;
        ReadRecord(read, bytes);
        EXPECT_EQ(read.GetCurve(), curve) << c.schema;
        EXPECT_EQ(read.GetFillOpenCurve(), c.fillOpen) << c.schema;
        EXPECT_EQ(!read.GetBrushFill()->IsNone(), c.keepsFill) << c.schema << " closed " << c.closed;
    }
}

TEST(PolyCurveObject, OldCurveRecordsAndBagsComeBackAsPolyCurves)
{
    RegisterShapeTestClasses();
    struct Case {
        int schema;
        bool closed, fillOpen, keepsFill;
    };
    const Case cases[] = {
        {1, false, false, false}, {1, true, false, true}, {2, false, true, true}, {3, false, false, true}};
    for (const Case& c : cases) {
        PolyCurveObject writer;
        writer.SetBrushFill(kRed);
        O2DCurve curve = c.closed ? Square(7000) : OpenLine();
        const std::string bytes = OldRecord(
            c.schema, [&](CArchive& ar) { writer.DrawObject::Serialize(ar); },
            [&](CArchive& ar) {
                curve.Serialize(ar);
                if (c.schema >= 3) {
                    bool flag = c.fillOpen;
                    OCFF::SerializeAsBool(ar, flag);
                }
            });
        CurveObject read;
        ReadRecord(read, bytes);
        ASSERT_EQ(read.GetSubCurveCount(), 1u) << c.schema;
        EXPECT_EQ(read.GetSubCurve(0), curve) << c.schema;
        EXPECT_EQ(read.GetFillOpenCurve(), c.fillOpen) << c.schema;
        EXPECT_EQ(!read.GetBrushFill()->IsNone(), c.keepsFill) << c.schema;
    }

    // The old bag form holds one curve under "curve"; written again, it is a poly-curve.
    PolyCurveObject source;
    source.SetSingleCurve(OpenLine());
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Object");
    static_cast<const DrawObject&>(source).GetProperties(bag, false);
    bag->RemoveChild(bag->GetChild(L"PolyCurve"));
    source.GetSubCurve(0).GetProperties(bag->AddProperty(L"curve"));
    CurveObject old;
    old.SetProperties(bag);
    ASSERT_EQ(old.GetSubCurveCount(), 1u);
    const std::unique_ptr<DrawObject> again = PropertyRoundTrip(old);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->GetRuntimeClassName(), "PolyCurveObject");
    EXPECT_EQ(static_cast<PolyCurveObject&>(*again).GetCurve(), old.GetCurve());
}

TEST(PolyCurveObject, DefaultsFillOnlyWhatCanBeFilled)
{
    RegisterShapeTestClasses();
    OCAttributesMgr settings;
    settings.Set(L"DefaultBrushFill", kRed);
    settings.Set(L"DefaultLineStyle", CLineStyleSolid(750));
    settings.Set(L"DefaultFillOpenCurve", false);
    PolyCurveObject line, shape;
    line.SetSingleCurve(OpenLine());
    shape.SetSingleCurve(Square(5000));
    line.ApplyDefaultAttributes(settings);
    shape.ApplyDefaultAttributes(settings);
    EXPECT_TRUE(line.GetBrushFill() == nullptr || line.GetBrushFill()->IsNone());
    EXPECT_FALSE(line.GetFillOpenCurve());
    ASSERT_NE(shape.GetBrushFill(), nullptr);
    EXPECT_FALSE(shape.GetBrushFill()->IsNone());
    ASSERT_NE(shape.GetLineStyle(), nullptr);
    EXPECT_EQ(shape.GetLineStyle()->GetWidth(), 750);

    OCAttributesMgr stored;
    shape.StoreDefaultAttributes(stored);
    EXPECT_TRUE(stored.HasKey(L"DefaultBrushFill"));
    EXPECT_TRUE(stored.HasKey(L"DefaultFillOpenCurve"));
}

TEST(PolyCurveObject, AFullPositionPutsTheCurveBack)
{
    RegisterShapeTestClasses();
    PolyCurveObject curve;
    curve.SetSingleCurve(OpenLine());
    const std::unique_ptr<ObjectPosition> position = curve.CreatePosition(true);
    curve.SetSingleCurve(Square(3000));
    position->Apply(true);
    EXPECT_EQ(curve.GetSubCurve(0), OpenLine());
}
