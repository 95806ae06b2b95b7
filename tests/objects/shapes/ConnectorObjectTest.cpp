#include "ShapeTestSupport.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "support/golden/GoldenImage.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/QuickShape.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// Port numbers of a rectangle: top, right, bottom, left.
enum Side { kTop, kRight, kBottom, kLeft };

O2DCurve Polyline(std::initializer_list<CPoint> points)
{
    O2DCurve c;
    bool first = true;
    for (CPoint p : points) {
        if (first)
            c.StartCurve(p);
        else
            c.AddLine(p);
        first = false;
    }
    return c;
}

bool IsOrthogonal(const O2DCurve& c)
{
    for (size_t i = 1; i < c.GetPointCount(); ++i)
        if (c.GetPoint(i).x != c.GetPoint(i - 1).x && c.GetPoint(i).y != c.GetPoint(i - 1).y)
            return false;
    return true;
}

// A page with two rectangles and a connector between the given sides.
struct LinkedPage {
    Spread spread;
    Layer* layer = new Layer;
    QuickShape* a = nullptr;
    QuickShape* b = nullptr;
    ConnectorObject* connector = nullptr;

    LinkedPage(const CRect& ra, const CRect& rb, Side sa, Side sb, ConnectorRouteType type)
    {
        spread.AppendChild(layer);
        a = AddShape(ra);
        b = AddShape(rb);
        const CPoint pa = PortPoint(*a, sa), pb = PortPoint(*b, sb);
        auto c = std::make_unique<ConnectorObject>();
        c->SetRouteType(type);
        c->SetConnectorCurve(Polyline({pa, CPoint((pa.x + pb.x) / 2, (pa.y + pb.y) / 2 + 7000), pb}));
        connector = c.get();
        layer->AppendChild(c.release());
        Attach(0, *a, sa, pa);
        Attach(1, *b, sb, pb);
    }

    QuickShape* AddShape(const CRect& r)
    {
        auto shape = std::make_unique<QuickShape>();
        shape->InitialiseInRect(r);
        shape->UpdateFixedPorts();
        QuickShape* raw = shape.get();
        layer->AppendChild(shape.release());
        return raw;
    }

    static CPoint PortPoint(QuickShape& shape, Side side)
    {
        CPoint p = shape.GetPort(side)->GetPosition();
        shape.GetTotalTransform().ApplyTo(p);
        return p;
    }

    void Attach(int end, QuickShape& target, Side side, CPoint at)
    {
        connector->AddLink(std::make_unique<Link>(connector, end, &target, side, at));
        target.AddLink(std::make_unique<Link>(&target, side, connector, end, at));
    }

    void Route()
    {
        O2DCurve curve = connector->GetSubCurve(0);
        connector->Reroute(nullptr, curve);
        connector->SetConnectorCurve(curve);
    }
};

} // namespace

TEST(ConnectorObject, AStraightConnectorMovesOnlyTheEndOfTheObjectThatMoved)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 0, 80000, 20000), kRight, kLeft, ConnectorRouteType::Straight);
    const O2DCurve before = page.connector->GetSubCurve(0);
    page.a->Transform(O2DLtTranslate(0, 5000));
    page.a->UpdateLinks(true);
    const O2DCurve& after = page.connector->GetSubCurve(0);
    ASSERT_EQ(after.GetPointCount(), before.GetPointCount());
    EXPECT_EQ(after.GetFirstPoint(), CPoint(20000, 15000));
    EXPECT_EQ(after.GetPoint(1), before.GetPoint(1));
    EXPECT_EQ(after.GetLastPoint(), before.GetLastPoint());
    EXPECT_EQ(page.connector->GetStartLink()->GetPosition(), CPoint(20000, 15000));
}

TEST(ConnectorObject, AnElbowConnectorFollowsItsObjectAroundThem)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 40000, 80000, 60000), kLeft, kRight,
              ConnectorRouteType::Elbow);
    page.a->Transform(O2DLtTranslate(0, 3000));
    page.a->UpdateLinks(true);
    const O2DCurve& route = page.connector->GetSubCurve(0);
    EXPECT_TRUE(IsOrthogonal(route));
    EXPECT_EQ(route.GetFirstPoint(), CPoint(0, 13000));
    EXPECT_EQ(route.GetLastPoint(), CPoint(80000, 50000));
    // It leaves a's left side to the left and enters b's right side from the right.
    EXPECT_LT(route.GetPoint(1).x, 0);
    EXPECT_GT(route.GetPoint(route.GetPointCount() - 2).x, 80000);
}

