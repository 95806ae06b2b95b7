// Sticky guides on a real document: which edges stick, the marker clicks,
// a guide drag carrying its objects as one undo step, and the limits of a
// grid guide drag.
#include "../../commands/SameSaved.h"

#include "document/Layout.h"
#include "platform/geometry/O2DLtRotate.h"
#include "tools/guides/GuideDragCommit.h"
#include "tools/guides/GuideEdge.h"
#include "tools/guides/StickyEdges.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace GuideEdge;
using vt::test::CmdDoc;

namespace {

struct GuideScene {
    GuideScene()
    {
        shape = d.AddShape(0, CRect(10000, 20000, 40000, 50000));
        layer = d.PageSpread(0)->GetTopLayer();
        e = StickyEdges::EdgesOf(*shape);
    }
    Selection Sel() { return d.Select({shape}); }
    CmdDoc d{1};
    QuickShape* shape = nullptr;
    Layer* layer = nullptr;
    StickyEdges::Edges e{};
};

} // namespace

TEST(StickyEdges, EdgesOnGuidesStickByTheSetting)
{
    GuideScene s;
    s.layer->AddGuide(true, s.e.left);
    s.layer->AddGuide(true, s.e.right);
    s.layer->AddGuide(false, s.e.centreY);
    s.layer->AddGuide(false, s.e.top + 1); // off by one unit: not on it
    Selection sel = s.Sel();

    StickyEdges::Update(sel, nullptr, true);
    EXPECT_EQ(s.shape->GetPossStickiness(), kLeft | kCentreY);
    EXPECT_EQ(s.shape->GetStickiness(), kRight) << "of two opposite edges the right only lies on its guide";

    // With sticky guides off, what was stuck and still lies on a guide stays
    // stuck; the rest only lies on one.
    s.shape->SetPossStickiness(kLeft | kTop);
    StickyEdges::Update(sel, nullptr, false);
    EXPECT_EQ(s.shape->GetPossStickiness(), kLeft);
    EXPECT_EQ(s.shape->GetStickiness(), kRight | kCentreY);

    // A hidden guide counts for nothing.
    s.layer->SetGuideVisible(true, s.e.left, false);
    StickyEdges::Update(sel, nullptr, true);
    EXPECT_EQ(s.shape->GetPossStickiness(), kRight | kCentreY);

    // Turned by anything but quarter turns: nothing sticks.
    const CPoint c(s.e.centreX, s.e.centreY);
    s.shape->Transform(O2DLtGeneral(O2DLtTranslate(-c.x, -c.y)) * O2DLtRotate(std::numbers::pi / 4) *
                       O2DLtTranslate(c.x, c.y));
    StickyEdges::Update(sel, nullptr, true);
    EXPECT_EQ(s.shape->GetPossStickiness(), 0);
    EXPECT_EQ(s.shape->GetStickiness(), 0);
}

TEST(StickyEdges, MarkerClicksToggleAndSwapWithTheStuckOpposite)
{
    GuideScene s;
    struct Case {
        uint8_t stuck, lying;
        int marker;
        uint8_t stuckAfter, lyingAfter;
    } cases[] = {
        {0, 0, 0, kTop, kTop},                                 // top marker on a free object
        {kTop, 0, 1, 0, kTop},                                 // its pair toggles the same edge
        {kLeft, kRight, 2, kRight, kLeft},                     // right lies, left stuck: they swap
        {0, 0, 9, kCentreY, kCentreY},
        {kCentreX, kCentreX, 10, 0, 0},
    };
    for (const Case& c : cases) {
        s.shape->SetPossStickiness(c.stuck);
        s.shape->SetStickiness(c.lying);
        ASSERT_TRUE(StickyEdges::ToggleMarker(*s.shape, c.marker));
        EXPECT_EQ(s.shape->GetPossStickiness(), c.stuckAfter) << "marker " << c.marker;
        EXPECT_EQ(s.shape->GetStickiness(), c.lyingAfter) << "marker " << c.marker;
    }
    EXPECT_FALSE(StickyEdges::ToggleMarker(*s.shape, 12));
}

