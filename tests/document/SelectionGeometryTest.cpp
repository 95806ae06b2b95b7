#include "document/DragConstraints.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/styling/IFillSwatch.h"
#include "document/styling/SelectionAttributes.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Placed = vt::test::PlacedObject;

class Box : public Placed {
public:
    using Placed::Placed;
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Box>(*this); }
    bool IsGroup() const override { return group; }
    bool IsInnerSpread() const override { return inner; }
    bool CanHaveLine() const override { return takesLine; }
    bool CanHaveFill() const override { return takesFill; }
    bool CanTakeTransparency() const override { return takesTransparency; }
    bool AllowsBorderPage() const override { return takesBorder; }
    bool IsHtmlText() const override { return html; }
    bool HasNoColourAttributes() const override { return fixedColours; }
    DrawObject* GetMergeArea() override { return mergeArea ? mergeArea : Placed::GetMergeArea(); }
    bool group = false;
    bool takesTransparency = true;
    bool takesBorder = true;
    bool html = false;
    bool fixedColours = false;
    DrawObject* mergeArea = nullptr; // the object stands as its members' merge area
    std::vector<int> effectResolutions;

protected:
    bool ComputeEffects(int resolution) override
    {
        effectResolutions.push_back(resolution);
        return true;
    }

public:
    bool inner = false;
    bool takesLine = true;
    bool takesFill = true;
};

// One spread with three boxes side by side, and a second spread.
struct Site {
    KendrelDoc doc;
    Spread* spread = new Spread;
    Spread* other = new Spread;
    Box* left = new Box(CRect(0, 0, 100, 50));
    Box* middle = new Box(CRect(200, 100, 300, 200));
    Box* right = new Box(CRect(400, -40, 500, 10));
    Box* away = new Box(CRect(0, 0, 10, 10));
    Site()
    {
        RegisterDocumentClasses();
        doc.InsertSpread(spread);
        doc.InsertSpread(other);
        for (Box* b : {left, middle, right})
            spread->AppendChild(b);
        other->AppendChild(away);
    }
};

const OrvelGDI::CFillSolid& Red()
{
    static const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(0x0000FF));
    return red;
}

} // namespace

TEST(SelectionGeometry, BoundsAreCachedUntilTheMembersChange)
{
    Site s;
    Selection sel(&s.doc);
    EXPECT_EQ(sel.GetBounds(), CRect());
    sel.Add(s.left);
    EXPECT_EQ(sel.GetBounds(), CRect(0, 0, 100, 50)) << "one object: its own box";
    sel.Add(s.middle);
    sel.Add(s.away); // another spread: left out of the union
    EXPECT_EQ(sel.GetBounds(), CRect(0, 0, 300, 200));
    EXPECT_EQ(sel.GetOriginSpread(), s.spread);
    sel.Add(s.right);
    EXPECT_EQ(sel.GetBounds(), CRect(0, -40, 500, 200)) << "adding dropped the cached box";
    sel.Remove(s.right);
    EXPECT_EQ(sel.GetBounds(), CRect(0, 0, 300, 200));
    EXPECT_EQ(sel.GetBoundingRect(s.other), CRect(0, 0, 10, 10));
    EXPECT_EQ(sel.GetBoundingRect(nullptr), CRect()) << "no object without a spread";
    EXPECT_EQ(sel.GetBoundsForSnapping(), CRect(0, 0, 300, 200));
    EXPECT_EQ(sel.GetBoundsForSnapping(s.right), CRect(0, 0, 100, 50));
}

TEST(SelectionGeometry, TheOriginFollowsTheBoundsUntilSetAndSitsOnHandles)
{
    Site s;
    Selection sel(&s.doc);
    sel.Add(s.left);
    sel.Add(s.middle);
    EXPECT_EQ(sel.GetOrigin(), CPoint(150, 100)) << "the centre while no origin is set";
    EXPECT_EQ(sel.GetOriginHandle(), Selection::kNoCustomOrigin);
    sel.SetOriginToHandle(Selection::kBottomRight);
    EXPECT_TRUE(sel.HasCustomOrigin());
    EXPECT_EQ(sel.GetOrigin(), CPoint(300, 200));
    EXPECT_EQ(sel.GetOriginHandle(), Selection::kBottomRight);
    EXPECT_TRUE(sel.IsOriginOnHandle());
    sel.SetOrigin(s.spread, CPoint(7, 9));
    EXPECT_EQ(sel.GetOriginHandle(), Selection::kOrigin);
    EXPECT_FALSE(sel.IsOriginOnHandle());
    sel.Add(s.right);
    EXPECT_FALSE(sel.HasCustomOrigin()) << "a member change drops the origin";

    const struct {
        int code;
        CPoint point;
    } handles[] = {
        {Selection::kTopCentre, {250, -40}},  {Selection::kBottomCentre, {250, 200}}, {Selection::kMiddleLeft, {0, 80}},
        {Selection::kMiddleRight, {500, 80}}, {Selection::kTopLeft, {0, -40}},        {Selection::kCentre, {250, 80}},
        {42, {-1, -1}},
    };
    for (const auto& h : handles)
        EXPECT_EQ(sel.GetHandlePoint(h.code), h.point) << h.code;

    // One object keeps its own centre.
    Selection one(&s.doc, s.middle);
    EXPECT_EQ(one.GetOrigin(), CPoint(250, 150));
    one.SetOrigin(s.spread, CPoint(210, 110));
    EXPECT_TRUE(s.middle->IsRotationCentreSet());
    EXPECT_EQ(one.GetOrigin(), CPoint(210, 110));
    EXPECT_TRUE(one.ResetOrigin(false));
    EXPECT_FALSE(s.middle->IsRotationCentreSet());
    EXPECT_FALSE(one.HasCustomOrigin());
}

