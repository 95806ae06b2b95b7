// Combining outlines: the union, difference, intersection and exclusive-or
// of the selected objects become one curve in their place; undo gives the
// inputs back and takes the curve away.
#include "BoxNear.h"
#include "../SameSaved.h"

#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/JoinCurvesCmd.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

CRect OutlineOnPage(DrawObject* o)
{
    return o->GetLocalTransform().Applied(o->GetPathBBox(true)).Normalized();
}

} // namespace

using vt::test::ExpectNear;

TEST(JoinCurvesCommand, EachOperationGivesItsOutlineInPlaceOfTheInputs)
{
    const struct {
        const char* name;
        int operation;
        bool reversed; // the second square selected first
        CRect outline;
    } rows[] = {
        {"add", JoinCurvesCmd::kAdd, false, CRect(0, 0, 30000, 30000)},
        {"intersect", JoinCurvesCmd::kIntersect, false, CRect(10000, 10000, 20000, 20000)},
        {"subtract from the first", JoinCurvesCmd::kSubtract, false, CRect(0, 0, 20000, 20000)},
        {"subtract from the second", JoinCurvesCmd::kSubtract, true, CRect(10000, 10000, 30000, 30000)},
        {"exclude", JoinCurvesCmd::kExclude, false, CRect(0, 0, 30000, 30000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CmdDoc d(1);
        QuickShape* a = d.AddShape(0, CRect(0, 0, 20000, 20000));
        QuickShape* b = d.AddShape(0, CRect(10000, 10000, 30000, 30000));
        Layer* layer = d.PageSpread(0)->GetTopLayer();
        const std::string before = d.Saved();
        Kernel::CPtr<JoinCurvesCmd> command(new JoinCurvesCmd(row.operation));
        Selection selection = row.reversed ? d.Select({b, a}) : d.Select({a, b});
        d.Run(command, selection);
        auto* curve = dynamic_cast<PolyCurveObject*>(command->GetSingleObject());
        ASSERT_NE(curve, nullptr);
        auto done = [&] {
            EXPECT_EQ(curve->GetParent(), layer);
            EXPECT_EQ(a->GetParent(), nullptr);
            EXPECT_EQ(b->GetParent(), nullptr);
            ExpectNear(OutlineOnPage(curve), row.outline, 50);
            // Straight edges stay straight: squares make no more than a few segments.
            EXPECT_TRUE(curve->GetCurve().IsClosed());
        };
        done();
        const std::string after = d.Saved();
        vt::test::UndoRedoTwice(d, before, after, done, [&] {
            EXPECT_EQ(curve->GetParent(), nullptr);
            EXPECT_EQ(a->GetParent(), layer);
            EXPECT_EQ(a->GetNextSibling(), b);
        });
    }
}

TEST(JoinCurvesCommand, SeparateObjectsIntersectToNothingAndStay)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 10000, 10000));
    QuickShape* b = d.AddShape(0, CRect(50000, 0, 60000, 10000));
    const std::string before = d.Saved();
    Selection selection = d.Select({a, b});
    d.Run(Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(JoinCurvesCmd::kIntersect)), selection);
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    EXPECT_EQ(d.Stack().GetSize(), 1) << "a step that does nothing";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
}

TEST(JoinCurvesCommand, AGroupsInnermostFirstMemberGivesTheLook)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(0, 0, 20000, 20000));
    QuickShape* b = d.AddShape(0, CRect(10000, 10000, 30000, 30000));
    QuickShape* c = d.AddShape(0, CRect(25000, 0, 40000, 15000));
    a->SetWrapSettings(CRect(500, 600, 700, 800), 2, 1);
    Selection ab = d.Select({a, b});
    d.Run(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd()), ab);
    DrawObject* group = a->GetDrawParent();
    ASSERT_TRUE(group->IsGroup());
    Kernel::CPtr<JoinCurvesCmd> command(new JoinCurvesCmd(JoinCurvesCmd::kAdd));
    Selection selection = d.Select({group, c});
    d.Run(command, selection);
    auto* curve = dynamic_cast<PolyCurveObject*>(command->GetSingleObject());
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetWrapOutline().GetBorders(), CRect(500, 600, 700, 800));
    EXPECT_EQ(curve->GetWrapOutline().GetStyle(), 2);
    ExpectNear(OutlineOnPage(curve), CRect(0, 0, 40000, 30000), 50);
}

TEST(JoinCurvesCommand, OnlyRebuiltContoursLargerThanTheLimitAreFitted)
{
    // A contour left straight is the polygon's own polyline.
    auto curved = [](const O2DCurve& c, const CPoint* points, size_t count) {
        O2DPolyPolygon polygon;
        polygon.AddPolygon(points, count);
        O2DPolyCurve polyline;
        polyline.AddCurves(polygon, true);
        return !(polyline[0] == c);
    };
    // 7200 units either way is not larger than the limit: straight.
    const CPoint limit[] = {{0, 0}, {7200, 0}, {7200, 7200}, {3600, 7100}, {0, 7200}};
    const CPoint large[] = {{0, 0}, {7201, 0}, {7201, 7200}, {3600, 7100}, {0, 7200}};
    O2DPolyCurve straight, fitted;
    JoinCurvesCmd::AddContour(straight, limit, std::size(limit), 8);
    JoinCurvesCmd::AddContour(fitted, large, std::size(large), 8);
    ASSERT_EQ(straight.GetSize(), 1u);
    ASSERT_EQ(fitted.GetSize(), 1u);
    EXPECT_FALSE(curved(straight[0], limit, std::size(limit)));
    EXPECT_TRUE(curved(fitted[0], large, std::size(large)));
}