TEST(GuideDragCommit, AGuideCarriesItsObjectsInOneStep)
{
    GuideScene s;
    s.layer->AddGuide(true, s.e.left);
    Selection sel = s.Sel();
    StickyEdges::Update(sel, nullptr, true);
    ASSERT_EQ(s.shape->GetPossStickiness(), kLeft);
    const std::string before = s.d.Saved();

    GuideDragCommit::RulerDrag drag;
    drag.spread = s.d.PageSpread(0);
    drag.layer = s.layer;
    drag.vertical = true;
    drag.startPosition = s.e.left;
    drag.currentPosition = s.e.left + 5000;
    drag.carried = StickyEdges::StuckTo(drag.spread, true, s.e.left);
    ASSERT_EQ(drag.carried, std::vector<DrawObject*>{s.shape});

    EXPECT_FALSE(GuideDragCommit::EndRulerDrag(&s.d.doc, drag, false, true)) << "a drag that did not move records nothing";
    ASSERT_TRUE(GuideDragCommit::EndRulerDrag(&s.d.doc, drag, true, true));
    EXPECT_EQ(StickyEdges::EdgesOf(*s.shape).left, s.e.left + 5000);
    int32_t at = 0;
    ASSERT_TRUE(s.layer->GetGuide(true, 0, at));
    EXPECT_EQ(at, s.e.left + 5000);
    EXPECT_EQ(s.shape->GetPossStickiness(), kLeft);
    EXPECT_EQ(s.d.Stack().GetSize(), 1);

    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(StickyEdges::EdgesOf(*s.shape).left, s.e.left);
    ASSERT_TRUE(s.layer->GetGuide(true, 0, at));
    EXPECT_EQ(at, s.e.left);
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(StickyEdges::EdgesOf(*s.shape).left, s.e.left + 5000);
}

TEST(GuideDragCommit, ReleasedObjectsStayAndLoseTheirEdgeAndOutsideDeletes)
{
    GuideScene s;
    s.layer->AddGuide(true, s.e.left);
    Selection sel = s.Sel();
    StickyEdges::Update(sel, nullptr, true);

    GuideDragCommit::RulerDrag drag;
    drag.spread = s.d.PageSpread(0);
    drag.layer = s.layer;
    drag.vertical = true;
    drag.startPosition = s.e.left;
    drag.currentPosition = s.e.left - 3000;
    drag.released = StickyEdges::StuckTo(drag.spread, true, s.e.left);
    ASSERT_TRUE(GuideDragCommit::EndRulerDrag(&s.d.doc, drag, true, true));
    EXPECT_EQ(StickyEdges::EdgesOf(*s.shape).left, s.e.left);
    EXPECT_EQ(s.shape->GetPossStickiness(), 0);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.shape->GetPossStickiness(), kLeft);

    // Let go outside: the guide goes, the stuck object stays.
    const std::string before = s.d.Saved();
    drag.released.clear();
    drag.carried = StickyEdges::StuckTo(drag.spread, true, s.e.left);
    drag.outside = true;
    ASSERT_TRUE(GuideDragCommit::EndRulerDrag(&s.d.doc, drag, true, true));
    EXPECT_EQ(s.layer->GetGuideCount(true), 0);
    EXPECT_EQ(StickyEdges::EdgesOf(*s.shape).left, s.e.left);
    EXPECT_EQ(s.d.Stack().GetUndo(0), L"Delete Guide");
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
}

TEST(GuideDragCommit, GridGuidesStayBetweenNeighboursAndInsideTheMargins)
{
    // Columns at 1000 (gap 200), 5000 (gap 400, dragged), 9000 (gap 200), a
    // row in between that does not count; margins 500 to 12000.
    const std::vector<CGridGuides> guides = {
        {true, true, 1000, 0, 200}, {true, false, 0, 3000, 100}, {true, true, 5000, 0, 400}, {true, true, 9000, 0, 200}};
    const CRect margins(500, 500, 12000, 8000);
    struct Case {
        int32_t x, expected;
    } cases[] = {{5000, 5000}, {1100, 1300}, {8900, 8700}, {1200, 1300}};
    for (const Case& c : cases)
        EXPECT_EQ(GuideDragCommit::ConstrainGridGuide(guides, 2, {c.x, 77}, margins).x, c.expected) << c.x;
    EXPECT_EQ(GuideDragCommit::ConstrainGridGuide(guides, 2, {1100, 77}, margins).y, 77);

    // The first column against the low margin, the last against the high one.
    EXPECT_EQ(GuideDragCommit::ConstrainGridGuide(guides, 0, {0, 0}, margins).x, 600);
    EXPECT_EQ(GuideDragCommit::ConstrainGridGuide(guides, 3, {20000, 0}, margins).x, 11900);
    // A row only meets the vertical margins.
    EXPECT_EQ(GuideDragCommit::ConstrainGridGuide(guides, 1, {0, 9000}, margins).y, 7950);
}