TEST(SelectionGeometry, QuestionsAskedOfEveryObject)
{
    Site s;
    Selection sel(&s.doc);
    EXPECT_TRUE(sel.AnyCanFill());
    EXPECT_TRUE(sel.AllCanTakeLine());
    EXPECT_FALSE(sel.IsGroupLike());
    s.left->takesLine = false;
    s.left->takesFill = false;
    sel.Add(s.left);
    EXPECT_FALSE(sel.AnyCanFill()) << "one object decides";
    EXPECT_FALSE(sel.AnyCanTakeLine());
    sel.Add(s.middle);
    EXPECT_TRUE(sel.AnyCanFill());
    EXPECT_TRUE(sel.AnyCanTakeLine());
    EXPECT_FALSE(sel.AllCanTakeLine());
    EXPECT_TRUE(sel.IsGroupLike());
    EXPECT_FALSE(sel.AnyObjectLocked());
    s.middle->SetLocked(true);
    EXPECT_TRUE(sel.AnyObjectLocked());
    EXPECT_TRUE(sel.AllOnOneParent());
    EXPECT_TRUE(sel.CanGroup());
    sel.Add(s.away);
    EXPECT_FALSE(sel.AllOnOneParent());
    EXPECT_FALSE(sel.CanGroup()) << "objects of two spreads";
    sel.SetLabelOfAll(L"Tagged");
    EXPECT_EQ(s.away->GetLabel(), L"Tagged");

    Selection grouped(&s.doc, s.left);
    grouped.SetMode(true);
    EXPECT_TRUE(grouped.IsGroupLike());
}

TEST(SelectionGeometry, TransparencyBorderHtmlAndMergeAreaQuestions)
{
    Site s;
    Selection sel(&s.doc);
    EXPECT_TRUE(sel.AnyCanTakeTransparency());
    EXPECT_TRUE(sel.AnyCanTakeBorder());
    EXPECT_FALSE(sel.AllHtmlCompatible()) << "empty";
    EXPECT_FALSE(sel.AnyHtmlCompatible());
    EXPECT_EQ(sel.GetFirstMergeArea(), nullptr);

    s.left->takesTransparency = false;
    s.left->takesBorder = false;
    s.left->html = true;
    sel.Add(s.left);
    EXPECT_FALSE(sel.AnyCanTakeTransparency()) << "one object decides";
    EXPECT_FALSE(sel.AnyCanTakeBorder());
    EXPECT_TRUE(sel.AllHtmlCompatible());
    sel.Add(s.middle);
    EXPECT_TRUE(sel.AnyCanTakeTransparency());
    EXPECT_TRUE(sel.AnyCanTakeBorder());
    EXPECT_FALSE(sel.AllHtmlCompatible());
    EXPECT_TRUE(sel.AnyHtmlCompatible());

    // A group counts for "any" through an HTML member at any depth.
    Box* group = new Box(CRect(0, 0, 10, 10));
    group->group = true;
    Box* inner = new Box(CRect(0, 0, 10, 10));
    inner->group = true;
    group->AppendChild(inner);
    inner->AppendChild(new Box(CRect(0, 0, 5, 5)));
    s.spread->AppendChild(group);
    Selection groups(&s.doc, group);
    EXPECT_FALSE(groups.AnyHtmlCompatible());
    static_cast<Box*>(inner->GetFirstChild())->html = true;
    EXPECT_TRUE(groups.AnyHtmlCompatible());

    // The first selected object that lies in a merge area names it.
    Box area(CRect(0, 0, 1, 1));
    s.right->mergeArea = &area;
    sel.Add(s.right);
    EXPECT_EQ(sel.GetFirstMergeArea(), &area);
}

TEST(SelectionGeometry, EffectBitmapsAreMadeAtOnceAtTheScreenResolution)
{
    Site s;
    Selection sel(&s.doc, s.left);
    sel.Add(s.middle);
    for (Box* b : {s.left, s.middle})
        b->ScheduleEffectUpdate(60000, false); // due a minute from now
    sel.UpdateEffectBitmaps();
    for (Box* b : {s.left, s.middle}) {
        EXPECT_TRUE(b->IsEffectDone());
        EXPECT_EQ(b->effectResolutions, std::vector<int>{KendrelDoc::GetEffectScreenDpi()});
    }
    EXPECT_TRUE(s.right->effectResolutions.empty()) << "not selected";
}

