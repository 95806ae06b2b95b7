#include "document/Selection.h"
#include "document/Spread.h"
#include "document/selectiondrag/SelectionSnapshot.h"

#include "../DocumentTestObjects.h"
#include "../tile/TileTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Box = vt::test::PlacedObject;

// Two boxes on the first of two spreads side by side in the multi-page view.
struct Dragged {
    vt::test::TiledDoc d{3};
    Spread* first = d.doc.GetSpread(0);
    Spread* second = d.doc.GetSpread(1);
    Box* a = new Box(CRect(1000, 1000, 5000, 5000));
    Box* b = new Box(CRect(8000, 1000, 9000, 3000));
    Selection sel{&d.doc};
    Dragged()
    {
        d.engine.SetViewMode(TileEngine::kModeMultiPage, 0);
        first->AppendChild(a);
        first->AppendChild(b);
        sel.Add(a);
        sel.Add(b);
    }
    CPoint InView(const Spread* spread, CPoint p) const
    {
        return d.engine.GetSpreadToViewTransform(spread).Applied(p);
    }
};

} // namespace

TEST(SelectionSnapshot, DoesNothingUntilItHasAViewAndASelection)
{
    Dragged g;
    g.sel.SetOrigin(g.first, CPoint(3000, 3000));
    SelectionSnapshot snapshot(false);
    snapshot.Init(nullptr, &g.sel);
    g.sel.ResetOrigin(true);
    snapshot.Update();
    EXPECT_FALSE(g.sel.HasCustomOrigin());
    snapshot.Init(&g.d.engine, nullptr);
    snapshot.Update();
    EXPECT_FALSE(g.sel.HasCustomOrigin());
}

// A drag that takes the objects to another spread (and drops the
// selection's derived state on the way) gets the origin back where it was
// on the screen, and the bounds cache as it was.
TEST(SelectionSnapshot, CarriesTheOriginToTheSpreadTheObjectsLandOn)
{
    Dragged g;
    ASSERT_NE(g.InView(g.first, CPoint(0, 0)), g.InView(g.second, CPoint(0, 0))) << "the spreads must lie apart";
    const CPoint origin(3000, 2500);
    g.sel.SetOrigin(g.first, origin);
    const CRect bounds = g.sel.GetBounds();

    SelectionSnapshot snapshot(false);
    snapshot.Init(&g.d.engine, &g.sel);
    EXPECT_TRUE(snapshot.HadCustomOrigin());
    EXPECT_TRUE(snapshot.HadCachedBounds());
    g.second->AppendChild(g.a);
    g.second->AppendChild(g.b);
    g.sel.ResetOrigin(true);
    g.sel.ClearCachedBounds();
    snapshot.Update();

    ASSERT_TRUE(g.sel.HasCustomOrigin());
    EXPECT_EQ(g.InView(g.second, g.sel.GetOrigin()), g.InView(g.first, origin));
    EXPECT_TRUE(g.sel.AreBoundsCached());
    EXPECT_EQ(g.sel.GetBounds(), bounds) << "the saved cache, not a new union";
    EXPECT_EQ(g.sel.GetOriginSpread(), g.first);
}

TEST(SelectionSnapshot, KeepSpreadLeavesTheOriginOnTheDragsSpread)
{
    Dragged g;
    const CPoint origin(3000, 2500);
    g.sel.SetOrigin(g.first, origin);
    SelectionSnapshot snapshot(true);
    snapshot.Init(&g.d.engine, &g.sel);
    g.second->AppendChild(g.a);
    g.second->AppendChild(g.b);
    g.sel.ResetOrigin(true);
    snapshot.Update();
    EXPECT_EQ(g.sel.GetOrigin(), origin) << "not carried";
    EXPECT_EQ(g.sel.GetOriginSpreadForDrag(), g.first);
}

TEST(SelectionSnapshot, NoCustomOriginStaysUnset)
{
    Dragged g;
    SelectionSnapshot snapshot(false);
    snapshot.Init(&g.d.engine, &g.sel);
    EXPECT_FALSE(snapshot.HadCustomOrigin());
    EXPECT_FALSE(snapshot.HadCachedBounds()) << "nothing read the bounds yet";
    g.second->AppendChild(g.a);
    snapshot.Update();
    EXPECT_FALSE(g.sel.HasCustomOrigin());
}