TEST(ConnectorObject, FreeElbowEndsRouteBetweenTheBarePoints)
{
    RegisterShapeTestClasses();
    ConnectorObject connector;
    connector.SetRouteType(ConnectorRouteType::Elbow);
    O2DCurve curve = Polyline({{0, 0}, {100000, 50000}});
    connector.Reroute(nullptr, curve);
    EXPECT_TRUE(IsOrthogonal(curve));
    EXPECT_EQ(curve.GetFirstPoint(), CPoint(0, 0));
    EXPECT_EQ(curve.GetLastPoint(), CPoint(100000, 50000));
    EXPECT_EQ(curve.GetPoint(1), CPoint(50000, 0)) << "right first, to the mid-line";

    ConnectorObject straight;
    O2DCurve kept = Polyline({{0, 0}, {100000, 50000}});
    straight.Reroute(nullptr, kept);
    EXPECT_EQ(kept, Polyline({{0, 0}, {100000, 50000}}));
}

TEST(ConnectorObject, AnEndLeavesARectangleThroughTheSideItIsOn)
{
    RegisterShapeTestClasses();
    QuickShape box;
    box.InitialiseInRect(CRect(10000, 10000, 30000, 20000));
    struct Case {
        CPoint s;
        RouteDirection d;
    };
    const Case cases[] = {
        {{30000, 15000}, {1, 0}},  {{10000, 15000}, {-1, 0}}, {{20000, 10000}, {0, -1}},
        {{20000, 20000}, {0, 1}},  {{10000, 10000}, {-1, 0}}, // a corner: the left test comes first
        {{29000, 15000}, {1, 0}},  {{20000, 18000}, {0, 1}},  // inside: the nearest side
    };
    for (const Case& c : cases) {
        const RouteDirection d = ConnectorObject::SideDirection(nullptr, box, c.s);
        EXPECT_EQ(d, c.d) << c.s.x << "," << c.s.y;
    }
    ConnectorObject other;
    EXPECT_TRUE(ConnectorObject::SideDirection(nullptr, other, CPoint(0, 0)).IsNone());
}

TEST(ConnectorObject, MovingAnEndToWhereItIsChangesNothing)
{
    RegisterShapeTestClasses();
    ConnectorObject connector;
    connector.SetRouteType(ConnectorRouteType::Elbow);
    const O2DCurve diagonal = Polyline({{0, 0}, {100000, 50000}});
    connector.SetConnectorCurve(diagonal);
    connector.MoveStart(CPoint(0, 0));
    EXPECT_EQ(connector.GetSubCurve(0), diagonal) << "no reroute";
    connector.MoveEnd(CPoint(100000, 60000));
    EXPECT_TRUE(IsOrthogonal(connector.GetSubCurve(0)));
    EXPECT_EQ(connector.GetEndPoint(), CPoint(100000, 60000));
}

TEST(ConnectorObject, InsideAGroupOnlyTheLinksWithinTheGroupStay)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 0, 80000, 20000), kRight, kLeft, ConnectorRouteType::Straight);
    auto group = std::make_unique<GroupObject>();
    GroupObject* g = group.get();
    page.layer->AppendChild(group.release());
    for (DrawObject* member : {static_cast<DrawObject*>(page.a), static_cast<DrawObject*>(page.connector)}) {
        member->Unlink();
        g->AppendChild(member);
    }
    g->Transform(O2DLtTranslate(1000, 0));
    ASSERT_EQ(page.connector->GetLinkCount(), 1);
    EXPECT_EQ(page.connector->GetLink(0)->GetToObject(), page.a);
    EXPECT_EQ(page.b->GetLinkCount(), 0) << "the mirror left too";
    EXPECT_TRUE(page.connector->IsConnectedTo(page.a));
    EXPECT_FALSE(page.connector->IsConnectedTo(page.b));
}