TEST(SelectionGeometry, TheFrameIsPlacedFromItsCornerThroughTheObjectToTheView)
{
    Site s;
    s.right->SetTransform(O2DLtGeneral(2, 0, 10, 0, 2, 20));
    // Each spread sits in the view at its own offset.
    auto spreadToView = [&](const Spread* spread) -> O2DLtGeneral {
        return O2DLtTranslate(spread == s.spread ? 1000 : 5000, 0);
    };
    Selection one(&s.doc, s.right);
    const CRect box = s.right->GetBBox(true);
    // The frame's own origin is the object's corner.
    EXPECT_EQ(one.GetFrameTransform(nullptr).Applied(CPoint(0, 0)),
              s.right->GetTotalTransform().Applied(box.TopLeft()));
    EXPECT_EQ(one.GetFrameTransform(spreadToView).Applied(CPoint(0, 0)),
              s.right->GetTotalTransform().Applied(box.TopLeft()) + CPoint(1000, 0));

    // Several objects: the corner of their bounds on the first parent.
    Selection two(&s.doc, s.left);
    two.Add(s.middle);
    EXPECT_EQ(two.GetFrameTransform(spreadToView).Applied(CPoint(0, 0)), CPoint(1000, 0));
    EXPECT_EQ(two.GetRelativeFrameTransform(spreadToView).Applied(CPoint(3, 4)), CPoint(3, 4));

    // An object of another spread, relative to the first parent: placed
    // through its own spread and back through the first parent's.
    two.Add(s.away);
    EXPECT_EQ(two.GetRelativeFrameTransform(spreadToView, s.away).Applied(CPoint(0, 0)), CPoint(4000, 0));
    EXPECT_EQ(two.GetRelativeFrameTransform(spreadToView, s.middle).Applied(CPoint(0, 0)), CPoint(200, 100));
}

// What the selection tool asks before it offers moving, resizing, turning
// and skewing handles.
TEST(SelectionGeometry, HandlesOfferedFollowTheObjectsAnswers)
{
    Site s;
    Selection sel(&s.doc);
    EXPECT_TRUE(sel.AllObjectsCanMove());
    EXPECT_TRUE(sel.CanResizeWidth());
    EXPECT_TRUE(sel.AllUntransformed());
    EXPECT_TRUE(sel.AllOnOneParentWithKind());
    EXPECT_FALSE(sel.MustKeepAspect(CSize(10, 10)));

    // A box of one unit's width cannot be made wider by a handle.
    Box* line = new Box(CRect(0, 0, 1, 80));
    s.spread->AppendChild(line);
    sel.Add(line);
    EXPECT_FALSE(sel.CanResizeWidth()) << "one object decides";
    EXPECT_TRUE(sel.CanResizeHeight());
    sel.Add(s.left);
    EXPECT_TRUE(sel.CanResizeWidth()) << "several objects always can";

    // Turned objects: one alone keeps its skew handles, among others not.
    s.middle->SetTransform(O2DLtGeneral(0, -1, 0, 1, 0, 0));
    Selection turned(&s.doc, s.middle);
    EXPECT_TRUE(turned.AllUntransformed());
    turned.Add(s.right);
    EXPECT_FALSE(turned.AllUntransformed());
    Selection mirrored(&s.doc, s.right);
    s.right->SetTransform(O2DLtGeneral(-1, 0, 0, 0, 1, 0));
    mirrored.Add(s.left);
    EXPECT_TRUE(mirrored.AllUntransformed()) << "a mirror neither turns nor skews";

    // A group with a turned member refuses skewing, whatever its place.
    Box* group = new Box(CRect(0, 0, 300, 300));
    group->group = true;
    s.spread->AppendChild(group);
    group->AppendChild(s.middle);
    Selection withGroup(&s.doc, group);
    EXPECT_FALSE(withGroup.AllUntransformed());

    // Two objects of one parent on two spreads; then two parents.
    Selection across(&s.doc, s.left);
    EXPECT_TRUE(across.AllOnOneParentWithKind());
    across.Add(s.away);
    EXPECT_FALSE(across.AllOnOneParentWithKind());
}

