#include "ModelSite.h"
#include "document/Selection.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/text/Frame.h"
#include "visitors/ConvertToFrameInfoVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

PolyCurveObject* Curve(Tree* parent, bool closed)
{
    O2DPolyCurve curve;
    O2DCurve& c = curve.AddNew();
    c.StartCurve(CPoint(0, 0));
    c.AddLine(CPoint(1000, 0));
    c.AddLine(CPoint(1000, 1000));
    if (closed)
        c.AddClose();
    auto* object = new PolyCurveObject;
    object->SetCurve(curve);
    parent->AppendChild(object);
    return object;
}

} // namespace

TEST(ConvertToFrameInfoVisitor, CountsClosedOutlinesAfterTheLastFrame)
{
    ModelSite site;
    Tree* layer = site.p1->GetTopLayer();
    QuickShape* rectangle = Shape(layer, L"rect");
    PolyCurveObject* open = Curve(layer, false);
    PolyCurveObject* closed = Curve(layer, true);
    auto* frame = new Frame;
    frame->InitialiseInRect(CRect(0, 0, 2000, 2000));
    layer->AppendChild(frame);

    struct Case {
        std::vector<DrawObject*> selected;
        int count;
    } const cases[] = {
        {{rectangle}, 1},
        {{open}, 0},
        {{open, closed}, 1},
        {{rectangle, frame}, 0},          // a frame sets the count back
        {{frame, rectangle, closed}, 2},  // what follows it counts again
        {{site.group}, 2},                // a group's members are walked
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Selection selection(&site.doc);
        for (DrawObject* o : cases[i].selected)
            selection.Add(o);
        ConvertToFrameInfoVisitor info;
        EXPECT_EQ(info.VisitSelection(&selection), WALK_CONTINUE);
        EXPECT_EQ(info.GetCount(), cases[i].count) << i;
        EXPECT_EQ(info.HasConvertible(), cases[i].count > 0) << i;
    }
    ConvertToFrameInfoVisitor none;
    EXPECT_EQ(none.VisitSelection(nullptr), WALK_CONTINUE);
    EXPECT_FALSE(none.HasConvertible());
}
