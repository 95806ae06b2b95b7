#include "ShapeTestSupport.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "support/golden/GoldenImage.h"
#include "objects/shapes/ConnectorDraft.h"
#include "objects/shapes/ConnectorEditor.h"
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

#include <chrono>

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

// Snaps a point to the nearest port of the page's two shapes within a tolerance.
struct PortSnapper : IConnectorEndSnapper {
    std::vector<QuickShape*> shapes;
    int32_t tolerance = 1000;
    DrawObject* FindSnappedPort(CPoint point, CPoint& snapped) const override
    {
        for (QuickShape* shape : shapes)
            for (int i = 0; i < shape->GetPortCount(); ++i) {
                CPoint p = shape->GetPort(i)->GetPosition();
                shape->GetTotalTransform().ApplyTo(p);
                if (std::abs(p.x - point.x) <= tolerance && std::abs(p.y - point.y) <= tolerance) {
                    snapped = p;
                    return shape;
                }
            }
        return nullptr;
    }
    O2DLtGeneral GetObjectToViewTransform(DrawObject& object) const override { return object.GetTotalTransform(); }
};

// Whether a horizontal or vertical polyline passes through the inside of the rectangle.
bool CrossesInside(const O2DCurve& c, const CRect& r)
{
    for (size_t i = 1; i < c.GetPointCount(); ++i) {
        const CPoint a = c.GetPoint(i - 1), b = c.GetPoint(i);
        const int32_t x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
        if (x1 > r.left && x0 < r.right && y1 > r.top && y0 < r.bottom)
            return true;
    }
    return false;
}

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

TEST(ConnectorObject, ARouteAroundTwoOtherObstaclesMatchesGolden)
{
    RegisterShapeTestClasses();
    // From the right of a to the left of b, level with each other; two
    // other shapes stand in the way, one across the straight line and one
    // across the way down round the first.
    LinkedPage page(CRect(10000, 50000, 40000, 80000), CRect(150000, 50000, 180000, 80000), kRight, kLeft,
                    ConnectorRouteType::Elbow);
    QuickShape* first = page.AddShape(CRect(70000, 40000, 90000, 120000));
    QuickShape* second = page.AddShape(CRect(100000, 10000, 120000, 90000));
    page.Route();
    const O2DCurve& route = page.connector->GetSubCurve(0);
    EXPECT_TRUE(IsOrthogonal(route));
    EXPECT_EQ(route.GetFirstPoint(), LinkedPage::PortPoint(*page.a, kRight));
    EXPECT_EQ(route.GetLastPoint(), LinkedPage::PortPoint(*page.b, kLeft));
    for (const CRect& r : {CRect(70001, 40001, 89999, 119999), CRect(100001, 10001, 119999, 89999),
                           CRect(10001, 50001, 39999, 79999), CRect(150001, 50001, 179999, 79999)})
        EXPECT_FALSE(CrossesInside(route, r)) << r.left;

    page.connector->SetPenFill(CFillSolid(CRGBColour(MakeRGB(200, 20, 20))));
    page.connector->SetLineStyle(CLineStyleSolid(1500));
    page.connector->SetBrushFill(CFillNone());
    for (QuickShape* s : {page.a, page.b, first, second}) {
        const bool end = s == page.a || s == page.b;
        s->SetBrushFill(CFillSolid(CRGBColour(end ? MakeRGB(120, 170, 220) : MakeRGB(200, 200, 200))));
        s->SetPenFill(CFillSolid(CRGBColour(MakeRGB(0, 0, 0))));
        s->SetLineStyle(CLineStyleSolid(1000));
    }
    auto rc = vt::test::MakeWhiteRC(200, 150);
    page.spread.Render(*rc);
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "objects", "connector_around_obstacles", vt::test::kGoldenTolerance));

    // Boxed in on every side, the route passes the ends' objects alone.
    LinkedPage boxed(CRect(10000, 50000, 40000, 80000), CRect(150000, 50000, 180000, 80000), kRight, kLeft,
                     ConnectorRouteType::Elbow);
    boxed.AddShape(CRect(45000, -200000, 145000, 300000));
    boxed.Route();
    EXPECT_TRUE(IsOrthogonal(boxed.connector->GetSubCurve(0)));
    EXPECT_EQ(boxed.connector->GetEndPoint(), LinkedPage::PortPoint(*boxed.b, kLeft));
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

