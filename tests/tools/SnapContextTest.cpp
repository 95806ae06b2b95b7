#include "ToolTestSupport.h"

#include "document/Layer.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "document/core/AppSettingsSource.h"
#include "objects/Port.h"
#include "objects/shapes/QuickShape.h"
#include "tools/SnapContext.h"
#include "tools/SnapperVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

using vt::test::ToolDoc;

namespace {

class IdleMouseTool : public MouseTool {
    VT_DECLARE_DYNCREATE(IdleMouseTool)
};
VT_IMPLEMENT_DYNCREATE(IdleMouseTool, MouseTool)

// A one-page view with a vertical ruler guide and settings of its own.
struct SnapDoc : ToolDoc {
    SnapDoc() : ToolDoc(1)
    {
        SetAppSettingsSource(&settings);
        settings.Set(L"Snapping", true);
        settings.Set(L"Dynamic Guides", false);
        spread = doc.GetSpread(0);
        page = spread->GetPageRect(0);
        guideX = page.left + 100000;
        spread->GetTopLayer()->AddGuide(true, guideX);
        toPaper = view->GetTileEngine()->GetSpreadToViewTransform(spread);
        tool = Use<IdleMouseTool>();
    }
    ~SnapDoc() { SetAppSettingsSource(nullptr); }
    CPoint Paper(CPoint spreadPoint) const { return toPaper.Applied(spreadPoint); }
    // Snaps a spread point with the given targets; answers it in spread coordinates.
    CPoint Snap(CPoint spreadPoint, uint32_t targets, bool force = false)
    {
        SnapContext context(view.get());
        context.SetTargets(targets).SetForce(force);
        CPoint p = Paper(spreadPoint);
        SnapContext::Distances d;
        context.SnapPoint(d, p);
        return toPaper.GetInverseAsGeneral().Applied(p);
    }
    OCAttributesMgr settings;
    Spread* spread = nullptr;
    CRect page;
    int32_t guideX = 0;
    O2DLtGeneral toPaper;
    IdleMouseTool* tool = nullptr;
};

} // namespace

TEST(SnapContext, GuideCatchesOnlyWithinTheZoomedToleranceAndAltOrTheSettingDecide)
{
    SnapDoc d;
    const int32_t y = d.page.top + 200000;
    struct Case {
        int zoom;
        int32_t offset;
        bool snaps;
    };
    // Five pixels of tolerance: 3750 units at 100 %, 937 at 400 %.
    for (const Case& c : {Case{100, 3000, true}, Case{100, 4500, false}, Case{400, 900, true}, Case{400, 3000, false},
                          Case{25, 14000, true}}) {
        d.view->SetZoom(c.zoom, 100);
        const CPoint got = d.Snap({d.guideX + c.offset, y}, SnapContext::kRulerGuides);
        EXPECT_EQ(got.x, c.snaps ? d.guideX : d.guideX + c.offset) << c.zoom << "% offset " << c.offset;
        EXPECT_EQ(got.y, y);
    }
    d.view->SetZoom(100, 100);
    const CPoint near(d.guideX + 1000, y);
    d.window.keys.insert(kVkAlt);
    EXPECT_EQ(d.Snap(near, SnapContext::kRulerGuides), near) << "Alt turns snapping off";
    d.settings.Set(L"Snapping", false);
    EXPECT_EQ(d.Snap(near, SnapContext::kRulerGuides).x, d.guideX) << "and on when it is off";
    d.window.keys.clear();
    EXPECT_EQ(d.Snap(near, SnapContext::kRulerGuides), near);
    EXPECT_EQ(d.Snap(near, SnapContext::kRulerGuides, true).x, d.guideX) << "forced";
}