TEST(SelectionGeometry, TransformsOfTheSelectionAndItsMembers)
{
    Site s;
    Box* group = new Box(CRect(0, 0, 1000, 1000));
    group->group = true;
    s.spread->AppendChild(group);
    group->SetTransform(O2DLtTranslate(100, 200));
    group->AppendChild(s.right);
    s.right->SetTransform(O2DLtGeneral(2, 0, 10, 0, 2, 20));

    // Up to the group: the member's own; up to nothing: through the group too.
    const CPoint p(1, 1);
    EXPECT_EQ(Selection::GetTransformUpTo(s.right, group).Applied(p), CPoint(12, 22));
    EXPECT_EQ(Selection::GetTransformUpTo(s.right, s.spread).Applied(p), CPoint(112, 222));
    Selection one(&s.doc, s.right);
    EXPECT_EQ(one.GetTransform().Applied(p), s.right->GetTotalTransform().Applied(p));
    CSize natural;
    EXPECT_TRUE(one.GetNaturalSize(natural));
    EXPECT_EQ(natural, s.right->GetNaturalSize());

    Selection two(&s.doc, s.left);
    two.Add(s.middle);
    EXPECT_FALSE(two.GetNaturalSize(natural));
    two.TransformOrigin(O2DLtTranslate(5, 5));
    EXPECT_FALSE(two.HasCustomOrigin()) << "no origin set: nothing to move";
    two.SetOrigin(s.spread, CPoint(50, 60));
    two.TransformOrigin(O2DLtTranslate(5, 5));
    EXPECT_EQ(two.GetOrigin(), CPoint(55, 65));
}

TEST(SelectionGeometry, ObjectsInsideAndOutsideAFormDoNotGroup)
{
    Site s;
    Box* form = new Box(CRect(0, 0, 3000, 3000));
    form->inner = true;
    s.spread->AppendChild(form);
    Box* field = new Box(CRect(10, 10, 20, 20));
    Box* button = new Box(CRect(30, 10, 40, 20));
    form->AppendChild(field);
    form->AppendChild(button);

    Selection inside(&s.doc, field);
    inside.Add(button);
    EXPECT_FALSE(inside.MixesInnerSpreads());
    Selection mixed(&s.doc, field);
    mixed.Add(s.left);
    EXPECT_TRUE(mixed.MixesInnerSpreads());
    EXPECT_FALSE(mixed.CanGroup());
}

TEST(SelectionAttributesRead, AMixedSelectionShowsItsFirstSetValues)
{
    Site s;
    s.left->SetBrushFill(OrvelGDI::CFillNone());
    s.middle->SetBrushFill(Red());
    Selection sel(&s.doc);
    sel.Add(s.left);
    sel.Add(s.middle);
    const OrvelGDI::CFill* fill = SelectionAttributes(&sel).GetObjectsFill();
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->IsSolid()) << "the red of the second object";

    sel.Remove(s.middle);
    s.right->SetBrushFill(OrvelGDI::CFillNone());
    sel.Add(s.right);
    EXPECT_EQ(SelectionAttributes(&sel).GetObjectsFill(), &OrvelGDI::CFill::GetNull()) << "all none";
    EXPECT_EQ(SelectionAttributes(nullptr).GetObjectsFill(), nullptr);

    // A group answers for its members; an empty group has nothing to say.
    auto* group = new Box(CRect(0, 0, 1, 1));
    group->group = true;
    s.spread->AppendChild(group);
    Selection groups(&s.doc, group);
    EXPECT_EQ(SelectionAttributes(&groups).GetObjectsFill(), nullptr);
    auto* member = new Box(CRect(0, 0, 1, 1));
    member->SetBrushFill(Red());
    group->AppendChild(member);
    EXPECT_EQ(SelectionAttributes(&groups).GetObjectsFill(), member->GetBrushFill());

    // Lines: the first complete pair, the none pair when all lines are none,
    // the empty pair when no object can take one.
    OrvelGDI::CLineStyleSolid thin(750);
    s.left->SetLineStyle(thin);
    s.left->SetPenFill(OrvelGDI::CFillNone());
    s.right->SetLineStyle(thin);
    s.right->SetPenFill(Red());
    Selection lines(&s.doc);
    lines.Add(s.left);
    s.left->takesLine = false;
    EXPECT_TRUE(SelectionAttributes(&lines).GetObjectsLine().IsEmpty()) << "left takes no line";
    s.left->takesLine = true;
    const auto nonePair = SelectionAttributes(&lines).GetObjectsLine();
    EXPECT_FALSE(nonePair.IsSet());
    EXPECT_FALSE(nonePair.IsEmpty());
    EXPECT_EQ(SelectionAttributes(&lines).GetLineStyle(), &OrvelGDI::CLineStyle::GetNull());
    lines.Add(s.right);
    const auto pair = SelectionAttributes(&lines).GetObjectsLine();
    ASSERT_TRUE(pair.IsSet());
    EXPECT_DOUBLE_EQ(pair.style->GetWidth(), 750);
    EXPECT_TRUE(SelectionAttributes(&lines).IsMultiple());
    EXPECT_TRUE(SelectionAttributes(&groups, true).IsMultiple());
}

#include "platform/graphics/CFillLinear.h"