// A loop: both ends meet one object at one point, at one port or at two.
// Each mirror must follow its own end, not the first that looks alike.
TEST(ConnectorObject, ReversingALoopSwapsEachEndsOwnMirror)
{
    RegisterShapeTestClasses();
    for (const int32_t endPort : {kRight, kLeft}) {
        SCOPED_TRACE(endPort);
        QuickShape target;
        ConnectorObject connector;
        const CPoint at(20000, 10000);
        connector.AddLink(std::make_unique<Link>(&connector, 0, &target, kRight, at));
        target.AddLink(std::make_unique<Link>(&target, kRight, &connector, 0, at));
        connector.AddLink(std::make_unique<Link>(&connector, 1, &target, endPort, at));
        target.AddLink(std::make_unique<Link>(&target, endPort, &connector, 1, at));

        connector.SwapEndLinks();
        ASSERT_EQ(connector.GetLinkCount(), 2);
        ASSERT_EQ(target.GetLinkCount(), 2);
        // Every link of the connector has exactly one mirror naming the same ends.
        for (int i = 0; i < connector.GetLinkCount(); ++i) {
            const Link* link = connector.GetLink(i);
            int mirrors = 0;
            for (int k = 0; k < target.GetLinkCount(); ++k) {
                const Link* m = target.GetLink(k);
                mirrors += m->GetToPort() == link->GetFromPort() && m->GetFromPort() == link->GetToPort();
            }
            EXPECT_EQ(mirrors, 1) << "connector end " << link->GetFromPort();
        }
        EXPECT_NE(target.GetLink(0)->GetToPort(), target.GetLink(1)->GetToPort()) << "one mirror per end";
        EXPECT_EQ(target.GetLink(0)->GetToPort(), 1) << "the start's mirror now names the end";
        connector.DetachAllLinks();
    }
}

TEST(ConnectorTools, AClickWithoutMovementMakesNoConnectorAndADragMakesOneInTheSpread)
{
    RegisterShapeTestClasses();
    ConnectorDraft draft;
    draft.Begin(CPoint(1000, 1000), CPoint(1000, 1000), nullptr);
    ASSERT_TRUE(draft.IsDrawing());
    draft.Move(CPoint(1000, 1000), nullptr);
    EXPECT_EQ(draft.End(CPoint(1000, 1000), nullptr, O2DLtTranslate(0, 0)), nullptr);
    EXPECT_FALSE(draft.IsDrawing());

    draft.Begin(CPoint(1000, 1000), CPoint(2000, 1000), nullptr);
    draft.Move(CPoint(5000, 3000), nullptr);
    EXPECT_EQ(draft.GetWorkingCurve()->GetLastPoint(), CPoint(5000, 3000));
    std::unique_ptr<ConnectorObject> made = draft.End(CPoint(6000, 4000), nullptr, O2DLtTranslate(-1000, 500));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRouteType(), ConnectorRouteType::Straight);
    EXPECT_EQ(made->GetStartPoint(), CPoint(0, 1500));
    EXPECT_EQ(made->GetEndPoint(), CPoint(5000, 4500));
    ASSERT_NE(made->GetLineStyle(), nullptr);
    EXPECT_TRUE(made->GetLineStyle()->IsInternalEnds());
    EXPECT_FALSE(draft.IsDrawing());
}

TEST(ConnectorTools, AnElbowDrawnBetweenTwoObjectsAvoidsBothWhileItIsDragged)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 40000, 80000, 60000), kRight, kLeft,
                    ConnectorRouteType::Straight);
    PortSnapper snapper;
    snapper.shapes = {page.a, page.b};
    const CPoint from = LinkedPage::PortPoint(*page.a, kLeft), to = LinkedPage::PortPoint(*page.b, kRight);
    ConnectorDraft draft(ConnectorRouteType::Elbow);
    draft.Begin(from, from + CPoint(100, 100), nullptr);
    draft.Move(to, &snapper);
    const O2DCurve& route = *draft.GetWorkingCurve();
    EXPECT_TRUE(IsOrthogonal(route));
    EXPECT_EQ(route.GetFirstPoint(), from);
    EXPECT_EQ(route.GetLastPoint(), to);
    // Leaving and entering at the ports, the route only touches the shapes' edges there.
    EXPECT_FALSE(CrossesInside(route, CRect(1, 1, 19999, 19999)));
    EXPECT_FALSE(CrossesInside(route, CRect(60001, 40001, 79999, 59999)));
    draft.Cancel();
    EXPECT_EQ(draft.GetConnector(), nullptr);
}

TEST(ConnectorTools, TheHoverShowsThePortsNearThePointerAndThePortItSnapsTo)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 0, 80000, 20000), kRight, kLeft,
                    ConnectorRouteType::Straight);
    PortSnapper snapper;
    snapper.shapes = {page.a, page.b};
    ConnectorEditor editor;
    const CPoint top = LinkedPage::PortPoint(*page.a, kTop);
    editor.UpdateHover({page.a, page.connector}, page.connector, snapper, top + CPoint(200, -300));
    EXPECT_EQ(editor.GetHoverObjects(), std::vector<DrawObject*>{page.a});
    EXPECT_EQ(editor.GetHoveredObject(), page.a);
    EXPECT_EQ(editor.GetHoveredPoint(), top);
    const auto identity = [](DrawObject& o) { return o.GetTotalTransform(); };
    std::vector<ConnectorEditor::Mark> marks = editor.PortMarks(identity);
    ASSERT_EQ(marks.size(), size_t(page.a->GetPortCount()) + 1);
    EXPECT_EQ(marks.back(), (ConnectorEditor::Mark{top, ConnectorEditor::MarkKind::HoveredPort, nullptr}));
    EXPECT_EQ(marks.front().object, page.a);

    // A port of an object that is not shown is not offered.
    editor.UpdateHover({page.b}, nullptr, snapper, top);
    EXPECT_EQ(editor.GetHoveredObject(), nullptr);
    EXPECT_EQ(editor.GetHoveredPoint(), CPoint(-1, -1));
    EXPECT_EQ(editor.PortMarks(identity).size(), size_t(page.b->GetPortCount()));
    editor.ClearHover();
    EXPECT_TRUE(editor.GetHoverObjects().empty());

    const std::vector<ConnectorEditor::Mark> ends = ConnectorEditor::EndMarks(page.connector, O2DLtTranslate(10, 20));
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].at, page.connector->GetStartPoint() + CPoint(10, 20));
    EXPECT_EQ(ends[1].at, page.connector->GetEndPoint() + CPoint(10, 20));
    EXPECT_TRUE(ConnectorEditor::EndMarks(nullptr, O2DLtTranslate(0, 0)).empty());
}