TEST(ConnectorObject, TheRouteTypeIsWrittenOnlyForElbows)
{
    RegisterShapeTestClasses();
    for (ConnectorRouteType type : {ConnectorRouteType::Straight, ConnectorRouteType::Elbow}) {
        ConnectorObject connector;
        connector.SetRouteType(type);
        auto session = OCClassPropertySession::Create();
        IClassProperty* bag = session->CreateProperty(L"Object");
        connector.GetProperties(bag);
        EXPECT_EQ(bag->HasAttribute(L"Type"), type == ConnectorRouteType::Elbow);
    }
}

TEST(ConnectorObject, ARouteAroundTwoObjectsMatchesGolden)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(20000, 20000, 60000, 50000), CRect(100000, 70000, 140000, 100000), kLeft, kRight,
              ConnectorRouteType::Elbow);
    page.Route();
    page.connector->SetPenFill(CFillSolid(CRGBColour(MakeRGB(200, 20, 20))));
    page.connector->SetLineStyle(CLineStyleSolid(1500));
    page.connector->SetBrushFill(CFillNone());
    auto rc = vt::test::MakeWhiteRC(170, 130);
    for (QuickShape* s : {page.a, page.b}) {
        s->SetBrushFill(CFillSolid(CRGBColour(MakeRGB(120, 170, 220))));
        s->SetPenFill(CFillSolid(CRGBColour(MakeRGB(0, 0, 0))));
        s->SetLineStyle(CLineStyleSolid(1000));
    }
    page.spread.Render(*rc);
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "objects", "connector_around_two", vt::test::kGoldenTolerance));
}

TEST(ConnectorObject, InnerSegmentsHaveHandlesAndMoveSideways)
{
    RegisterShapeTestClasses();
    ConnectorObject connector;
    connector.SetConnectorCurve(
        Polyline({{0, 0}, {10000, 0}, {10000, 20000}, {30000, 20000}, {30000, 40000}, {40000, 40000}}));
    // Five segments: the first and the last keep their ends on the ports.
    EXPECT_EQ(connector.GetSegmentHandles(),
              (std::vector<CPoint>{{10000, 10000}, {20000, 20000}, {30000, 30000}}));
    EXPECT_TRUE(connector.IsVerticalSegment(0));
    EXPECT_FALSE(connector.IsVerticalSegment(1));
    EXPECT_FALSE(connector.IsVerticalSegment(7));

    ASSERT_TRUE(connector.MoveSegment(0, CPoint(15000, 99999)));
    EXPECT_EQ(connector.GetSubCurve(0).GetPoint(1), CPoint(15000, 0));
    EXPECT_EQ(connector.GetSubCurve(0).GetPoint(2), CPoint(15000, 20000));
    ASSERT_TRUE(connector.MoveSegment(1, CPoint(-5, 25000)));
    EXPECT_EQ(connector.GetSubCurve(0).GetPoint(2), CPoint(15000, 25000));
    EXPECT_EQ(connector.GetSubCurve(0).GetPoint(3), CPoint(30000, 25000));
    EXPECT_FALSE(connector.MoveSegment(3, CPoint(0, 0))) << "the last segment has no handle";
}

TEST(ConnectorObject, ReversingSwapsTheEndsAndMovingAsAWholeDetaches)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 0, 80000, 20000), kRight, kLeft,
                    ConnectorRouteType::Straight);
    Link* start = page.connector->GetStartLink();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetToObject(), page.a);
    page.connector->SwapEndLinks();
    EXPECT_EQ(page.connector->GetEndLink()->GetToObject(), page.a);
    EXPECT_EQ(page.connector->GetStartLink()->GetToObject(), page.b);
    EXPECT_EQ(page.a->GetLink(0)->GetToPort(), 1) << "the mirror follows";

    page.connector->DetachAllLinks();
    EXPECT_EQ(page.connector->GetLinkCount(), 0);
    EXPECT_EQ(page.a->GetLinkCount(), 0);
    EXPECT_EQ(page.b->GetLinkCount(), 0);
}