TEST(SelectionAttributesRead, FillControlsAndFillsPlacedOnTheSelection)
{
    Site s;
    Selection sel(&s.doc);
    SelectionAttributes attributes(&sel);
    EXPECT_EQ(attributes.GetBounds(), CRect());
    EXPECT_EQ(attributes.FitFillTo(&Red(), CRect(0, 0, 10, 10)), nullptr) << "empty selection";
    EXPECT_EQ(attributes.GetFirstObjectTransparency(), nullptr);
    sel.Add(s.middle);
    EXPECT_EQ(attributes.GetBounds(), CRect(200, 100, 300, 200));
    s.middle->takesFill = false;
    EXPECT_FALSE(attributes.CanApply(0));
    EXPECT_FALSE(attributes.CanApply(1)) << "no text";
    EXPECT_TRUE(attributes.CanApply(2));
    EXPECT_FALSE(attributes.CanApply(7));

    // A gradient across the stored frame lands across the object.
    const OrvelGDI::CFillLinear across;
    auto fitted = attributes.FitFill(&across);
    ASSERT_NE(fitted, nullptr);
    const auto& gradient = static_cast<const OrvelGDI::CFillGradient&>(*fitted);
    EXPECT_DOUBLE_EQ(gradient.GetControl(0).x, 200);
    EXPECT_DOUBLE_EQ(gradient.GetControl(1).x, 300);
    EXPECT_DOUBLE_EQ(gradient.GetControl(0).y, 150);
    auto unplaced = attributes.FitFillTo(&across, CRect());
    EXPECT_DOUBLE_EQ(static_cast<const OrvelGDI::CFillGradient&>(*unplaced).GetControl(1).x, 1000)
        << "an empty rectangle leaves it as it is";
    auto placed = attributes.FitFillTo(&across, CRect(0, 0, 10, 20));
    EXPECT_DOUBLE_EQ(static_cast<const OrvelGDI::CFillGradient&>(*placed).GetControl(1).x, 10);
    EXPECT_EQ(attributes.FitFill(nullptr), nullptr);
}

TEST(DragConstraintsTest, ResizeHandlesAndAspect)
{
    using namespace DragConstraints;
    const CRect start(0, 0, 200, 100);
    EXPECT_EQ(MoveHandle(start, kTopLeft, {10, 20}), CRect(10, 20, 200, 100));
    EXPECT_EQ(MoveHandle(start, kMiddleRight, {10, 20}), CRect(0, 0, 210, 100));
    EXPECT_EQ(MoveHandle(start, kBottomCentre, {10, 20}), CRect(0, 0, 200, 120));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(IsCorner(k), k % 2 == 0) << k;
    EXPECT_EQ(Opposite(kTopRight), kBottomLeft);

    // A corner keeps 2:1, the smaller fit winning; edges are left alone.
    EXPECT_EQ(ConstrainResize(kBottomRight, 200, 100, CRect(0, 0, 400, 150)), CRect(0, 0, 300, 150));
    EXPECT_EQ(ConstrainResize(kBottomRight, 200, 100, CRect(0, 0, 250, 400)), CRect(0, 0, 250, 125));
    EXPECT_EQ(ConstrainResize(kTopLeft, 200, 100, CRect(-200, -20, 200, 100)), CRect(-40, -20, 200, 100));
    EXPECT_EQ(ConstrainResize(kMiddleRight, 200, 100, CRect(0, 0, 400, 150)), CRect(0, 0, 400, 150));

    // About the centre: the left edge's move mirrored on the right.
    EXPECT_EQ(ResizeAboutCentre(start, CRect(10, 0, 200, 100), kMiddleLeft, 1), CRect(10, 0, 190, 100));
    EXPECT_EQ(ResizeAboutCentre(start, CRect(10, 0, 200, 100), kMiddleLeft, 2), CRect(10, 0, 200, 100));
}

