// Curve objects combined into one and split into pieces, compared whole
// before, after the first run, after undo and after redo.
#include "../SameSaved.h"

#include "commands/objects/CombineCurvesCmd.h"
#include "commands/objects/ConvertToCurvesCmd.h"
#include "commands/objects/SplitCurvesCmd.h"
#include "objects/Link.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

PolyCurveObject* AddCurve(CmdDoc& d, int page, std::initializer_list<CRect> boxes, uint32_t colour)
{
    O2DPolyCurve curve;
    for (const CRect& box : boxes)
        curve.AddRect(box);
    auto* object = new PolyCurveObject();
    object->SetCurve(curve);
    object->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(colour)));
    d.PageSpread(page)->GetTopLayer()->AppendChild(object);
    return object;
}

std::vector<DrawObject*> Children(Layer* layer)
{
    std::vector<DrawObject*> all;
    for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
        all.push_back(DrawObject::AsDrawObject(t));
    return all;
}

CRect BoxOfFirstSubCurve(DrawObject* o)
{
    auto* curve = dynamic_cast<PolyCurveObject*>(o);
    return curve ? o->GetLocalTransform().Applied(curve->GetCurve()[0].GetBBox()).Normalized() : CRect();
}

} // namespace

TEST(CombineSplitCurves, CurvesOfEachSpreadBecomeOneThereWithTheFirstsLook)
{
    CmdDoc d(2);
    QuickShape* shape = d.AddShape(0, CRect(0, 0, 1000, 1000));
    PolyCurveObject* a = AddCurve(d, 0, {CRect(0, 0, 10000, 10000)}, 0x0000FF);
    PolyCurveObject* b = AddCurve(d, 0, {CRect(2000, 2000, 4000, 4000), CRect(20000, 0, 30000, 5000)}, 0x00FF00);
    PolyCurveObject* c = AddCurve(d, 1, {CRect(0, 0, 5000, 5000)}, 0xFF0000);
    PolyCurveObject* e = AddCurve(d, 1, {CRect(6000, 0, 9000, 5000)}, 0xFF00FF);
    Layer* first = d.PageSpread(0)->GetTopLayer();
    Layer* second = d.PageSpread(1)->GetTopLayer();
    const std::string before = d.Saved();
    Kernel::CPtr<CombineCurvesCmd> command(new CombineCurvesCmd());
    Selection selection = d.Select({a, shape, b, c, e});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 2u);
    PolyCurveObject* one = command->GetNewObjects()[0];
    PolyCurveObject* two = command->GetNewObjects()[1];
    auto done = [&] {
        EXPECT_EQ(Children(first), (std::vector<DrawObject*>{shape, one})) << "a shape selected with curves stays";
        EXPECT_EQ(Children(second), (std::vector<DrawObject*>{two}));
        EXPECT_EQ(one->GetCurve().GetSize(), 3u);
        EXPECT_EQ(two->GetCurve().GetSize(), 2u);
        EXPECT_TRUE(one->GetBrushFill()->IsEqual(*a->GetBrushFill()));
        EXPECT_TRUE(two->GetBrushFill()->IsEqual(*c->GetBrushFill()));
    };
    done();
    const std::string after = d.Saved();
    vt::test::UndoRedoTwice(d, before, after, done, [&] {
        EXPECT_EQ(Children(first), (std::vector<DrawObject*>{shape, a, b}));
        EXPECT_EQ(Children(second), (std::vector<DrawObject*>{c, e}));
    });
}

TEST(CombineSplitCurves, PiecesStandInTheSplitObjectsPlaceLastSubCurveFirst)
{
    CmdDoc d(1);
    QuickShape* before1 = d.AddShape(0, CRect(0, 0, 1000, 1000));
    const CRect boxes[] = {CRect(0, 0, 1000, 1000), CRect(2000, 0, 3000, 1000), CRect(4000, 0, 5000, 1000)};
    PolyCurveObject* whole = AddCurve(d, 0, {boxes[0], boxes[1], boxes[2]}, 0x123456);
    QuickShape* after1 = d.AddShape(0, CRect(0, 0, 1000, 1000));
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    const std::string before = d.Saved();
    Kernel::CPtr<SplitCurvesCmd> command(new SplitCurvesCmd());
    Selection selection = d.Select({whole});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 3u);
    auto done = [&] {
        const std::vector<DrawObject*> now = Children(layer);
        ASSERT_EQ(now.size(), 5u);
        EXPECT_EQ(now.front(), before1);
        EXPECT_EQ(now.back(), after1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(BoxOfFirstSubCurve(now[1 + i]), boxes[2 - i]);
        EXPECT_EQ(whole->GetParent(), nullptr);
    };
    done();
    const std::string after = d.Saved();
    vt::test::UndoRedoTwice(d, before, after, done, [&] {
        EXPECT_EQ(Children(layer), (std::vector<DrawObject*>{before1, whole, after1}));
    });
}

