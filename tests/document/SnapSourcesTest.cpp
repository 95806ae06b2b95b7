#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/SnapSources.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

namespace {

// A page at (10000, 20000) of 500000 x 700000 on a master whose page lies at
// the origin.
struct Sheet {
    KendrelDoc doc;
    Spread* master = new Spread;
    Spread* spread = new Spread;
    Page* page = nullptr;
    Sheet()
    {
        RegisterDocumentClasses();
        doc.InsertMasterSpread(master);
        master->InsertPage(std::make_unique<Page>(CRect(0, 0, 500000, 700000), false), nullptr);
        doc.InsertSpread(spread);
        page = spread->InsertPage(std::make_unique<Page>(CRect(10000, 20000, 510000, 720000), false), master);
    }
    Layer& Top() { return *spread->GetTopLayer(); }
};

using namespace SnapSources;

} // namespace

TEST(SnapSourcesTest, RulerGuidesFollowTheSettingAndTheLayersVisibility)
{
    Sheet s;
    s.Top().AddGuide(true, 100000);
    s.Top().AddGuide(false, 300000);
    SnapCollector near(CPoint(100040, 300090), 100);
    Settings settings;
    EXPECT_EQ(OfferRulerGuides(*s.spread, near, kRulerGuides, settings), 0);
    ASSERT_TRUE(near.GetX());
    ASSERT_TRUE(near.GetY());
    EXPECT_EQ(near.Snapped(), CPoint(100000, 300000));
    EXPECT_EQ(near.GetX()->kind, SnapCandidate::kGuide);
    EXPECT_EQ(near.GetX()->colour, settings.guideColour);
    EXPECT_EQ(near.GetX()->first.y, s.spread->GetExtentRect().top) << "along the whole extent";

    SnapCollector far(CPoint(100200, 300090), 100);
    OfferRulerGuides(*s.spread, far, kRulerGuides, settings);
    EXPECT_FALSE(far.GetX()) << "beyond the tolerance";

    settings.snapToGuides = false;
    SnapCollector off(CPoint(100040, 300090), 100);
    OfferRulerGuides(*s.spread, off, kRulerGuides, settings);
    EXPECT_FALSE(off.GetX());
    settings.snapToGuides = true;

    s.Top().GetInfo()->SetVisible(false);
    SnapCollector hidden(CPoint(100040, 300090), 100);
    OfferRulerGuides(*s.spread, hidden, kRulerGuides, settings);
    EXPECT_FALSE(hidden.GetX()) << "a guide on a hidden layer never snaps";

    // Exact hits on every asked axis end the walk.
    s.Top().GetInfo()->SetVisible(true);
    SnapCollector exact(CPoint(100000, 300000), 100);
    EXPECT_EQ(OfferRulerGuides(*s.spread, exact, kRulerGuides, settings), 2);
}

TEST(SnapSourcesTest, TheFirstOfTwoEquallyNearGuidesStays)
{
    Sheet s;
    s.Top().AddGuide(true, 1000);
    s.Top().AddGuide(true, 1100);
    SnapCollector c(CPoint(1050, 0), 100, true, false);
    OfferRulerGuides(*s.spread, c, kRulerGuides, Settings());
    ASSERT_TRUE(c.GetX());
    EXPECT_EQ(c.GetX()->first.x, 1000);
    s.Top().AddGuide(true, 1049);
    SnapCollector nearer(CPoint(1050, 0), 100, true, false);
    OfferRulerGuides(*s.spread, nearer, kRulerGuides, Settings());
    EXPECT_EQ(nearer.GetX()->first.x, 1049);
}

TEST(SnapSourcesTest, MasterGuidesSnapOnThePageEvenWithoutSnapToGuides)
{
    Sheet s;
    s.master->GetTopLayer()->AddGuide(true, 50000);   // at 60000 on the page
    s.master->GetTopLayer()->AddGuide(true, 600000);  // beyond the page's right edge
    Settings settings;
    settings.snapToGuides = false;
    SnapCollector c(CPoint(60010, 0), 100, true, false);
    OfferMasterGuides(*s.spread, c, kMasterGuides, settings);
    ASSERT_TRUE(c.GetX());
    EXPECT_EQ(c.GetX()->first.x, 60000);
    SnapCollector off(CPoint(610000, 0), 100, true, false);
    OfferMasterGuides(*s.spread, off, kMasterGuides, settings);
    EXPECT_FALSE(off.GetX()) << "off the page";
    SnapCollector notAsked(CPoint(60010, 0), 100, true, false);
    OfferMasterGuides(*s.spread, notAsked, kRulerGuides, settings);
    EXPECT_FALSE(notAsked.GetX());
}

TEST(SnapSourcesTest, MasterGuidesFollowTheVisibilityOfThePagesOwnMasterLayerAndTheMasters)
{
    Sheet s;
    s.master->GetTopLayer()->AddGuide(true, 50000); // at 60000 on the page
    Layer* masterLayer = nullptr;
    for (Layer* l = s.spread->GetFirstLayer(); l; l = s.spread->GetNextLayer(l))
        if (l->GetPageItem(0) == s.master)
            masterLayer = l;
    ASSERT_NE(masterLayer, nullptr) << "the page names its master through a layer of its spread";
    struct Case {
        const char* name;
        bool pageLayerShown;
        bool masterLayerShown;
        bool snaps;
    } const cases[] = {
        {"both shown", true, true, true},
        {"the page hides its master layer", false, true, false},
        {"the master hides its own layer", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        masterLayer->GetInfo()->SetVisible(c.pageLayerShown);
        s.master->GetTopLayer()->GetInfo()->SetVisible(c.masterLayerShown);
        SnapCollector collector(CPoint(60010, 0), 100, true, false);
        OfferMasterGuides(*s.spread, collector, kMasterGuides, Settings());
        EXPECT_EQ(collector.GetX().has_value(), c.snaps);
    }
}

TEST(SnapSourcesTest, LayoutGuidesOfferBothEdgesWithinTheMargins)
{
    Sheet s;
    Layout layout;
    layout.SetMargins(CRect(36000, 36000, 36000, 36000));
    layout.InsertGridGuide(CGridGuides(true, true, 100000, 0, 9000), 0); // column guide, edges 110000 and 119000
    s.page->ForwardToLayout(layout);
    Settings settings;
    SnapCollector second(CPoint(119050, 300000), 100, true, false);
    OfferLayoutGuides(*s.page, second, kLayoutGuides, settings);
    ASSERT_TRUE(second.GetX());
    EXPECT_EQ(second.GetX()->first.x, 119000);
    EXPECT_EQ(second.GetX()->extra, -9000) << "the other edge lies 9000 to the left";
    EXPECT_EQ(second.GetX()->kind, SnapCandidate::kLayoutGuide);
    EXPECT_EQ(second.GetX()->first.y, s.page->GetMarginRect().top) << "spans the layout rectangle";
    EXPECT_EQ(second.GetX()->style, 2);

    SnapCollector outside(CPoint(119050, 30000), 100, true, false); // in the top margin
    OfferLayoutGuides(*s.page, outside, kLayoutGuides, settings);
    EXPECT_FALSE(outside.GetX());

    // The whole spread: page corners snap as points.
    SnapCollector corner(CPoint(10020, 20030), 100);
    EXPECT_EQ(OfferSpread(*s.spread, corner, kPages, settings), 0);
    EXPECT_EQ(corner.Snapped(), CPoint(10000, 20000));
    SnapCollector exact(CPoint(10000, 20000), 100);
    EXPECT_EQ(OfferSpread(*s.spread, exact, kEverything, settings), 2);
}
