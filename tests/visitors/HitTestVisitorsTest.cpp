#include "ModelSite.h"
#include "document/Selection.h"
#include "objects/Port.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "support/ScopedAppSettings.h"
#include "visitors/ConnectorHitTestPointVisitor.h"
#include "visitors/HitTestPointVisitor.h"
#include "visitors/HitTestRectVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {


std::string PointHits(ModelSite& site, CPoint p, bool selectInner, const LayerInfo* current = nullptr)
{
    Selection hits(&site.doc);
    HitTestPointVisitor v(&hits, p.x, p.y, selectInner, 0, false, false, nullptr);
    v.SetCurrentLayer(current);
    v.VisitPageContent(site.p0);
    return Labels(hits);
}

// A filled group large enough for the hit pictures (a pixel per 1000
// units): G.a (30000..40000) and G.b (45000..55000), both 20000..30000.
GroupObject* BigGroup(ModelSite& site)
{
    GroupObject* group = Group(site.p0->GetTopLayer(), L"g");
    const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(0x0000FF));
    Shape(group, L"g.a", CRect(30000, 20000, 40000, 30000))->SetBrushFill(red);
    Shape(group, L"g.b", CRect(45000, 20000, 55000, 30000))->SetBrushFill(red);
    group->RecalcBounds();
    return group;
}

} // namespace

TEST(HitTestPointVisitor, HitsInGroupsReportTheGroupAndLabelledMembers)
{
    ModelSite site;
    site.group->Unlink();
    delete site.group;
    GroupObject* group = BigGroup(site);
    DrawObject* member = DrawObject::AsDrawObject(group->GetFirstChild());
    struct Case {
        const wchar_t* label;
        const char* expected;
    } const cases[] = {
        {L"g.a", "g g.a"}, {L"", "g"}, {L"uNNAMED", "g"}, {L"logo: flower", "g"}, {L"Logotype", "g Logotype"},
    };
    for (const Case& c : cases) {
        member->SetLabel(c.label);
        EXPECT_EQ(PointHits(site, CPoint(35000, 25000), false), c.expected);
    }
    member->SetLabel(L"g.a");
    EXPECT_EQ(PointHits(site, CPoint(35000, 25000), true), "g.a g");
    EXPECT_EQ(PointHits(site, CPoint(42500, 25000), true), ""); // between the members
    EXPECT_EQ(PointHits(site, CPoint(25000, 25000), false), "");
}

TEST(HitTestPointVisitor, HiddenAndLockedLayersAndTheCurrentLayerRule)
{
    ModelSite site;
    ScopedAppSettings settings;
    const LayerInfo* current = site.p0->GetTopLayer()->GetInfo().get();
    Layer* second = site.AddLayer(L"second");
    const CPoint onSecond(3500, 3500);
    EXPECT_EQ(PointHits(site, onSecond, false), "second");
    second->GetInfo()->SetLocked(true);
    EXPECT_EQ(PointHits(site, onSecond, false), "");
    second->GetInfo()->SetLocked(false);
    second->GetInfo()->SetVisible(false);
    EXPECT_EQ(PointHits(site, onSecond, false), "");
    second->GetInfo()->SetVisible(true);
    settings.settings.Set(L"Edit All Layers", false);
    EXPECT_EQ(PointHits(site, onSecond, false, current), "");
    EXPECT_EQ(PointHits(site, CPoint(1500, 1500), false, current), "left");
    // The object's own lock plays no part.
    DrawObject::AsDrawObject(site.group->GetNextSibling())->SetLocked(true);
    EXPECT_EQ(PointHits(site, CPoint(1500, 1500), false, current), "left");
}

TEST(HitTestRectVisitor, MarqueesSelectWholeGroupsOnlyAndNeverAGroupByItself)
{
    ModelSite site;
    site.group->Unlink();
    delete site.group;
    site.group = BigGroup(site);
    struct Case {
        CRect query;
        int mode;
        bool selectInner;
        const char* expected;
    } const cases[] = {
        {CRect(500, 500, 60000, 35000), HitTestRectVisitor::ENCLOSED, false, "g right left"},
        {CRect(25000, 15000, 42000, 35000), HitTestRectVisitor::ENCLOSED, false, ""}, // part of the group
        {CRect(25000, 15000, 42000, 35000), HitTestRectVisitor::ENCLOSED, true, "g.a"},
        {CRect(25000, 15000, 42000, 35000), HitTestRectVisitor::TOUCHING, false, ""},
        {CRect(1500, 1500, 1600, 1600), HitTestRectVisitor::TOUCHING, false, "left"}, // inside the object
        {CRect(1500, 1500, 1600, 1600), HitTestRectVisitor::ENCLOSED, false, ""},
        {CRect(1900, 1900, 2500, 2500), HitTestRectVisitor::TOUCHING, false, "left"},
    };
    for (const Case& c : cases) {
        Selection hits(&site.doc);
        HitTestRectVisitor v(&hits, c.query, c.selectInner, 0, c.mode, nullptr);
        v.VisitPageContent(site.p0);
        EXPECT_EQ(Labels(hits), c.expected) << c.query.left << "," << c.query.top << " mode " << c.mode;
    }
    DrawObject* left = DrawObject::AsDrawObject(site.p0->GetTopLayer()->GetFirstChild());
    ASSERT_EQ(left->GetLabel(), L"left");
    EXPECT_EQ(HitTestRectVisitor::TouchCode(*left, CRect(0, 0, 5000, 5000)), HitTestRectVisitor::TOUCH_OBJECT_INSIDE);
    EXPECT_EQ(HitTestRectVisitor::TouchCode(*left, CRect(1500, 1500, 1600, 1600)), HitTestRectVisitor::TOUCH_QUERY_INSIDE);
    EXPECT_EQ(HitTestRectVisitor::TouchCode(*site.group, CRect(0, 0, 5000, 5000)), HitTestRectVisitor::TOUCH_NONE);
}

TEST(ConnectorHitTestPointVisitor, PortsNearThePointCountAsHits)
{
    ModelSite site;
    DrawObject* left = DrawObject::AsDrawObject(site.group->GetNextSibling());
    // A port well right of the shape (in its own coordinates).
    left->AddUserPort(std::make_unique<Port>(left, CPoint(4000, 500)));
    left->RecalcPortBounds();
    const CPoint port = left->GetTotalTransform().Applied(CPoint(4000, 500));
    for (const bool withTolerance : {false, true}) {
        Selection hits(&site.doc);
        ConnectorHitTestPointVisitor v(&hits, port.x + 20, port.y, false, withTolerance ? 50 : 0, false, false, nullptr);
        v.VisitPageContent(site.p0);
        EXPECT_EQ(Labels(hits), withTolerance ? "left" : "") << withTolerance;
    }
}