TEST(CombineSplitCurves, ConvertedObjectsBecomeCurvesOfTheirOutlineInTheirPlace)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(1000, 2000, 21000, 12000));
    a->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x336699)));
    QuickShape* b = d.AddShape(0, CRect(30000, 0, 40000, 10000));
    b->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x993366)));
    // Drawing nothing, it has no outline to convert and stays.
    QuickShape* unseen = d.AddShape(0, CRect(50000, 0, 60000, 10000));
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    const std::string before = d.Saved();
    Kernel::CPtr<ConvertToCurvesCmd> command(new ConvertToCurvesCmd());
    Selection selection = d.Select({a, b, unseen});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 2u);
    auto* curve = dynamic_cast<PolyCurveObject*>(command->GetNewObjects()[0]);
    ASSERT_NE(curve, nullptr);
    auto done = [&] {
        EXPECT_EQ(Children(layer),
                  (std::vector<DrawObject*>{command->GetNewObjects()[0], command->GetNewObjects()[1], unseen}));
        const CRect box = curve->GetLocalTransform().Applied(curve->GetCurve().GetBBox()).Normalized();
        EXPECT_NEAR(box.left, 1000, 5);
        EXPECT_NEAR(box.top, 2000, 5);
        EXPECT_NEAR(box.right, 21000, 5);
        EXPECT_NEAR(box.bottom, 12000, 5);
        EXPECT_TRUE(curve->GetBrushFill()->IsEqual(*a->GetBrushFill()));
    };
    done();
    const std::string after = d.Saved();
    vt::test::UndoRedoTwice(d, before, after, done,
                            [&] { EXPECT_EQ(Children(layer), (std::vector<DrawObject*>{a, b, unseen})); });
}

TEST(CombineSplitCurves, TheFarEndOfALinkFollowsTheObjectThatIsInTheDocument)
{
    CmdDoc d(1);
    QuickShape* a = d.AddShape(0, CRect(1000, 2000, 21000, 12000));
    a->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x336699)));
    QuickShape* far = d.AddShape(0, CRect(30000, 0, 40000, 10000));
    a->AddLink(std::make_unique<Link>(a, 1, far, 2, CPoint(25000, 5000)));
    far->AddLink(std::make_unique<Link>(far, 2, a, 1, CPoint(25000, 5000)));
    const std::string before = d.Saved();
    Kernel::CPtr<ConvertToCurvesCmd> command(new ConvertToCurvesCmd());
    Selection selection = d.Select({a});
    d.Run(command, selection);
    ASSERT_EQ(command->GetNewObjects().size(), 1u);
    auto* curve = dynamic_cast<PolyCurveObject*>(command->GetNewObjects()[0]);
    ASSERT_NE(curve, nullptr);
    auto farEnds = [&] {
        std::vector<DrawObject*> ends;
        for (int i = 0; i < far->GetLinkCount(); ++i)
            ends.push_back(far->GetLink(i)->GetToObject());
        return ends;
    };
    auto done = [&] {
        EXPECT_EQ(farEnds(), (std::vector<DrawObject*>{curve}));
        ASSERT_EQ(curve->GetLinkCount(), 1);
        EXPECT_EQ(curve->GetLink(0)->GetToObject(), far);
    };
    auto undone = [&] {
        EXPECT_EQ(farEnds(), (std::vector<DrawObject*>{a}));
        ASSERT_EQ(a->GetLinkCount(), 1);
        EXPECT_EQ(a->GetLink(0)->GetToObject(), far);
    };
    done();
    vt::test::UndoRedoTwice(d, before, d.Saved(), done, undone);
}