TEST(DragConstraintsTest, MovesLinesAndMatches)
{
    using namespace DragConstraints;
    EXPECT_EQ(ConstrainMove({30, -40}, true), CPoint(0, -40));
    EXPECT_EQ(ConstrainMove({40, -40}, true), CPoint(40, 0)) << "a tie keeps the horizontal";
    EXPECT_EQ(ConstrainMove({30, -40}, false), CPoint(30, -40));

    // 10 degrees above the x axis rounds to 15 (y grows downwards), the
    // length projected on the new direction: 1000.25 x cos 5 = 996.5.
    const CPoint end = SnapLine({0, 0}, {985, -174}, false);
    EXPECT_NEAR(end.x, 963, 1);
    EXPECT_NEAR(end.y, -258, 1);
    EXPECT_EQ(SnapLine({100, 100}, {140, 300}, true), CPoint(100, 300));
    EXPECT_EQ(SnapLine({5, 5}, {5, 5}, false), CPoint(5, 5));

    SnapMatch line{false, 0, {0, 10}, {500, 11}};
    EXPECT_TRUE(line.AffectsY());
    EXPECT_FALSE(line.AffectsX());
    line.second.y = 12;
    EXPECT_FALSE(line.AffectsY()) << "2 units apart is no horizontal line";
    SnapMatch edge{true, 0x04, {}, {}};
    EXPECT_TRUE(edge.AffectsX());
    EXPECT_FALSE(edge.AffectsY());
    // Ends at the far sides of the coordinate range are far apart, not 1 unit.
    const SnapMatch wide{false, 0, {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    EXPECT_FALSE(wide.AffectsX());
    EXPECT_FALSE(wide.AffectsY());
}

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "commands/KendrelCmdStack.h"

TEST(SelectionAttributesApply, FillsLinesAndStylesAreOneUndoableStepEach)
{
    Site s;
    s.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&s.doc, 99));
    OCCmdStack& stack = *s.doc.GetUndoStack();
    s.left->SetBrushFill(OrvelGDI::CFillNone());
    s.left->takesFill = true;
    Selection sel(&s.doc);
    sel.Add(s.left);
    sel.Add(s.middle);
    SelectionAttributes attributes(&sel);

    ASSERT_TRUE(attributes.ApplyFill(Red(), 0));
    EXPECT_EQ(stack.GetUndo(0), L"Fill");
    for (Box* b : {s.left, s.middle}) {
        ASSERT_NE(b->GetBrushFill(), nullptr);
        EXPECT_TRUE(b->GetBrushFill()->IsSolid());
    }
    ASSERT_TRUE(stack.Undo());
    EXPECT_TRUE(s.left->GetBrushFill()->IsNone()) << "back to what it was";
    ASSERT_TRUE(stack.Redo());
    EXPECT_TRUE(s.left->GetBrushFill()->IsSolid());

    // Only the width changes: the rest of each object's line stays.
    OrvelGDI::CLineStyleSolid thick(3000);
    OrvelGDI::CLineStyleSolid start(750);
    start.SetScaleWithObject(true);
    s.left->SetLineStyle(start);
    ASSERT_TRUE(attributes.ApplyLine(thick, OrvelGDI::kLineWeight));
    EXPECT_EQ(stack.GetUndo(0), L"Line Weight");
    ASSERT_NE(s.left->GetLineStyle(), nullptr);
    EXPECT_DOUBLE_EQ(s.left->GetLineStyle()->GetWidth(), 3000);
    EXPECT_TRUE(s.left->GetLineStyle()->IsScaleWithObject());
    ASSERT_TRUE(stack.Undo());
    EXPECT_DOUBLE_EQ(s.left->GetLineStyle()->GetWidth(), 750);

    // A style: its fill on every object, which then follows the style.
    ObStyle style;
    auto fill = std::make_unique<ObStyleAtt_BrushFill>();
    fill->SetFill(std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(0xFF0000)));
    style.AddAtt(std::move(fill));
    style.SetLabel(L"Blue boxes");
    ASSERT_TRUE(attributes.ApplyAttributes(style));
    EXPECT_EQ(stack.GetUndo(0), L"Apply Object Style");
    ASSERT_NE(s.middle->GetObjectStyle(), nullptr);
    EXPECT_EQ(s.middle->GetObjectStyle()->GetLabel(), L"Blue boxes");
    EXPECT_EQ(static_cast<const OrvelGDI::CFillSolid*>(s.middle->GetBrushFill())->GetColour().GetUntintedRGB(),
              0xFF0000u);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(s.middle->GetObjectStyle(), nullptr);
    EXPECT_EQ(static_cast<const OrvelGDI::CFillSolid*>(s.middle->GetBrushFill())->GetColour().GetUntintedRGB(),
              0x0000FFu);

    Selection empty(&s.doc);
    EXPECT_FALSE(SelectionAttributes(&empty).ApplyFill(Red(), 0));
}

#include "document/Layer.h"
#include "document/LayerInfo.h"

TEST(SelectionGeometry, ValidatingDropsObjectsGoneOrHiddenAndKeepsDocumentOrder)
{
    Site s;
    Selection sel(&s.doc);
    sel.Add(s.away);
    sel.Add(s.right, false, 3);
    sel.Add(s.left);
    // The middle box leaves the document; the other spread's layer is hidden.
    sel.Add(s.middle);
    s.middle->Unlink();
    std::unique_ptr<DrawObject> gone(s.middle);
    s.other->GetFirstLayer()->GetInfo()->SetVisible(false);
    sel.Validate();
    EXPECT_EQ(sel.GetEntries(), (std::vector<Selection::Entry>{{s.left, -1}, {s.right, -1}}))
        << "document order, whole objects";
    EXPECT_EQ(sel.GetLastAdded(), nullptr) << "the last added went";
    s.other->GetFirstLayer()->GetInfo()->SetVisible(true);
    sel.Add(s.away);
    sel.Validate();
    EXPECT_EQ(sel.GetCount(), 3);
    EXPECT_EQ(sel.GetLastAdded(), s.away);
}

