// Snapshots of object placement: whatever changes after a capture, applying
// the snapshot gives back an object equal to the one captured.
#include "DrawTestObjects.h"

#include "attributes/Border.h"
#include "objects/ObjectPosition.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace OrvelGDI;

namespace {

struct Change {
    const char* name;
    std::function<void(DrawObject&)> apply;
    bool placement; // undone even by a snapshot without appearance
};

// A group of three boxes; the middle one is dressed so that every
// appearance field starts away from its default (with a visible line, as
// the pen and line setters keep each other in step).
struct Scene {
    Scene()
    {
        RegisterDrawTestClasses();
        for (Box* box : {a, b, c})
            group->AppendChild(box);
        b->Transform(O2DLtTranslate(5000, 7000));
        b->SetPenFill(CFillSolid(CRGBColour(0x000000)));
        b->SetBrushFill(CFillSolid(CRGBColour(0x112233)));
        b->SetBrushTransparency(CTransparencyFlat(40));
        Border border(L"Rope", 9000);
        b->SetBorder(&border);
        b->GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
        b->SetRotationCentre(CPoint(10, 20));
        b->SetStickiness(0x05);
        b->SetPossStickiness(0x12);
    }
    std::unique_ptr<Group> group = std::make_unique<Group>();
    Box* a = new Box(1000, 1000);
    Box* b = new Box(20000, 10000);
    Box* c = new Box(3000, 3000);
};

const Change kChanges[] = {
    {"move", [](DrawObject& o) { o.Transform(O2DLtTranslate(-300, 4500)); }, true},
    {"rotate", [](DrawObject& o) { o.Transform(O2DLtRotate(0.5)); }, true},
    {"side words", [](DrawObject& o) { o.SetStickiness(0x30), o.SetPossStickiness(0); }, true},
    {"scale", [](DrawObject& o) { o.Transform(O2DLtScale(2.0, 0.5)); }, false},
    {"recolour", [](DrawObject& o) { o.SetBrushFill(CFillSolid(CRGBColour(0xFF0000))); }, false},
    {"pen", [](DrawObject& o) { o.SetPenFill(CFillSolid(CRGBColour(0x00FF00))); }, false},
    {"re-line", [](DrawObject& o) { o.SetLineStyle(CLineStyleSolid(4000)); }, false},
    {"no line", [](DrawObject& o) { o.SetLineStyle(CLineStyleNone()); }, false},
    {"transparency off", [](DrawObject& o) { o.SetBrushTransparency(CTransparencyFlat(0)); }, false},
    {"border removed", [](DrawObject& o) { o.SetBorder(nullptr); }, false},
    {"effects changed",
     [](DrawObject& o) { o.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 9; }, false},
    {"rotation centre cleared", [](DrawObject& o) { o.ClearRotationCentre(); }, false},
    {"clip outline",
     [](DrawObject& o) {
         O2DPolyCurve clip;
         clip.AddRect(CRect(0, 0, 500, 500));
         o.SetClipArea(clip, true);
     },
     false},
    {"custom wrap outline",
     [](DrawObject& o) {
         WrapOutline wrap;
         wrap.SetStyle(1);
         wrap.GetOutline().AddRect(CRect(0, 0, 10, 10));
         o.SetWrapOutline(wrap);
     },
     false},
};

TEST(ObjectPosition, ApplyUndoesEachChangeAsFarAsCaptured)
{
    for (const Change& change : kChanges) {
        for (bool withAppearance : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (withAppearance ? " with appearance" : " placement only"));
            Scene scene;
            std::unique_ptr<DrawObject> before(scene.b->Clone(false));
            ASSERT_TRUE(before->IsSameAs(*scene.b, 0));
            auto position = scene.b->CreatePosition(withAppearance);
            change.apply(*scene.b);
            ASSERT_FALSE(before->IsSameAs(*scene.b, 0)) << "the change must show";
            position->Apply(true);
            EXPECT_EQ(before->IsSameAs(*scene.b, 0), withAppearance || change.placement);
            EXPECT_TRUE(scene.b->CreatePosition(withAppearance)->IsSameAs(*position));
        }
    }
}