TEST(ConnectorTools, OnlyInnerSegmentsHaveHandlesAndTheyDragSideways)
{
    RegisterShapeTestClasses();
    ConnectorObject straight;
    straight.SetConnectorCurve(Polyline({{0, 0}, {40000, 0}}));
    EXPECT_TRUE(straight.GetSegmentHandles().empty());

    ConnectorObject elbow;
    elbow.SetConnectorCurve(Polyline({{0, 0}, {10000, 0}, {10000, 20000}, {30000, 20000}}));
    ASSERT_EQ(elbow.GetSegmentHandles(), std::vector<CPoint>{CPoint(10000, 10000)}) << "the middle of the second segment";

    // Client pixels at 100 units a pixel.
    const O2DLtGeneral toClient(0.01, 0, 5, 0, 0.01, 7);
    ConnectorEditor editor;
    EXPECT_TRUE(editor.HitSegmentHandle(elbow, toClient, CPoint(105 + 3, 107 - 3)));
    EXPECT_EQ(editor.GetSegmentHandle(), 0);
    EXPECT_EQ(editor.GetSegmentCursor(&elbow, ConnectorEditor::kSegmentDragMode),
              ConnectorEditor::kVerticalSegmentCursor);
    EXPECT_EQ(editor.GetSegmentCursor(&elbow, ConnectorEditor::kEndDragMode), 0);
    EXPECT_FALSE(editor.HitSegmentHandle(elbow, toClient, CPoint(105 + 4, 107)));
    EXPECT_EQ(editor.GetSegmentHandle(), -1);

    // The working curve lies in the view, shifted by (500, -500) from the connector.
    O2DCurve working = elbow.GetSubCurve(0);
    working.Transform(O2DLtTranslate(500, -500));
    ASSERT_TRUE(ConnectorEditor::MoveSegment(working, 0, CPoint(20500, 77777), O2DLtTranslate(-500, 500)));
    EXPECT_EQ(working.GetPoint(0), CPoint(500, -500)) << "the ends stay";
    EXPECT_EQ(working.GetPoint(1), CPoint(20500, -500));
    EXPECT_EQ(working.GetPoint(2), CPoint(20500, 19500));
    EXPECT_EQ(working.GetPoint(3), CPoint(30500, 19500));
    EXPECT_FALSE(ConnectorEditor::MoveSegment(working, 1, CPoint(0, 0), O2DLtTranslate(0, 0)));
}

TEST(ConnectorTools, DraggingTheWholeConnectorTakesItOffItsObjects)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(60000, 0, 80000, 20000), kRight, kLeft,
                    ConnectorRouteType::Straight);
    ConnectorEditor::AfterEditDrag(ConnectorEditor::AsConnector(page.connector));
    EXPECT_EQ(page.connector->GetLinkCount(), 0);
    EXPECT_EQ(page.a->GetLinkCount(), 0);
    EXPECT_EQ(page.b->GetLinkCount(), 0);
    EXPECT_EQ(ConnectorEditor::AsConnector(page.a), nullptr);
    EXPECT_EQ(ConnectorEditor::ContextToolbarGroups().front().front(), ConnectorEditor::kConnectorTool);
}

TEST(ConnectorObject, ACrowdedLayerKeepsReroutingQuick)
{
    RegisterShapeTestClasses();
    LinkedPage page(CRect(0, 0, 20000, 20000), CRect(400000, 300000, 420000, 320000), kRight, kLeft,
                    ConnectorRouteType::Elbow);
    // A grid of 100 shapes across the way; only the first few near it count.
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 10; ++k)
            page.AddShape(CRect(40000 + i * 35000, 10000 + k * 30000, 50000 + i * 35000, 20000 + k * 30000));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        page.Route();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(ms.count(), 2000) << "20 routes";
    EXPECT_TRUE(IsOrthogonal(page.connector->GetSubCurve(0)));
    EXPECT_EQ(page.connector->GetEndPoint(), LinkedPage::PortPoint(*page.b, kLeft));
}