TEST(SelectionGeometry, ValidatingInAViewKeepsOnlyTheViewsSpreadAndThePasteboard)
{
    Site s;
    Box* loose = new Box(CRect(0, 0, 5, 5));
    Spread* pasteboard = s.doc.GetModeSpread(true);
    ASSERT_NE(pasteboard, nullptr);
    pasteboard->AppendChild(loose);
    Selection sel(&s.doc);
    for (DrawObject* o : std::initializer_list<DrawObject*>{s.away, loose, s.middle, s.left})
        sel.Add(o);
    EXPECT_FALSE(sel.ValidateInView(nullptr));
    EXPECT_EQ(sel.GetCount(), 4) << "no view: unchanged";
    EXPECT_TRUE(sel.ValidateInView(s.spread));
    EXPECT_EQ(sel.GetEntries(), (std::vector<Selection::Entry>{{s.left, -1}, {s.middle, -1}, {loose, -1}}))
        << "the other spread's object went; the view's spread first, then the pasteboard";
}

#include "document/DocModelMultiple.h"
#include "document/PagePosition.h"
#include "document/Page.h"

TEST(SelectionGeometry, TouchedPagesAreListedOnceInSpreadOrder)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    doc.SetDocModel(std::move(owned));
    model->CreateDefaultPages();
    while (model->GetPageCount() < 3)
        model->InsertPages(model->GetPageCount(), nullptr, doc.GetMasterSpread(0));
    ASSERT_GE(doc.GetSpreadCount(), 2);
    Spread* first = doc.GetSpread(0);
    Spread* last = doc.GetSpread(doc.GetSpreadCount() - 1);
    auto place = [](Spread* spread) {
        const CRect page = spread->GetPage(0)->GetRect();
        auto* box = new Box(CRect(page.left + 10, page.top + 10, page.left + 20, page.top + 20));
        spread->GetTopLayer()->AppendChild(box);
        return box;
    };
    Selection sel(&doc);
    sel.Add(place(last));
    sel.Add(place(first));
    sel.Add(place(first));
    std::vector<int> pages;
    ASSERT_TRUE(sel.CollectTouchedPages(pages));
    EXPECT_EQ(pages, (std::vector<int>{model->GetFirstPageNumber(first), model->GetFirstPageNumber(last)}));
    EXPECT_EQ(sel.GetCount(), 3) << "the selection itself is left as it was";
    Selection none(&doc);
    EXPECT_FALSE(none.CollectTouchedPages(pages));
    EXPECT_TRUE(pages.empty());
}

namespace {

// A container known only by its registered class name, as forms and panels
// are to the document library.
class NamedContainer : public Box {
public:
    NamedContainer(const CRuntimeClass* cls) : Box(CRect(0, 0, 10, 10)), m_cls(cls) {}
    const CRuntimeClass* GetRuntimeClass() const override { return m_cls; }

private:
    const CRuntimeClass* m_cls;
};

const CRuntimeClass kFormClass = {"WebFormObject", NO_SCHEMA, nullptr, RUNTIME_CLASS(DrawObject)};
const CRuntimeClass kPanelClass = {"WebPanelObject", NO_SCHEMA, nullptr, RUNTIME_CLASS(DrawObject)};

} // namespace

TEST(SelectionGeometry, NormaliseForDeleteMovesTheFirstMergeAreaThenFormsAndPanelsLast)
{
    AfxClassInit(&kFormClass);
    AfxClassInit(&kPanelClass);
    Site s;
    Box firstArea(CRect(0, 0, 1, 1));
    Box secondArea(CRect(0, 0, 1, 1));
    firstArea.mergeArea = &firstArea;
    secondArea.mergeArea = &secondArea;
    NamedContainer form(&kFormClass);
    NamedContainer panel(&kPanelClass);

    Selection sel(&s.doc);
    sel.Add(&firstArea, true, 3);
    sel.Add(s.left);
    sel.Add(&form, true, 5);
    sel.Add(&secondArea);
    sel.Add(&panel);
    sel.Add(s.middle);
    sel.NormaliseForDelete();

    // The second repeating area keeps its place among the ordinary objects.
    const std::vector<Selection::Entry> expected = {
        {s.left, -1}, {&secondArea, -1}, {s.middle, -1}, {&firstArea, 3}, {&form, 5}, {&panel, -1}};
    EXPECT_EQ(sel.GetEntries(), expected);

    // Nothing to move leaves the order alone.
    Selection plain(&s.doc);
    for (Box* b : {s.right, s.left, s.middle})
        plain.Add(b);
    plain.NormaliseForDelete();
    EXPECT_EQ(plain.GetObjectAt(0), s.right);
    EXPECT_EQ(plain.GetObjectAt(2), s.middle);
}

namespace {

struct SwatchRecord : IFillSwatch {
    void SetFills(std::unique_ptr<OrvelGDI::CFill> o, std::unique_ptr<OrvelGDI::CFill> l,
                  std::unique_ptr<OrvelGDI::CFill> t) override
    {
        object = std::move(o);
        line = std::move(l);
        text = std::move(t);
        ++calls;
    }
    void Enable(bool on) override { enabled = on; }
    std::unique_ptr<OrvelGDI::CFill> object, line, text;
    bool enabled = false;
    int calls = 0;
};

} // namespace