TEST(SnapContext, CandidateChoiceBetweenGuidesPagesGridsAndObjects)
{
    SnapDoc d;
    d.doc.SetGridDotsVisible(true, false);
    const int32_t grid = static_cast<int32_t>(d.doc.GetGridDotsValue());
    ASSERT_GT(grid, 0);
    const int32_t midY = d.page.top + 200000;
    struct Case {
        const char* what;
        uint32_t targets;
        CPoint query;
        CPoint expected;
    };
    const Case cases[] = {
        {"page corner within tolerance", SnapContext::kPageEdges, {d.page.left + 2000, d.page.top - 1500},
         {d.page.left, d.page.top}},
        {"guide before page on a tie", SnapContext::kRulerGuides | SnapContext::kPageEdges,
         {d.guideX + 1000, midY}, {d.guideX, midY}},
        {"grid wins however far", SnapContext::kGrid, {grid * 7 + grid / 3, grid * 11 + grid * 2 / 3},
         {grid * 7, grid * 12}},
        {"grid loses to a nearer guide", SnapContext::kRulerGuides | SnapContext::kGrid,
         {d.guideX + 300, midY}, {d.guideX, (midY + grid / 2) / grid * grid}},
        {"pixel grid", SnapContext::kPixelGrid, {1130, 2240}, {1500, 2250}},
        {"nothing asked", 0, {d.guideX + 10, midY}, {d.guideX + 10, midY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(d.Snap(c.query, c.targets), c.expected);
    }
}

TEST(SnapContext, NearMissLeavesAFaintLineAndRaisesTheBarForLaterCandidates)
{
    SnapDoc d;
    // The guide lies 1.5 tolerances away: no snap, but a line with its distance.
    const int32_t tolerance = d.view->GetSnapTolerance().cx;
    const CPoint query(d.guideX + tolerance * 3 / 2, d.page.top + 200000);
    SnapContext context(d.view.get());
    context.SetTargets(SnapContext::kRulerGuides).SetTool(d.tool);
    CPoint p = d.Paper(query);
    SnapContext::Distances dist;
    context.SnapPoint(dist, p);
    EXPECT_EQ(p, d.Paper(query));
    EXPECT_EQ(dist.x, static_cast<uint32_t>(tolerance * 3 / 2));
    EXPECT_EQ(dist.y, SnapContext::kNothing);
    ASSERT_EQ(d.tool->GetSnapFeedback().GetLines().size(), 1u);
    const FeedbackLine& line = d.tool->GetSnapFeedback().GetLines()[0];
    EXPECT_EQ(line.kind, FeedbackLine::kGuide);
    EXPECT_TRUE(line.IsVertical());
    EXPECT_EQ(line.distance, dist.x);
    EXPECT_LT(MouseTool::SnapLineOpacity(line.distance, 5, 750), 255);
    EXPECT_EQ(MouseTool::SnapLineOpacity(0, 5, 750), 255);
}

TEST(SnapContext, RecentObjectPointsSnapWithDynamicGuidesAndSilenceThePixelGrid)
{
    SnapDoc d;
    d.settings.Set(L"Dynamic Guides", true);
    auto* box = d.AddBox(0, CRect(d.page.left + 300000, d.page.top + 300000, d.page.left + 400000,
                                  d.page.top + 380000), 0x00FF00);
    SnapContext context(d.view.get());
    EXPECT_TRUE(context.GetTargets() & SnapContext::kObjects);
    EXPECT_FALSE(context.GetTargets() & (SnapContext::kPixelGrid | SnapContext::kRulerMarks));
    const CPoint query(d.page.left + 401000, d.page.top + 500000);
    EXPECT_EQ(d.Snap(query, SnapContext::kObjects), query) << "no recent point yet";
    d.view->AddRecentPoint(box, CPoint(d.page.left + 400000, d.page.top + 380000));
    EXPECT_EQ(d.Snap(query, SnapContext::kObjects).x, d.page.left + 400000);
}

TEST(SnapContext, MoveRectPrefersTheLeftEdgeOnATieAndKeepsTheSize)
{
    SnapDoc d;
    // Left edge and centre each 1000 from a guide: the left edge wins.
    const int32_t w = 200000;
    d.spread->GetTopLayer()->AddGuide(true, d.guideX + w / 2 + 2000);
    SnapContext context(d.view.get());
    context.SetTargets(SnapContext::kRulerGuides);
    const CRect moved(d.guideX + 1000, d.page.top + 100000, d.guideX + 1000 + w, d.page.top + 150000);
    const CRect snapped = context.SnapMoveRect(d.toPaper.Applied(moved));
    const CRect back = d.toPaper.GetInverseAsGeneral().Applied(snapped);
    EXPECT_EQ(back.left, d.guideX);
    EXPECT_EQ(back.Width(), w);
    EXPECT_EQ(back.top, moved.top);
}

TEST(SnapContext, ResizeAndHandleSnapsMoveOnlyTheEdgesTheHandleOwns)
{
    SnapDoc d;
    SnapContext context(d.view.get());
    context.SetTargets(SnapContext::kRulerGuides);
    const CRect r(d.guideX - 200000, d.page.top + 100000, d.guideX - 1500, d.page.top + 200000);
    struct Case {
        int handle;
        CRect expected;
    };
    const Case cases[] = {
        {4, {r.left, r.top, d.guideX, r.bottom}}, // the right edge reaches the guide
        {3, {r.left, r.top, d.guideX, r.bottom}},
        {6, r},                                   // the left column: far from the guide
        {1, r},                                   // top row only: x is not asked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(context.SnapResizeRect(c.handle, r, d.toPaper), c.expected) << "resize handle " << c.handle;
        if (c.handle == 3) {
            EXPECT_EQ(context.SnapHandle(c.handle, r, d.toPaper), c.expected) << "handle point";
        }
    }
    EXPECT_EQ(context.GetAxes(), uint32_t(SnapContext::kAxisBoth)) << "axes restored";
}

TEST(SnapContext, SelectionPointsTakeTheLaterObjectAndRotationRoundsWithShift)
{
    SnapDoc d;
    auto* a = d.AddBox(0, CRect(d.page.left + 100000, d.page.top + 100000, d.page.left + 200000, d.page.top + 200000), 1);
    auto* b = d.AddBox(0, CRect(d.page.left + 201000, d.page.top + 201000, d.page.left + 300000, d.page.top + 300000), 2);
    Selection both(&d.doc);
    both.Add(a);
    both.Add(b);
    SnapContext context(d.view.get());
    // Within 3 pixels (2250 units) of a's bottom-right and of b's top-left.
    CPoint p(d.page.left + 200500, d.page.top + 200500);
    context.SnapToSelectionPoints(both, p);
    EXPECT_EQ(p, CPoint(d.page.left + 201000, d.page.top + 201000));
    CPoint far(d.page.left + 250000, d.page.top + 150000);
    context.SnapToSelectionPoints(both, far);
    EXPECT_EQ(far, CPoint(d.page.left + 250000, d.page.top + 150000));

    Selection one(&d.doc);
    one.Add(a);
    const CPoint origin = d.toPaper.Applied(one.GetOrigin());
    const double quarter = std::numbers::pi / 2;
    // From the right of the origin to above it: a quarter turn anticlockwise (y up).
    EXPECT_NEAR(context.SnapRotation(one, {origin.x + 1000, origin.y}, {origin.x, origin.y - 1000}), quarter, 1e-9);
    const CPoint tilted(origin.x + 1000, origin.y - 1150); // about 49 degrees
    EXPECT_NEAR(context.SnapRotation(one, {origin.x + 1000, origin.y}, tilted), std::atan2(1150.0, 1000.0), 1e-9);
    d.window.keys.insert(kVkShift);
    EXPECT_NEAR(context.SnapRotation(one, {origin.x + 1000, origin.y}, tilted), std::numbers::pi / 12 * 3, 1e-9);
}

TEST(SnapContext, PortsCatchThePointOnBothAxesAndNameTheObject)
{
    SnapDoc d;
    auto* box = d.AddBox(0, CRect(d.page.left + 300000, d.page.top + 300000, d.page.left + 400000,
                                  d.page.top + 400000), 3);
    const CPoint port(d.page.left + 350000, d.page.top + 300000);
    box->AddUserPort(std::make_unique<Port>(box, port));
    SnapContext context(d.view.get());
    context.SetTargets(SnapContext::kPorts);
    struct Case {
        CPoint query;
        bool snaps;
    };
    // Five pixels at 100 %: 3750 units, measured as a straight distance.
    for (const Case& c : {Case{{port.x + 2000, port.y - 2000}, true}, Case{{port.x + 3000, port.y + 3000}, false}}) {
        CPoint p = d.Paper(c.query);
        SnapContext::Distances dist;
        context.SnapPoint(dist, p);
        EXPECT_EQ(p, c.snaps ? d.Paper(port) : d.Paper(c.query));
        EXPECT_EQ(context.GetSnappedObject(), c.snaps ? box : nullptr);
    }
}

TEST(SnapContext, OutlinesCatchThePointOnTheNearestCurve)
{
    SnapDoc d;
    auto* shape = new QuickShape();
    ASSERT_TRUE(shape->SetShapeType(1)); // an ellipse
    const CRect r(d.page.left + 300000, d.page.top + 300000, d.page.left + 400000, d.page.top + 400000);
    shape->InitialiseInRect(r, nullptr);
    d.spread->GetTopLayer()->AppendChild(shape);
    SnapContext context(d.view.get());
    context.SetTargets(SnapContext::kPorts);
    struct Case {
        CPoint query;
        bool snaps;
        CPoint expected;
    };
    const CPoint top(r.CenterPoint().x, r.top);
    for (const Case& c : {Case{{top.x, top.y - 2500}, true, top}, Case{{top.x, top.y + 2000}, true, top},
                          Case{{top.x, top.y - 9000}, false, {top.x, top.y - 9000}}}) {
        CPoint p = d.Paper(c.query);
        SnapContext::Distances dist;
        context.SnapPoint(dist, p);
        const CPoint got = d.toPaper.GetInverseAsGeneral().Applied(p);
        EXPECT_NEAR(got.x, c.expected.x, 150) << c.query.y - top.y;
        EXPECT_NEAR(got.y, c.expected.y, 150) << c.query.y - top.y;
        EXPECT_EQ(context.GetSnappedObject(), c.snaps ? shape : nullptr);
    }
}

TEST(SnapContext, RulerMarksCatchThePointOnTheFinestMarkWhileTheRulersShow)
{
    SnapDoc d;
    const CPoint off(d.page.left + 12345, d.page.top + 23456);
    EXPECT_EQ(d.Snap(off, SnapContext::kRulerMarks, true), off) << "no rulers, no marks";
    d.settings.Set(L"Rulers Visible", true);
    double x = 0, y = 0;
    d.view->GetRulerMarkSpacing(x, y);
    ASSERT_GT(x, 0);
    // The marks count from the rulers' origin, the page's corner by default.
    const CPoint origin = d.view->GetRulerOrigin();
    const CPoint got = d.Paper(d.Snap(off, SnapContext::kRulerMarks, true));
    const CPoint query = d.Paper(off);
    for (const auto& [value, from, spacing, asked] :
         {std::tuple{got.x, origin.x, x, query.x}, std::tuple{got.y, origin.y, y, query.y}}) {
        const double steps = (value - from) / spacing;
        EXPECT_NEAR(steps, std::round(steps), 1 / spacing);
        EXPECT_LE(std::abs(value - asked), spacing / 2 + 1);
    }
}

TEST(SnapContext, WithTheBleedShownItsCornersAndThePagesTrimEdgesSnap)
{
    SnapDoc d;
    Page* page = d.spread->GetPage(0);
    ASSERT_NE(page, nullptr);
    Layout layout = page->GetLayout();
    layout.SetBleed(9000);
    page->ForwardToLayout(layout);
    const CPoint nearBleedCorner{d.page.left - 9000 + 800, d.page.top - 9000 + 600};
    // A point inside the page, near its left edge only: the edge is a line across the spread.
    const CPoint nearTrimEdge{d.page.left + 700, d.page.top + 150000};

    d.settings.Set(L"Show Bleed", false);
    EXPECT_EQ(d.Snap(nearBleedCorner, SnapContext::kPageEdges), nearBleedCorner) << "no bleed shown";
    d.settings.Set(L"Show Bleed", true);
    EXPECT_EQ(d.Snap(nearBleedCorner, SnapContext::kPageEdges), CPoint(d.page.left - 9000, d.page.top - 9000));
    EXPECT_EQ(d.Snap(nearTrimEdge, SnapContext::kPageEdges), CPoint(d.page.left, nearTrimEdge.y));
}

TEST(SnapContext, LayoutGuidesCatchOnlyAPointerInsideThePagesLayout)
{
    SnapDoc d;
    Page* page = d.spread->GetPage(0);
    ASSERT_NE(page, nullptr);
    Layout layout = page->GetLayout();
    layout.SetMargins(CRect(36000, 36000, 36000, 36000));
    layout.InsertGridGuide(CGridGuides(true, true, 200000, 0, 18000), 0);
    page->ForwardToLayout(layout);
    const int32_t column = d.page.left + 200000;
    const CPoint inside{column + 18000 + 600, d.page.top + 150000};
    EXPECT_EQ(d.Snap(inside, SnapContext::kLayoutGuides), CPoint(column + 18000, inside.y)) << "the guide's far edge";
    const CPoint inTheMargin{column + 600, d.page.top + 20000};
    EXPECT_EQ(d.Snap(inTheMargin, SnapContext::kLayoutGuides), inTheMargin);
}

TEST(SnapContext, AMasterGuideSnapsAlongTheWholeSpreadAndARestrictionToAnotherSpreadSilencesGuidesAndPages)
{
    SnapDoc d;
    Page* page = d.spread->GetPage(0);
    ASSERT_NE(page, nullptr);
    Spread* master = page->GetMasterSpread();
    ASSERT_NE(master, nullptr);
    const int32_t masterX = master->GetPageRect(0).left + 200000;
    master->GetTopLayer()->AddGuide(true, masterX);
    const int32_t onPage = d.page.left + 200000;
    EXPECT_EQ(d.Snap({onPage + 300, d.page.top + 50000}, SnapContext::kMasterGuides).x, onPage);
    const auto& lines = d.tool->GetSnapFeedback().GetLines();
    ASSERT_EQ(lines.size(), 1u);
    const CRect extent = d.spread->GetExtentRect();
    const FeedbackLine& line = lines[0];
    EXPECT_EQ(std::min(line.sourcePoint.y, line.targetPoint.y), d.Paper({0, extent.top}).y)
        << "across the spread, not the page";
    EXPECT_EQ(std::max(line.sourcePoint.y, line.targetPoint.y), d.Paper({0, extent.bottom}).y);

    // A search restricted to another spread takes nothing from this one.
    Spread* other = master;
    for (Spread* restricted : {static_cast<Spread*>(nullptr), other}) {
        SCOPED_TRACE(restricted ? "restricted elsewhere" : "unrestricted");
        const CPoint query = d.Paper({d.guideX + 300, d.page.top + 300});
        SnapperVisitor visitor(query, 1000, 1000, SnapContext::kRulerGuides | SnapContext::kMasterGuides | SnapContext::kPageEdges, 3,
                               0, nullptr, SnapperVisitor::Settings());
        visitor.SetRestrictedSpread(restricted);
        visitor.VisitSpread(*d.spread, d.toPaper);
        const CPoint snapped = visitor.GetResult();
        EXPECT_EQ(snapped != query, restricted == nullptr);
    }
}