TEST(ObjectPosition, GroupMembersComeBackInPlaceAndOrder)
{
    Scene scene;
    std::unique_ptr<DrawObject> before(scene.group->Clone(false));
    auto position = scene.group->CreatePosition(true);

    ASSERT_EQ(position->GetObject(), scene.group.get());
    const Tree* child = position->GetFirstChild();
    for (Box* member : {scene.a, scene.b, scene.c}) {
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(static_cast<const ObjectPosition*>(child)->GetObject(), member);
        child = child->GetNextSibling();
    }
    EXPECT_EQ(child, nullptr);

    scene.group->Transform(O2DLtTranslate(1000, 1000));
    scene.c->Transform(O2DLtRotate(1.0));
    scene.b->SetBrushFill(CFillSolid(CRGBColour(0xABCDEF)));
    scene.c->InsertAfter(scene.a); // a moves to the end: b, c, a
    ASSERT_EQ(scene.group->GetFirstChild(), scene.b);

    position->Apply(true);
    EXPECT_EQ(scene.group->GetFirstChild(), scene.a);
    EXPECT_EQ(scene.a->GetNextSibling(), scene.b);
    EXPECT_EQ(scene.b->GetNextSibling(), scene.c);
    EXPECT_EQ(scene.c->GetNextSibling(), nullptr);
    EXPECT_TRUE(before->IsSameAs(*scene.group, 0)) << "members are compared too";
}

TEST(ObjectPosition, ObjectTakenElsewhereReturnsToItsPlace)
{
    Scene scene;
    auto position = scene.b->CreatePosition(false);
    Group other;
    other.AppendChild(scene.b);
    auto moved = scene.b->CreatePosition(false);
    EXPECT_FALSE(moved->IsSameAs(*position)) << "another place";

    position->Apply(false);
    EXPECT_EQ(scene.b->GetParent(), scene.group.get());
    EXPECT_EQ(scene.b->GetPrevSibling(), scene.a);
    EXPECT_FALSE(other.HasChildren());
    EXPECT_TRUE(scene.b->CreatePosition(false)->IsSameAs(*position));
}

TEST(ObjectPosition, ConnectorLinksComeBack)
{
    Scene scene;
    scene.b->AddLink(std::make_unique<Link>(scene.b, 0, scene.c, 1, CPoint(10, 10)));
    auto position = scene.b->CreatePosition(false);
    scene.b->TakeLink(0);
    scene.b->AddLink(std::make_unique<Link>(scene.b, 2, scene.a, 0, CPoint(99, 99)));
    scene.b->AddLink(std::make_unique<Link>(scene.b, 3, scene.a, 1, CPoint(5, 5)));

    position->Apply(false);
    ASSERT_EQ(scene.b->GetLinkCount(), 1);
    EXPECT_TRUE(scene.b->GetLink(0)->Equals(Link(scene.b, 0, scene.c, 1, CPoint(10, 10))));
}

} // namespace

// A new object's pen and line pair, and a wrap outline that follows the
// shape under a wrapping style, both come back although the single setters
// would couple pen to line and setting an outline marks it the user's own.
TEST(ObjectPosition, DefaultPenLinePairAndShapeFollowingWrapComeBack)
{
    RegisterDrawTestClasses();
    Box box;
    box.SetWrapSettings(CRect(0, 0, 0, 0), 1, 0);
    ASSERT_FALSE(box.IsCustomWrapOutline());
    std::unique_ptr<DrawObject> before(box.Clone(false));
    auto position = box.CreatePosition(true);

    box.SetPenFill(CFillSolid(CRGBColour(0x0000FF)));
    box.SetLineStyle(CLineStyleNone());
    WrapOutline own;
    own.SetStyle(1);
    own.GetOutline().AddRect(CRect(0, 0, 10, 10));
    box.SetWrapOutline(own);
    ASSERT_FALSE(before->IsSameAs(box, 0));

    position->Apply(true);
    EXPECT_TRUE(before->IsSameAs(box, 0));
    EXPECT_FALSE(box.IsCustomWrapOutline());
    EXPECT_EQ(box.GetWrapOutline().GetStyle(), 1);
}