TEST(SelectionAttributesRead, TheFillSwatchShowsWhatTheSelectionCanTake)
{
    Site s;
    s.left->SetBrushFill(Red());
    s.middle->SetBrushFill(Red());
    Selection sel(&s.doc);

    SwatchRecord empty;
    SelectionAttributes(&sel).UpdateFillControl(empty);
    EXPECT_EQ(empty.calls, 1);
    EXPECT_FALSE(empty.object || empty.line || empty.text);
    EXPECT_TRUE(empty.enabled) << "nothing selected: usable";

    sel.Add(s.left);
    SwatchRecord shapes;
    SelectionAttributes(&sel).UpdateFillControl(shapes);
    ASSERT_TRUE(shapes.object);
    EXPECT_TRUE(shapes.object->IsSolid());
    EXPECT_FALSE(shapes.text) << "no text in the selection";
    EXPECT_TRUE(shapes.enabled);

    s.left->takesFill = false;
    s.middle->takesFill = false;
    SwatchRecord noFill;
    SelectionAttributes(&sel).UpdateFillControl(noFill);
    EXPECT_FALSE(noFill.object) << "no selected object takes a fill";
    EXPECT_TRUE(noFill.enabled) << "the line still does";

    s.middle->fixedColours = true;
    sel.Add(s.middle);
    SwatchRecord fixed{};
    fixed.enabled = true;
    SelectionAttributes(&sel).UpdateFillControl(fixed);
    EXPECT_EQ(fixed.calls, 1);
    EXPECT_FALSE(fixed.object || fixed.line || fixed.text);
    EXPECT_FALSE(fixed.enabled) << "an object with colours of its own";
}

namespace {

const CRuntimeClass kThreeDClass = {"ThreeDObject", NO_SCHEMA, nullptr, RUNTIME_CLASS(DrawObject)};
const CRuntimeClass kButtonTextClass = {"ButtonTextObject", NO_SCHEMA, nullptr, RUNTIME_CLASS(DrawObject)};

} // namespace

TEST(SelectionGeometry, APartOfA3DObjectStandsForItsWholeWhenOthersJoin)
{
    AfxClassInit(&kThreeDClass);
    AfxClassInit(&kButtonTextClass);
    Site s;
    auto* solid = new NamedContainer(&kThreeDClass);
    auto* face = new Box(CRect(0, 0, 5, 5));
    auto* edge = new Box(CRect(5, 0, 10, 5));
    solid->AppendChild(face);
    solid->AppendChild(edge);
    s.spread->AppendChild(solid);
    NamedContainer caption(&kButtonTextClass);

    struct Case {
        std::vector<DrawObject*> selected;
        bool singlePart, buttonText;
    };
    const Case cases[] = {
        {{}, false, false},
        {{face}, true, false},
        {{face, edge}, false, false},
        {{solid}, false, false},
        {{s.left}, false, false},
        {{s.left, &caption}, false, true},
    };
    for (const Case& c : cases) {
        Selection sel(&s.doc);
        for (DrawObject* o : c.selected)
            sel.Add(o);
        EXPECT_EQ(sel.IsSingleThreeDPart(), c.singlePart) << c.selected.size();
        EXPECT_EQ(sel.AnyButtonText(), c.buttonText) << c.selected.size();
    }

    // A lone part cannot be grouped; another object joining it takes the
    // whole 3-D object in its place.
    Selection sel(&s.doc);
    sel.SelectObject(face, true);
    EXPECT_FALSE(sel.CanGroup());
    EXPECT_TRUE(sel.SelectObject(s.left, false));
    const std::vector<Selection::Entry> expected = {{solid, -1}, {s.left, -1}};
    EXPECT_EQ(sel.GetEntries(), expected);
    // Selecting the whole from a lone part leaves just the whole.
    sel.SelectObject(edge, true);
    sel.SelectObject(solid, false);
    EXPECT_EQ(sel.GetEntries(), (std::vector<Selection::Entry>{{solid, -1}}));
}

TEST(SelectionGeometry, TheCellRangeTakesPartInCopiesAndComparisons)
{
    Site s;
    Selection a(&s.doc, s.left);
    Selection b(&s.doc, s.left);
    EXPECT_EQ(a.GetTableRange(), nullptr);
    b.EnsureTableRange(); // empty: still the same selection
    EXPECT_TRUE(a == b);
    b.EnsureTableRange() = Table::CRange(0, 0, 2, 1);
    EXPECT_FALSE(a == b);
    Selection copy(b);
    ASSERT_NE(copy.GetTableRange(), nullptr);
    EXPECT_EQ(*copy.GetTableRange(), Table::CRange(0, 0, 2, 1));
    EXPECT_TRUE(copy == b);
    a.EnsureTableRange() = Table::CRange(1, 0, 2, 1);
    EXPECT_FALSE(a == b);
    // Emptying the object list keeps the cells, as it keeps the text selection.
    copy.Clear();
    EXPECT_NE(copy.GetTableRange(), nullptr);
}
